// Receives the cues of the figure's animations, and switches the trails of the blades that it holds.
#pragma once

#include "engine/scene/Component.h"

class Player;
class TrailRenderer;

/// Add it after the weapon changer: it picks the trails of the blades that the changer has just shown.
class MCAnimatorEvent : public Component {
 public:
  /// Without it, no cue has any effect.
  Ref<Player> playerControl;
  Ref<SceneObject> weaponPlaceholder_L, weaponPlaceholder_R;

  void AssignTrailRenderer();

  void Trail_ON();
  void Trail_OFF();
  void Hit_L_On() { SetEmitting(leftTrail_, true); }
  void Hit_R_On() { SetEmitting(rightTrail_, true); }
  void Hit_L_Off() { SetEmitting(leftTrail_, false); }
  void Hit_R_Off() { SetEmitting(rightTrail_, false); }
  void End_Tornado() { Trail_OFF(); }
  void Call_Anim_Step_2() {}

  void OnCreate() override;
  void OnStart() override { AssignTrailRenderer(); }

 private:
  void SetEmitting(const Ref<TrailRenderer>& trail, bool emitting) const;

  Ref<TrailRenderer> leftTrail_, rightTrail_;
};
