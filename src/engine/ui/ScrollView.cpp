#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/ui/ClipMask.h"

namespace {

// Speeds are units per second, and rates are per second.
constexpr float kTopSpeed = 9000, kRestSpeed = 10;
/// A touch on content that glides faster than this only stops it.
constexpr float kCatchSpeed = 600;
constexpr float kFrictionRate = 2.4f, kSpringRate = 14, kSpeedFollowRate = 25;
constexpr float kRestDistance = 0.5f, kWheelStep = 180;

/// How far content follows a pull beyond its end: ever less, and never by a whole window.
float Stretched(float pull, float window) {
  constexpr float kGive = 0.55f;
  return pull * kGive / (std::abs(pull) * kGive / std::max(window, 1.0f) + 1);
}

}  // namespace

float ScrollView::NormalizedPosition() const {
  const Range range = RestRange();
  return range.max > range.min ? Clamp01((Offset() - range.min) / (range.max - range.min)) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
  const Range range = RestRange();
  SetOffset(Lerp(range.min, range.max, Clamp01(position)));
}

float ScrollView::Offset() const { return Along(Content().AnchoredPosition()); }

void ScrollView::SetOffset(float offset) {
  StopMoving();
  pulledTo_ = offset;
  MoveContent(offset);
}

Vec2 ScrollView::Velocity() const { return ToVector(speed_); }

void ScrollView::OnAttach() {
  Widget::OnAttach();
  viewport_ = AddRect(Object(), "Viewport").Stretch();
  viewport_->catchesTouches = true;
  viewport_->Object().Add<ClipMask>();
  content_ =
      AddRect(viewport_->Object(), "Content").Dock(direction_ == kVertical ? anchor::kTop : anchor::kLeft, 0);
  // A new window counts as a move of the content.
  viewport_->onResized.Connect(*this, [this] { lastOffset_ = std::numeric_limits<float>::infinity(); });
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (const float offset = Offset(); offset != lastOffset_) {
    SetOffset(offset);  // something else moves the content, a tween perhaps: it has the say
  } else if (dragged_ && seconds > 0) {
    const float speed = std::clamp(std::exchange(draggedThisFrame_, 0) / seconds, -kTopSpeed, kTopSpeed);
    speed_ = Lerp(speed, speed_, std::exp(-kSpeedFollowRate * seconds));
  } else if (!dragged_) {
    Glide(seconds);
  }
}

void ScrollView::OnDisable() {
  dragged_ = false;
  StopMoving();
}

bool ScrollView::WantsDrag(Vec2 direction) const {
  return std::abs(direction[direction_]) >= std::abs(direction[1 - direction_]);
}

bool ScrollView::OnGrab() { return std::abs(std::exchange(speed_, 0)) > kCatchSpeed; }

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
  dragged_ = true;
  draggedThisFrame_ = 0;
  SetOffset(Offset());
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const SceneObject& window = Viewport().Object();
  const float step =
      Along(window.ToLocal({event.position, 0}) - window.ToLocal({event.position - event.delta, 0}));
  draggedThisFrame_ += step;
  pulledTo_ += step;
  MoveContent(pulledTo_ - Overshoot(pulledTo_));

  // Measured only now, since a list learns of its end by getting there.
  const float pull = Overshoot(pulledTo_);
  if (pull == 0) return;
  if (ends == Ends::Elastic) {
    MoveContent(pulledTo_ - pull + Stretched(pull, ViewLength()));
  } else {
    SetOffset(pulledTo_ - pull);
  }
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
  dragged_ = false;
  if (!inertia || Overshoot(Offset()) != 0) StopMoving();
}

void ScrollView::OnWheel(float notches) {
  const float target = Offset() - notches * kWheelStep;
  SetOffset(target - Overshoot(target));
  ClampOffset();
}

ScrollView::Range ScrollView::RestRange() const {
  const Rect window = Viewport().LocalRect(), area = Content().LocalRect();
  const Vec2 place = Content().Object().LocalPosition();
  const Vec2 toStart = direction_ == kVertical ? window.max - area.max : window.min - area.min;
  const float start = Along(toStart - (place - Content().AnchoredPosition()));
  return {start, start + std::max(0.0f, area.Size()[direction_] - ViewLength())};
}

void ScrollView::ClampOffset() {
  // Moving back from one end of a list may bring its other end to light.
  for (int pass = 0; pass < 2; ++pass) {
    if (const float overshoot = Overshoot(Offset()); overshoot != 0) SetOffset(Offset() - overshoot);
  }
}

void ScrollView::MoveContent(float offset) {
  Vec2 position = Content().AnchoredPosition();
  position[direction_] = ToVector(offset)[direction_];
  Content().SetAnchoredPosition(position);
  const bool moved = std::exchange(lastOffset_, Offset()) != Offset();
  OnContentMoved();
  if (moved && onScrolled.HasListeners()) onScrolled.Raise(NormalizedPosition());
}

float ScrollView::Overshoot(float offset) const {
  constexpr float kRounding = 0.01f;
  if (ends == Ends::Free) return 0;
  const Range range = RestRange();
  const float overshoot = offset - std::clamp(offset, range.min, range.max);
  return std::abs(overshoot) > kRounding ? overshoot : 0;
}

// Both motions are solved exactly, so they look the same at any frame rate.
void ScrollView::Glide(float seconds) {
  const float offset = Offset(), overshoot = Overshoot(offset);
  if (overshoot != 0 && ends == Ends::Elastic) {
    const float decay = std::exp(-kSpringRate * seconds);
    const float drift = (speed_ + kSpringRate * overshoot) * seconds;
    const float left = (overshoot + drift) * decay;
    speed_ = (speed_ - kSpringRate * drift) * decay;
    if (std::abs(left) < kRestDistance || left * overshoot < 0) {
      SetOffset(offset - overshoot);
    } else {
      MoveContent(offset - overshoot + left);
    }
  } else if (speed_ != 0 || overshoot != 0) {
    const float decay = std::exp(-kFrictionRate * seconds);
    const float travel = speed_ * (1 - decay) / kFrictionRate;
    speed_ = std::abs(speed_ * decay) < kRestSpeed ? 0 : speed_ * decay;
    MoveContent(offset + travel);
    if (ends == Ends::Clamped) ClampOffset();
  }
}

REGISTER_COMPONENT(ScrollView);
