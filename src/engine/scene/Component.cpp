/*
 * Moves a component through its life. Refresh compares the state it should have with the recorded
 * one and calls the hooks for the difference; SetEnabled and End set a flag and then rely on it.
 */
#include "engine/scene/Component.h"

#include "engine/core/Contain.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scene.h"

Component::~Component() {
  if (firstRoutine_) RoutineRunner::LoseOwner(*this);
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before creation the flag is merely stored, for Refresh to read later.
  if (created_) Refresh();
}

void Component::DestroyComponent() { Scene::Current().doomedComponents_.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return RoutineRunner::Current().Start(std::move(routine), *this);
}

void Component::StopAllRoutines() { RoutineRunner::Current().StopAll(*this); }

void Component::RestLateSteps(bool resting) {
  if (started_ && hooks_.lateFrame) Scene::Current().lateSteps_.SetResting(*this, resting);
}

void Component::RestFrameSteps(bool resting) {
  if (started_ && hooks_.frame) Scene::Current().frameSteps_.SetResting(*this, resting);
}

void Component::Refresh() {
  // Its object may have been switched off, or it may be ending: either ends its routines.
  if (lastRoutine_) RoutineRunner::HearOwner(*this);
  if (!created_ && !ended_ && object_->IsActive()) {
    created_ = true;
    Contain([this] { OnCreate(); });
  }
  // Read after OnCreate, which may itself have disabled the component or its object.
  const bool live = enabled_ && !ended_ && object_->IsActive();
  if (live == live_) return;
  // Stored before the hook runs, so that a nested Refresh does not repeat the same change.
  live_ = live;
  if (started_) {
    // Pooled ones are many: the steps pass them over without reading them.
    Scene& scene = Scene::Current();
    if (hooks_.frame) scene.frameSteps_.SetAsleep(*this, !live);
    if (hooks_.lateFrame) scene.lateSteps_.SetAsleep(*this, !live);
  }
  if (live && !started_) Scene::Current().starting_.emplace_back(this);
  Contain([&] { live ? OnEnable() : OnDisable(); });
}

void Component::End() {
  // A second call does nothing. With the flag set, Refresh finds the component not live, so
  // OnDisable comes before OnDestroy.
  if (std::exchange(ended_, true)) return;
  if (started_ && (hooks_.frame || hooks_.lateFrame)) Scene::Current().stepsEnded_ = true;
  Refresh();
  if (created_) Contain([this] { OnDestroy(); });
}
