// A value in a range, shown as a bar from left to right. Made not interactable, it is a progress bar.
#pragma once

#include "engine/ui/Control.h"

class Slider : public Control, public DragHandler {
 public:
  Slider() { pressedTint = disabledTint = colors::kWhite; }

  /// Raised for changes by code as well as by touch.
  Event<float> onChanged;
  bool wholeNumbers = false;

  /// The fill spans its parent up to the value, and the handle is anchored there. Either may be missing.
  void SetParts(UiRect* fill, UiRect* handle = nullptr);
  void SetRange(float min, float max);
  float Value() const { return value_; }
  void SetValue(float value);
  void SetValueSilently(float value);
  /// The value as a share of the range.
  float Share() const;

  bool TakesPress() const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag(Vec2 direction) const override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void MoveTo(Vec2 screenPoint);

  float min_ = 0, max_ = 1, value_ = 0;
  Ref<UiRect> fill_, handle_;
};
