// Samples the frame rate, and can show it or report it as an analytics event.
#pragma once

#include <cstdint>

#include "framework/startup/Singletons.h"

class FPSCounter : public Quendral::Utils::SingletonMono<FPSCounter> {
 public:
  enum class State { Started, Paused, Stoped };

  /// Draws the counter's panel.
  bool enableDebug = false;
  /// The first two are rates of whole seconds.
  float MinFPS = 0, MaxFPS = 0, AvgFPS = 0, LastSecondFPS = 0;
  /// In megabytes.
  int TotalMemory = 0;
  std::int64_t AllocatedMemory = 0;
  State state = State::Started;

  void StartCounting();
  void PauseCounting() { state = State::Paused; }
  void ResumeCounting() { state = State::Started; }
  void StopCounting(bool logEvent);
  void LogEvent() const;
  void SetDebuggable(bool debuggable);
  std::string PanelText() const;
  /// 1536 gives "1.500KB".
  static std::string FormatSize(std::int64_t bytes);

  void OnCreate() override;
  void OnEnable() override { SetDebuggable(enableDebug); }
  void OnStart() override { StartCounting(); }
  void OnDisable() override;

 private:
  Routine Count();
  void DrawPanel();

  RoutineHandle counting_;
};
