// Motion as a chain of steps:  Animate(coin).MoveTo(counter, 1.0f, Ease::InCubic).Destroy();
//
// A chain plays from the frame in which it is made and ends with its owner. Each step starts from the value
// that it finds when its turn comes. A Tween is only a handle: dropping it leaves the chain playing.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/motion/Ease.h"

class Component;
class SceneObject;
struct TweenChain;

enum class LoopMode { Restart, Yoyo };

class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Ref<TweenChain> chain) : chain_(chain) {}

  // Steps that place the animated object.
  Tween MoveTo(Vec3 worldPosition, float seconds, Ease ease = Ease::Default) const;
  Tween MoveYTo(float worldY, float seconds, Ease ease = Ease::Default) const;
  Tween MoveLocalTo(Vec3 position, float seconds, Ease ease = Ease::Default) const;
  Tween MoveLocalXTo(float x, float seconds, Ease ease = Ease::Default) const;
  Tween MoveLocalYTo(float y, float seconds, Ease ease = Ease::Default) const;
  Tween ScaleTo(Vec3 scale, float seconds, Ease ease = Ease::Default) const;
  Tween ScaleTo(float scale, float seconds, Ease ease = Ease::Default) const;
  Tween ScaleXTo(float scale, float seconds, Ease ease = Ease::Default) const;
  /// By the shortest way about each axis.
  Tween RotateLocalTo(Vec3 degrees, float seconds, Ease ease = Ease::Default) const;
  /// About the object's own axes; may be several whole turns.
  Tween RotateBy(Vec3 degrees, float seconds, Ease ease = Ease::Default) const;

  /// Any value that `get` reads and `set` writes.
  template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
  Tween To(Get get, Set set, std::type_identity_t<T> target, float seconds, Ease ease = Ease::Default) const {
    return Step(seconds, ease, [get, set, target, from = std::optional<T>()](float share) mutable {
      if (!from) from = get();
      set(Lerp(*from, target, share));
    });
  }
  Tween Value(float from, float to, float seconds, std::function<void(float)> set,
              Ease ease = Ease::Default) const;

  /// For any component with a `color` field. The step does nothing once that component is gone.
  template <class Colored>
  Tween ColorTo(Colored& target, Color color, float seconds, Ease ease = Ease::Default) const {
    return Field(target, target.color, color, seconds, ease);
  }
  template <class Colored>
  Tween FadeTo(Colored& target, float alpha, float seconds, Ease ease = Ease::Default) const {
    return Field(target, target.color.a, alpha, seconds, ease);
  }
  /// Any field of `holder`.
  template <class T>
  Tween Field(const Tracked& holder, T& field, std::type_identity_t<T> target, float seconds,
              Ease ease = Ease::Default) const {
    const Ref<const Tracked> alive = holder;
    const auto set = [alive, &field](const T& value) {
      if (alive) field = value;
    };
    return To([alive, &field] { return alive ? field : T{}; }, set, target, seconds, ease);
  }

  /// The general step: `apply` gets the eased share of the way, and last of all exactly 1.
  Tween Step(float seconds, Ease ease, std::function<void(float)> apply) const;
  Tween Wait(float seconds) const;
  Tween Call(std::function<void()> action) const;
  /// Destroys the animated object.
  Tween Destroy() const;
  /// The next step starts together with the one before it.
  Tween With() const;
  /// Plays the whole chain `count` times.
  Tween Loop(int count = kForever, LoopMode mode = LoopMode::Restart) const;
  /// Runs after the last loop.
  Tween OnComplete(std::function<void()> action) const;

  bool IsPlaying() const;
  /// Stops where it is, without completing.
  void Stop() const;

 private:
  SceneObject& Target() const;

  Ref<TweenChain> chain_;
};

Tween Animate(SceneObject& object);
/// Owned by the component; the placing steps move its object.
Tween Animate(Component& component);
/// Runs the action after that many seconds of real time, also while the owner's object is inactive.
Tween DelayedCall(const Tracked& owner, float seconds, std::function<void()> action);
/// Stops every chain and delayed call that was made with this owner.
void StopTweens(const Tracked& owner);
