// A component whose hooks are lambdas, for tests that need behaviour without a class of their own.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

// A test sets only the hooks it needs; the others do nothing.
struct Probe : Component {
  std::function<void()> create, enable, start, frame, lateFrame, disable, destroy, quit;
  std::function<void(Trigger&)> enter, exit;
  // Read anew at each call of FrameOrder.
  int order = 0;

  void OnCreate() override { Run(create); }
  void OnEnable() override { Run(enable); }
  void OnStart() override { Run(start); }
  void OnFrame() override { Run(frame); }
  void OnLateFrame() override { Run(lateFrame); }
  void OnDisable() override { Run(disable); }
  void OnDestroy() override { Run(destroy); }
  void OnQuit() override { Run(quit); }
  void OnTriggerEnter(Trigger& other) override { Run(enter, other); }
  void OnTriggerExit(Trigger& other) override { Run(exit, other); }
  int FrameOrder() const override { return order; }
  using Component::RestLateSteps;

 private:
  // Calling an empty std::function would throw, hence the check. Arguments pass by reference, so a
  // hook gets the very Trigger that the engine passed in, not a copy.
  static void Run(const auto& hook, auto&... args) {
    if (hook) hook(args...);
  }
};
