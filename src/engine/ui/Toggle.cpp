/*
 * Switches toggles by click or by code and, within a group, switches off the one that was on
 * before.
 */
#include "engine/ui/Toggle.h"

void Toggle::SetMarks(SceneObject* whenOn, SceneObject* whenOff) {
  onMark_ = whenOn;
  offMark_ = whenOff;
  ShowMarks();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) std::erase(group_->members_, this);
  group_ = group;
  if (!group) return;
  std::erase_if(group->members_, [](const Ref<Toggle>& member) { return !member; });
  // Looked up before this toggle joins, or Selected might return the newcomer itself.
  Toggle* rival = on_ ? group->Selected() : nullptr;
  group->members_.emplace_back(this);
  if (rival) rival->SetOn(false);
}

ToggleGroup* Toggle::Group() const { return group_.Get(); }

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  const bool mustStayOn = on_ && group_ && !group_->allowsNone;
  if (IsUsable() && !mustStayOn) SetOn(!on_);
}

void Toggle::Switch(bool on, bool notify) {
  if (on == on_) return;
  // Found before on_ changes, for Selected could otherwise return this toggle.
  Toggle* rival = on && group_ ? group_->Selected() : nullptr;
  on_ = on;
  ShowMarks();
  if (rival) rival->Switch(false, notify);
  // A listener to the rival's event may have switched this toggle back, and then the news is
  // stale.
  if (notify && on_ == on) onChanged.Raise(on);
}

void Toggle::ShowMarks() {
  if (onMark_) onMark_->SetActive(on_);
  if (offMark_) offMark_->SetActive(!on_);
}

Toggle* ToggleGroup::Selected() const {
  for (const Ref<Toggle>& member : members_) {
    if (member && member->IsOn()) return member.Get();
  }
  return nullptr;
}

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);
