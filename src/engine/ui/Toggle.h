// A widget that a click switches on or off, and the group in which only one is on.
#pragma once

#include "engine/ui/Control.h"

class ToggleGroup;

class Toggle : public Control {
 public:
  /// Raised for changes by code as well as by touch.
  Event<bool> onChanged;

  bool IsOn() const { return on_; }
  void SetOn(bool on) { Switch(on, true); }
  void SetOnSilently(bool on) { Switch(on, false); }
  /// Objects that are active only while the toggle is on, and only while it is off.
  void SetMarks(SceneObject* whenOn, SceneObject* whenOff = nullptr);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const;

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Switch(bool on, bool notify);
  void ShowMarks();

  bool on_ = false;
  Ref<SceneObject> onMark_, offMark_;
  Ref<ToggleGroup> group_;
};

class ToggleGroup final : public Component {
 public:
  /// A click may switch off the toggle that is on. Code always may.
  bool allowsNone = false;

  Toggle* Selected() const;

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> members_;
};
