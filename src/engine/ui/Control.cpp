/*
 * Tracks whether a control is pressed and interactable, and shows both through its rectangle's
 * tint. Handlers change the flags first and then call ShowState.
 */
#include "engine/ui/Control.h"

#include "engine/ui/WidgetGroup.h"

void Control::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ShowState();
}

bool Control::IsUsable() const {
  // Starts at the control's own object, so a group there counts too.
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    const auto* group = object->Get<WidgetGroup>();
    if (group && group->IsLive() && !group->interactable) return false;
  }
  return interactable_ && IsLive();
}

void Control::OnAttach() {
  Widget::OnAttach();
  Box().catchesTouches = true;
}

void Control::OnDisable() {
  // Otherwise a control disabled under a finger would come back looking pressed.
  if (std::exchange(pressed_, false)) ShowState();
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
  pressed_ = IsUsable();
  ShowState();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
  pressed_ = false;
  ShowState();
}

void Control::ShowState() {
  const Color inUse = pressed_ ? pressedTint : colors::kWhite;
  // The disabled tint wins over the pressed one.
  Box().tint = interactable_ ? inUse : disabledTint;
}

REGISTER_COMPONENT(Control);
