/*
 * Keeps the latest log lines and command results in one bounded list and draws them in a developer
 * window. While the component is enabled it listens to the log and to the overlay's panel signal.
 * Lines are gathered even when the window is closed, so they are there once it opens.
 */
#include "framework/devtools/DevConsole.h"

#include <imgui.h>

#include "engine/text/Markup.h"
#include "engine/text/Unicode.h"
#include "engine/ui/DevOverlay.h"

namespace {

constexpr std::size_t kMostLines = 200;
// Every save logs a whole record, which would push all else out of sight.
constexpr int kMostLoggedCharacters = 160;
constexpr float kTop = 100, kHeight = 340, kLogTextScale = 0.8f;

ImVec4 ColorOf(LogLevel level) {
  if (level == LogLevel::Info) return {1, 1, 1, 1};
  return level == LogLevel::Warning ? ImVec4(1, 0.9f, 0.2f, 1) : ImVec4(1, 0.45f, 0.45f, 1);
}

}  // namespace

void DevConsole::OnEnable() {
  DevOverlay::Current().onPanels.Connect(*this, &DevConsole::DrawWindow);
  Log::OnLine().Connect(*this, [this](LogLevel level, const std::string& line) {
    // Markup goes first, so the limit counts visible characters and cannot cut a tag in half.
    Print(level, std::string(Unicode::FirstCharacters(Markup::Strip(line), kMostLoggedCharacters)));
  });
}

void DevConsole::OnDisable() {
  DevOverlay::Current().onPanels.Disconnect(*this);
  Log::OnLine().Disconnect(*this);
}

void DevConsole::Submit(const std::string& line) {
  if (line.empty()) return;
  Print(LogLevel::Info, "> " + line);
  Print(LogLevel::Info, commands.Run(line));
}

void DevConsole::Print(LogLevel level, const std::string& text) {
  lines_.push_back({text, level});
  // Lines arrive one at a time, so dropping the oldest one is enough to keep the limit.
  if (lines_.size() > kMostLines) lines_.pop_front();
  hasNewLines_ = true;
}

void DevConsole::DrawWindow() {
  if (!isOpen) return;
  ImGui::SetNextWindowPos({0, kTop}, ImGuiCond_Once);
  // Set on every frame, unlike the position, so the width follows the display.
  ImGui::SetNextWindowSize({ImGui::GetIO().DisplaySize.x, kHeight});
  ImGui::SetNextWindowBgAlpha(1);
  ImGui::Begin("Console", &isOpen, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize);
  if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
  ImGui::SetNextItemWidth(-FLT_MIN);
  if (ImGui::InputTextWithHint("##input", "Help", input_.data(), input_.size(),
                               ImGuiInputTextFlags_EnterReturnsTrue)) {
    // The offset -1 means the previous item: Enter takes the focus from the input field, and this
    // returns it.
    ImGui::SetKeyboardFocusHere(-1);
    // Empties the field before the command runs; the old text lives on in the temporary until
    // Submit returns.
    Submit(std::exchange(input_, {}).data());
  }
  DrawLines();
  ImGui::End();
}

void DevConsole::DrawLines() {
  ImGui::BeginChild("Lines");
  ImGui::SetWindowFontScale(kLogTextScale);
  for (const auto& [text, level] : lines_) {
    ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(level));
    // Passed as an argument, so percent signs in a line are not taken for a format.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
  }
  // Scrolls only when something was added, leaving the reader free to scroll back in between.
  if (std::exchange(hasNewLines_, false)) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
}

REGISTER_COMPONENT(DevConsole);
