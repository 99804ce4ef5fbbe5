/*
 * Builds the steps of a tween chain, which TweenRunner plays later. The methods that move, scale,
 * turn or wait all come down to Step, which sets when a step starts and appends it to the chain.
 * With, Loop, OnComplete and Stop change the chain itself, so copies of a handle act on the same
 * chain. Start values are read when a step first runs, not when it is added.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/TweenRunner.h"
#include "engine/scene/SceneObject.h"

namespace {

/// One of an object's vectors, by its two accessors.
struct Placement {
  Vec3 (SceneObject::*get)() const;
  void (SceneObject::*set)(Vec3);
};
constexpr Placement kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Placement kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Placement kLocalScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

// The object outlives the chain, which it or one of its components owns.
Tween VectorTo(Tween tween, SceneObject& object, Placement placement, Vec3 target, float seconds, Ease ease) {
  return tween.To([&object, placement] { return (object.*placement.get)(); },
                  [&object, placement](Vec3 value) { (object.*placement.set)(value); }, target, seconds,
                  ease);
}

Tween AxisTo(Tween tween, SceneObject& object, Placement placement, int axis, float target, float seconds,
             Ease ease) {
  // Reads the vector afresh on each write, so the other axes keep what other steps have given
  // them. That lets an X step and a Y step run together.
  const auto set = [&object, placement, axis](float value) {
    Vec3 vector = (object.*placement.get)();
    vector[axis] = value;
    (object.*placement.set)(vector);
  };
  return tween.To([&object, placement, axis] { return (object.*placement.get)()[axis]; }, set, target,
                  seconds, ease);
}

}  // namespace

// Needs a chain from Animate; DelayedCall starts its chain without a target.
SceneObject& Tween::Target() const { return *chain_->target; }

Tween Tween::MoveTo(Vec3 worldPosition, float seconds, Ease ease) const {
  return VectorTo(*this, Target(), kPosition, worldPosition, seconds, ease);
}

Tween Tween::MoveYTo(float worldY, float seconds, Ease ease) const {
  return AxisTo(*this, Target(), kPosition, 1, worldY, seconds, ease);
}

Tween Tween::MoveLocalTo(Vec3 position, float seconds, Ease ease) const {
  return VectorTo(*this, Target(), kLocalPosition, position, seconds, ease);
}

Tween Tween::MoveLocalXTo(float x, float seconds, Ease ease) const {
  return AxisTo(*this, Target(), kLocalPosition, 0, x, seconds, ease);
}

Tween Tween::MoveLocalYTo(float y, float seconds, Ease ease) const {
  return AxisTo(*this, Target(), kLocalPosition, 1, y, seconds, ease);
}

Tween Tween::ScaleTo(Vec3 scale, float seconds, Ease ease) const {
  return VectorTo(*this, Target(), kLocalScale, scale, seconds, ease);
}

Tween Tween::ScaleTo(float scale, float seconds, Ease ease) const {
  return ScaleTo(Vec3(scale), seconds, ease);
}

Tween Tween::ScaleXTo(float scale, float seconds, Ease ease) const {
  return AxisTo(*this, Target(), kLocalScale, 0, scale, seconds, ease);
}

Tween Tween::RotateLocalTo(Vec3 degrees, float seconds, Ease ease) const {
  SceneObject& object = Target();
  // Shifts the start by whole turns to within half a turn of the target. From 350 to 10, 340 / 360
  // rounds to 1, so the start becomes -10 and the object turns 20 degrees forwards instead of 340
  // back.
  const auto nearestStart = [&object, degrees] {
    const Vec3 angles = object.LocalAngles();
    return angles - glm::round((angles - degrees) / 360.0f) * 360.0f;
  };
  return To(
      nearestStart, [&object](Vec3 angles) { object.SetLocalAngles(angles); }, degrees, seconds, ease);
}

Tween Tween::RotateBy(Vec3 degrees, float seconds, Ease ease) const {
  // Scales the angles before making a rotation of them, so that 720 degrees really goes round
  // twice. The first rotation is kept for later passes, so a loop repeats the same turn.
  return Step(seconds, ease,
              [&object = Target(), degrees, from = std::optional<Quat>()](float share) mutable {
                if (!from) from = object.LocalRotation();
                object.SetLocalRotation(*from * RotationFromAngles(degrees * share));
              });
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> set, Ease ease) const {
  return Step(seconds, ease, [from, to, set = std::move(set)](float share) { set(Lerp(from, to, share)); });
}

Tween Tween::Step(float seconds, Ease ease, std::function<void(float)> apply) const {
  TweenChain& chain = *chain_;
  // The flag is used up even when there is no step to join, in which case the step starts at the
  // chain's end as usual.
  const bool joins = std::exchange(chain.joinNext, false) && !chain.steps.empty();
  // After a step of 1 second, a joined step of 2 seconds also starts at 0 and the chain grows to
  // 2, where the next unjoined step starts.
  const double start = joins ? chain.steps.back()->start : chain.length;
  const double length = seconds > 0 ? seconds : 0;
  chain.steps.emplace_back(new TweenChain::Step{start, length, ease, std::move(apply)});
  chain.length = std::max(chain.length, start + length);
  return *this;
}

// Has nothing to apply, which the runner checks for; the step merely takes up time in the chain.
Tween Tween::Wait(float seconds) const { return Step(seconds, Ease::Linear, nullptr); }

Tween Tween::Call(std::function<void()> action) const {
  // A step of no length settles the first time it is applied, so the action runs once in a pass.
  return Step(0, Ease::Linear, [action = std::move(action)](float) {
    if (action) action();
  });
}

Tween Tween::Destroy() const {
  return Call([&object = Target()] { object.Destroy(); });
}

Tween Tween::With() const {
  chain_->joinNext = true;
  return *this;
}

Tween Tween::Loop(int count, LoopMode mode) const {
  // The runner counts this down after a pass and ends the chain at 0 or below, so 0 plays once, as
  // 1 does. With Yoyo, a count of 2 goes there and back.
  chain_->passesLeft = count;
  chain_->loopMode = mode;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  // There is room for one action: a later call replaces the earlier one. It does not run for a
  // chain that was stopped or has lost its owner.
  chain_->onComplete = std::move(action);
  return *this;
}

bool Tween::IsPlaying() const { return chain_ && !chain_->IsOver(); }

void Tween::Stop() const {
  // Just sets the flag; the runner removes the chain at the end of its own step, so this may be
  // called from within a running step.
  if (chain_) chain_->stopped = true;
}

Tween Animate(SceneObject& object) { return TweenRunner::Current().Start(object, &object, false); }

// The component is the owner, so the chain ends with it even if its object lives on.
Tween Animate(Component& component) {
  return TweenRunner::Current().Start(component, &component.Object(), false);
}

Tween DelayedCall(const Tracked& owner, float seconds, std::function<void()> action) {
  return TweenRunner::Current().Start(owner, nullptr, true).Wait(seconds).OnComplete(std::move(action));
}

void StopTweens(const Tracked& owner) { TweenRunner::Current().StopAll(owner); }
