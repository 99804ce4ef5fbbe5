#include "engine/scene/StepList.h"

#include <algorithm>

#include "engine/core/Contain.h"

void StepList::Add(Component& component) {
  const int order = component.FrameOrder();
  entries_.insert(std::ranges::upper_bound(entries_, order, {}, &Entry::order), {&component, order});
}

// Components join only at their start, which never falls inside a step.
void StepList::Run() {
  for (const Entry& entry : entries_) {
    if (entry.component->live_) Contain([&] { (entry.component->*step_)(); });
  }
}

void StepList::DropEnded() {
  std::erase_if(entries_, [](const Entry& entry) { return entry.component->ended_; });
}
