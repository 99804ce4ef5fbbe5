// The components that take one kind of per-frame step, in their order.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class StepList {
 public:
  explicit StepList(void (Component::*step)()) : step_(step) {}

  void Add(Component& component);
  void Run();
  /// Must run before the memory of an ended component is freed.
  void DropEnded();

 private:
  struct Entry {
    Component* component;
    int order;
  };

  void (Component::*step_)();
  std::vector<Entry> entries_;
};
