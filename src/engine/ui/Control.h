// The base of the widgets that a finger operates. It takes touches on its whole rectangle, and tints itself
// and its children while it is pressed or out of use.
#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

class Control : public Widget, public PressHandler {
 public:
  Color pressedTint{0.85f, 0.85f, 0.85f, 1};
  /// Set it before SetInteractable.
  Color disabledTint{0.8f, 0.8f, 0.8f, 0.55f};

  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }
  /// Live and interactable, in groups that all are too.
  bool IsUsable() const;
  bool IsPressed() const { return pressed_; }

  void OnAttach() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void ShowState();

  bool interactable_ = true, pressed_ = false;
};
