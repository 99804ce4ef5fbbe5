/*
 * Adds up frames and their time until the interval is full, then turns them into a text and a
 * colour and starts again from zero. The overlay draws the latest reading, however often that
 * changes.
 */
#include "framework/devtools/HUDFPS.h"

#include <imgui.h>

#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/ui/DevOverlay.h"

namespace Quendral::Utils {
namespace {

constexpr int kMostDecimals = 10;
constexpr float kGoodRate = 30, kBadRate = 10;

Color ColorOfRate(float rate) {
  if (rate >= kGoodRate) return Color::Hex(0x00FF00);
  return Color::Hex(rate > kBadRate ? 0xFFEB04 : 0xFF0000);
}

}  // namespace

void HUDFPS::OnEnable() { DevOverlay::Current().onPanels.Connect(*this, &HUDFPS::DrawWindow); }

void HUDFPS::OnDisable() { DevOverlay::Current().onPanels.Disconnect(*this); }

void HUDFPS::OnFrame() {
  accum_ += Time::RealDelta();
  ++frames_;
  // The test against zero protects the division when the frequency is zero and no time has passed.
  // Sixteen frames in 0.5 seconds read as 32.
  if (accum_ <= 0 || accum_ < frequency) return;
  const float rate = float(frames_) / accum_;
  sFPS = FormatNumber(rate, "F" + ToText(std::clamp(nbDecimal, 0, kMostDecimals)));
  if (updateColor) color = ColorOfRate(rate);
  accum_ = 0;
  frames_ = 0;
}

void HUDFPS::DrawWindow() {
  if (!render) return;
  // The position is set only once, so that a dragged window stays where it was put.
  ImGui::SetNextWindowPos({startRect.x, startRect.y}, ImGuiCond_Once);
  ImGui::SetNextWindowSize({startRect.width, startRect.height});
  ImGui::Begin("HUDFPS", nullptr, ImGuiWindowFlags_NoDecoration | (allowDrag ? 0 : ImGuiWindowFlags_NoMove));
  const std::string text = sFPS + " FPS";
  const ImVec2 size = ImGui::CalcTextSize(text.c_str());
  ImGui::SetCursorPos({(startRect.width - size.x) / 2, (startRect.height - size.y) / 2});
  ImGui::TextColored({color.r, color.g, color.b, color.a}, "%s", text.c_str());
  ImGui::End();
}

}  // namespace Quendral::Utils

REGISTER_COMPONENT(Quendral::Utils::HUDFPS);
