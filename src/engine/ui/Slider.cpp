/*
 * Keeps a number within a range, moves the fill and handle by their anchors, and raises the event
 * when a touch or SetValue changes the stored number.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

void Slider::SetParts(UiRect* fill, UiRect* handle) {
  fill_ = fill;
  handle_ = handle;
  if (fill) fill->Stretch();
  SetValueSilently(value_);
}

// A max below min collapses the range: (5, 2) becomes 5 to 5.
void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(value_);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) onChanged.Raise(value_);
}

void Slider::SetValueSilently(float value) {
  // std::clamp would let a NaN through, and since it equals nothing, SetValue would report a
  // change each time.
  if (std::isnan(value)) value = min_;
  value_ = std::clamp(wholeNumbers ? std::round(value) : value, min_, max_);
  if (fill_) fill_->SetAnchors(anchor::kBottomLeft, {Share(), 1});
  if (handle_) handle_->SetAnchors({Share(), handle_->AnchorMin().y}, {Share(), handle_->AnchorMax().y});
}

float Slider::Share() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  MoveTo(event.position);
}

bool Slider::WantsDrag(Vec2 direction) const {
  return IsUsable() && std::abs(direction.x) >= std::abs(direction.y);
}

void Slider::OnDrag(const PointerEvent& event) { MoveTo(event.position); }

void Slider::MoveTo(Vec2 screenPoint) {
  const Ref<UiRect>& part = handle_ ? handle_ : fill_;
  const UiRect& track = part && part->ParentRect() ? *part->ParentRect() : Box();
  const Rect area = track.LocalRect();
  if (!IsUsable() || area.Width() <= 0) return;
  // In a range of 0 to 10, x = 25 on a track from -50 to 50 gives 75 / 100, so 7.5.
  const float x = track.Object().ToLocal({screenPoint, 0}).x;
  SetValue(Lerp(min_, max_, (x - area.min.x) / area.Width()));
}

REGISTER_COMPONENT(Slider);
