/*
 * Follows one finger from touch to lift and tells the widgets under it what it does. Step first
 * lets go of targets that were switched off, then passes the finger's touches on to Begin, Move
 * and End. Begin notes which ancestors of the touched object could drag and presses the nearest
 * one that answers. Move turns the touch into a drag once it has gone far enough, which takes the
 * press away from any other object. End closes both and may add a click. Handlers may change the
 * scene at any call, so targets are held by reference and checked again before use.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/core/Contain.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr Vec2 kSideways{1, 0}, kUpwards{0, 1};

/// Calls each enabled handler of the object, for as long as the object exists.
template <class Handler, class Action>
void Tell(Ref<SceneObject> object, Action action) {
  // The object and the component count are read anew each round, because a handler may destroy the
  // object or change its components.
  for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsEnabled()) Contain([&] { action(*handler); });
  }
}

template <class Handler, class Test>
bool HasHandler(const SceneObject& object, Test test) {
  return std::ranges::any_of(object.Components(), [&](const auto& component) {
    const auto* handler = dynamic_cast<const Handler*>(component.get());
    return handler && component->IsLive() && test(*handler);
  });
}

bool WantsDrag(const SceneObject& object, Vec2 direction) {
  return HasHandler<DragHandler>(object,
                                 [&](const DragHandler& handler) { return handler.WantsDrag(direction); });
}

SceneObject* DragTarget(SceneObject* hit, Vec2 direction) {
  while (hit && !WantsDrag(*hit, direction)) hit = hit->Parent();
  return hit;
}

void TurnWheel(const Input& input) {
  SceneObject* hit = UiSystem::Current().HitTest(input.PointerPosition());
  // A sideways scroller gets the wheel only if nothing from the hit object up to the root wants an
  // upward drag.
  SceneObject* target = DragTarget(hit, kUpwards);
  if (!target) target = DragTarget(hit, kSideways);
  Tell<DragHandler>(target, [&](DragHandler& handler) { handler.OnWheel(input.Wheel()); });
}

}  // namespace

PointerRouter::Held PointerRouter::Held::Of(SceneObject* object) {
  return {object, object ? object->Deactivations() : 0};
}

SceneObject* PointerRouter::Held::Get() const {
  // An object switched off and on again is active, but its count has gone from, say, 2 to 3, so it
  // no longer matches.
  return object && object->IsActive() && object->Deactivations() == deactivations ? object.Get() : nullptr;
}

bool PointerRouter::AnswersPress(const SceneObject& object) {
  return HasHandler<PressHandler>(object, [](const PressHandler& handler) { return handler.TakesPress(); });
}

SceneObject* PointerRouter::PressTarget(SceneObject* hit) {
  while (hit && !AnswersPress(*hit)) hit = hit->Parent();
  return hit;
}

void PointerRouter::Step() {
  const Input& input = Input::Current();
  // Bars only new touches and the wheel. A touch already being followed goes on beneath the
  // overlay.
  const bool covered = DevOverlay::Current().HasPointer();
  if (touching_) DropLostTargets();
  for (const Touch& touch : input.Touches()) {
    if (!touching_) {
      if (touch.phase == TouchPhase::Began && !covered) Begin(touch);
    } else if (touch.fingerId == event_.fingerId) {
      // Moved before it is ended, so that a finger that lifts far from where it was last seen
      // counts as a drag and not as a click.
      if (touch.position != event_.position) Move(touch.position);
      if (touch.IsOver()) End(touch.phase == TouchPhase::Ended);
    }
  }
  if (input.Wheel() != 0 && !touching_ && !covered) TurnWheel(input);
}

void PointerRouter::Begin(const Touch& touch) {
  const Ref<SceneObject> hit = UiSystem::Current().HitTest(touch.position);
  // A touch that hits nothing is not followed, which leaves the next finger free to begin.
  if (!hit) return;
  touching_ = true;
  event_ = {.position = touch.position, .pressPosition = touch.position, .fingerId = touch.fingerId};

  draggable_.clear();
  for (SceneObject* object = hit.Get(); object; object = object->Parent()) {
    if (WantsDrag(*object, kSideways) || WantsDrag(*object, kUpwards)) draggable_.push_back(Held::Of(object));
  }
  bool spent = false;
  for (const Held& held : draggable_) {
    // Every candidate is asked, even after one has said yes, so that all gliding views under the
    // finger stop.
    Tell<DragHandler>(held.Get(), [&](DragHandler& handler) { spent |= handler.OnGrab(); });
  }
  // Nothing is pressed, so neither an up nor a click will follow, but the finger can still drag.
  if (spent) return;
  pressed_ = Held::Of(PressTarget(hit.Get()));
  Tell<PressHandler>(pressed_.object, [&](PressHandler& handler) { handler.OnPointerDown(event_); });
}

void PointerRouter::Move(Vec2 position) {
  // The exchange stores the new position and yields the old one: from 100 to 130 the delta is 30.
  event_.delta = position - std::exchange(event_.position, position);
  if (!dragged_.object) BeginDrag();
  Tell<DragHandler>(dragged_.Get(), [&](DragHandler& handler) { handler.OnDrag(event_); });
}

// Tried on every move, so a drag that starts askew, or whose widget is lost, still finds a taker.
void PointerRouter::BeginDrag() {
  const Vec2 screen = Device::Current().ScreenSize();
  const Vec2 way = event_.position - event_.pressPosition;
  // On a screen of 1080 by 1920 pixels the finger has to travel 0.018 * 1080, or about 19 pixels.
  if (draggable_.empty() || glm::length(way) < kDragThreshold * std::min(screen.x, screen.y)) return;

  const auto taker = std::ranges::find_if(
      draggable_, [&](const Held& held) { return held.Get() && WantsDrag(*held.Get(), way); });
  if (taker != draggable_.end()) dragged_ = *taker;
  // Without a taker this still ends the press, so a finger that wandered off cannot click on its
  // return. If the pressed object itself takes the drag, it stays pressed until the end.
  if (pressed_.object != dragged_.object) Release();
  Tell<DragHandler>(dragged_.Get(), [&](DragHandler& handler) { handler.OnBeginDrag(event_); });
}

void PointerRouter::End(bool mayClick) {
  touching_ = false;
  const Held pressed = pressed_;
  // Decided before the up and the end of the drag are told, since both clear the state and their
  // handlers may alter the scene. The target is checked once more before the click.
  const bool clicks = mayClick && pressed.Get() && !dragged_.object &&
                      PressTarget(UiSystem::Current().HitTest(event_.position)) == pressed.Get();
  Release();
  EndDrag();
  if (clicks)
    Tell<PressHandler>(pressed.Get(), [&](PressHandler& handler) { handler.OnPointerClick(event_); });
}

void PointerRouter::DropLostTargets() {
  if (!pressed_.Get()) Release();
  if (!dragged_.Get()) EndDrag();
}

void PointerRouter::Release() {
  // Cleared before the handlers run, so each down gets a single up. The object is used without
  // Get, because one that was switched off must hear of it too.
  Tell<PressHandler>(std::exchange(pressed_, {}).object,
                     [&](PressHandler& handler) { handler.OnPointerUp(event_); });
}

void PointerRouter::EndDrag() {
  Tell<DragHandler>(std::exchange(dragged_, {}).object,
                    [&](DragHandler& handler) { handler.OnEndDrag(event_); });
}
