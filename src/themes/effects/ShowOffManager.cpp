/*
 * Hides every tagged group at creation, then swaps which one is visible by scaling its objects
 * between 0 and 1. OnCreate must find enough tags before show does anything. Reset calls show
 * after each random wait, and show moves rd and co on together.
 */
#include "themes/effects/ShowOffManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kLongestWaitSeconds = 2;

void SetShown(const Refs<SceneObject>& group, bool shown) {
  for (const auto& object : group) {
    if (object) object->SetLocalScale(shown ? 1.0f : 0.0f);
  }
}

}  // namespace

void ShowOffManager::OnCreate() {
  if (std::ssize(OnScreenObjects) < kGroupCount) {
    Log::Error("{}: the cycle needs {} tags", Object().name, kGroupCount);
    return;
  }
  // Group 0 counts as the current one although the next line hides it too, so the first show picks
  // 1, 2 or 3.
  co = GroupOf(OnScreenObjects[rd]);
  for (const std::string& tag : OnScreenObjects) SetShown(GroupOf(tag), false);
}

void ShowOffManager::show() {
  if (!co) return;
  SetShown(*co, false);
  rd = getRandom();
  co = GroupOf(OnScreenObjects[rd]);
  Log::Info("{}", co->size());
  SetShown(*co, true);
}

Routine ShowOffManager::Reset() {
  while (true) {
    WaitTime = Random::Float(0, kLongestWaitSeconds);
    co_await Seconds(WaitTime);
    show();
  }
}

int ShowOffManager::getRandom() const {
  // Starting from rd makes the loop draw at least once, and again until the index differs.
  int pick = rd;
  while (pick == rd) pick = Random::Int(0, kGroupCount);
  return pick;
}

Refs<SceneObject> ShowOffManager::GroupOf(const std::string& tag) const {
  const auto found = Scene::Current().FindWithTag(tag);
  return {found.begin(), found.end()};
}

REGISTER_COMPONENT(ShowOffManager);
