/*
 * Copies log lines into a queue and shows them as one coloured text. The log event only fills the
 * queue and raises a flag; the frame step rebuilds the label, once per frame however many lines
 * came in, and then applies the limits if they are on.
 */
#include "framework/devtools/LoggingOnScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Label.h"

namespace {

LogType TypeOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return LogType::Info;
    case LogLevel::Warning: return LogType::Warning;
    case LogLevel::Error: return LogType::Error;
    case LogLevel::Exception: break;
  }
  return LogType::Exception;
}

template <class T>
T ByKind(LogType type, T info, T warning, T error) {
  // Errors, asserts and exceptions share the third value, and whatever is left takes the first.
  if (type == LogType::Warning) return warning;
  const bool isError = type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
  return isError ? error : info;
}

}  // namespace

void LoggingOnScreen::OnEnable() {
  queue.clear();
  // The log event carries no stack trace, so an empty one is passed and adds no lines.
  Log::OnLine().Connect(
      *this, [this](LogLevel level, const std::string& line) { HandleLog(line, {}, TypeOf(level)); });
}

void LoggingOnScreen::OnDisable() { Log::OnLine().Disconnect(*this); }

void LoggingOnScreen::HandleLog(std::string_view message, std::string_view stackTrace, LogType type) {
  // A kind that is switched off loses its stack trace as well as its message.
  if (!ByKind(type, LogMessages, LogWarnings, LogErrors)) return;
  // Each line of a message becomes an entry of its own, so a message of three lines counts as
  // three towards MaxMessageCount.
  for (std::string& line : Strings::Split(message, '\n')) queue.push_back({std::move(line), type});
  isNewLog = true;

  if (!ByKind(type, StackTraceMessages, StackTraceWarnings, StackTraceErrors)) return;
  for (const std::string& line : Strings::Split(stackTrace, '\n')) {
    if (!line.empty()) queue.push_back({"  " + line, type});
  }
}

void LoggingOnScreen::OnClick_ShowHideLog() {
  showLog = !showLog;
  if (showLog) showHideButton->SetActive(true);
  showHideBtnText->SetText(showLog ? "Hide Log" : "Show Log");
  scrollView->SetActive(showLog);
}

void LoggingOnScreen::OnFrame() {
  if (std::exchange(isNewLog, false)) RebuildText();
  if (IsLimitLog) Trim();
}

void LoggingOnScreen::RebuildText() {
  std::string text;
  for (const auto& [message, type] : queue) {
    text += fmt::format("<color={}>{}</color>\n", ByKind(type, "white", "yellow", "red"), message);
  }
  LogText->SetText(text);
}

void LoggingOnScreen::Trim() {
  // The comparison is by value although the types may differ in sign, and the length is in
  // characters, not bytes.
  const bool isTooLong = std::cmp_greater(Unicode::CountCharacters(LogText->Text()), MaxCharLength);
  if (!isTooLong && std::ssize(queue) <= MaxMessageCount) return;
  if (queue.empty()) {
    Log::Error("catching error: there is no line to remove");
  } else {
    queue.pop_front();
  }
}

REGISTER_COMPONENT(LoggingOnScreen);
