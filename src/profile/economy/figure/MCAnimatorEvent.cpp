/*
 * Keeps the trail of each hand's blade and turns its emission on or off when an animation cue
 * arrives. The trails are looked up at the start and again on each CHANGE_WEAPON message, because
 * a new blade brings its own.
 */
#include "profile/economy/figure/MCAnimatorEvent.h"

#include "engine/render/TrailRenderer.h"
#include "framework/MessageBus.h"

using Quendral::Utils::Message;
using Quendral::Utils::MessageBus;

void MCAnimatorEvent::OnCreate() {
  MessageBus::Instance()->Subscribe(MessageBusType::CHANGE_WEAPON, *this,
                                    [this](const Message&) { AssignTrailRenderer(); });
}

void MCAnimatorEvent::AssignTrailRenderer() {
  leftTrail_ = weaponPlaceholder_L->GetInChildren<TrailRenderer>();
  rightTrail_ = weaponPlaceholder_R->GetInChildren<TrailRenderer>();
}

void MCAnimatorEvent::Trail_ON() {
  Hit_L_On();
  Hit_R_On();
}

void MCAnimatorEvent::Trail_OFF() {
  Hit_L_Off();
  Hit_R_Off();
}

void MCAnimatorEvent::SetEmitting(const Ref<TrailRenderer>& trail, bool emitting) const {
  // A blade without a trail leaves its reference empty.
  if (playerControl && trail) trail->emitting = emitting;
}

REGISTER_COMPONENT(MCAnimatorEvent);
