// Mirrors the log into a coloured text panel.
#pragma once

#include <deque>

#include "framework/startup/Singletons.h"
#include "framework/utils/Development.h"

class Label;

class LoggingOnScreen : public Quendral::Utils::SingletonMono<LoggingOnScreen> {
 public:
  struct LogMessage {
    std::string Message;
    LogType Type;
  };

  /// The lines shown, oldest first.
  std::deque<LogMessage> queue;
  bool LogMessages = true, LogWarnings = true, LogErrors = true;
  bool StackTraceMessages = false, StackTraceWarnings = false, StackTraceErrors = true;
  Ref<Label> LogText;
  int MaxCharLength = 10000;
  Ref<SceneObject> scrollView, showHideButton;
  Ref<Label> showHideBtnText;
  bool showLog = false;
  /// Drops the oldest line in each frame in which either limit is passed.
  bool IsLimitLog = false;
  int MaxMessageCount = 20;
  bool isNewLog = false;

  void HandleLog(std::string_view message, std::string_view stackTrace, LogType type);
  void OnClick_ShowHideLog();

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void RebuildText();
  void Trim();
};
