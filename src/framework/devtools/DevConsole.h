// The developer console: a window with an input line above the log and the commands' answers.
#pragma once

#include <array>
#include <deque>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "framework/devtools/ConsoleCommands.h"

class DevConsole : public Component {
 public:
  struct Line {
    std::string text;
    LogLevel level = LogLevel::Info;
  };

  ConsoleCommands commands;
  /// While it is closed, the window is not drawn but still takes in the log.
  bool isOpen = false;

  void Submit(const std::string& line);
  const std::deque<Line>& Lines() const { return lines_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Print(LogLevel level, const std::string& text);
  void DrawWindow();
  void DrawLines();

  std::deque<Line> lines_;
  std::array<char, 256> input_{};
  bool hasNewLines_ = false;
};
