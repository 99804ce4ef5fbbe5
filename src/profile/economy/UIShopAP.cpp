/*
 * Opens the shop with its own message and a camera clip, and lets the player choose between normal
 * and endless mode. The choice lives in the profile, and the buttons are drawn from there.
 */
#include "profile/economy/UIShopAP.h"

#include "engine/motion/AnimationPlayer.h"
#include "gameplay/play/CameraShakeControl.h"
#include "profile/economy/ShopItems.h"
#include "profile/records/UserData.h"

bool UIShopAP::Show(const GUIParams& parameters) {
  // The clip is skipped when the camera has no animation player.
  if (const auto& cameraClips = CameraShakeControl::Instance()->anim) cameraClips->Play(kCameraClip);
  Open(MessageBusType::TRIGGER_SKIN_SHOP_AP);
  return GUIBase::Show(parameters);
}

void UIShopAP::Hide(const GUIParams& parameters) {
  AnnounceClosing(MessageBusType::TRIGGER_SKIN_SHOP_AP);
  GUIBase::Hide(parameters);
}

void UIShopAP::ChooseMode(bool normal) {
  shop_items::Profile().isNormalSelectionMode = normal;
  CheckStatusModeSelection();
}

// Each pair shows exactly one of its two states, and the two pairs are opposites.
void UIShopAP::CheckStatusModeSelection() {
  const bool normal = shop_items::Profile().isNormalSelectionMode;
  btnNormal_On->SetActive(normal);
  btnNormal_Off->SetActive(!normal);
  btnEndless_On->SetActive(!normal);
  btnEndless_Off->SetActive(normal);
}

REGISTER_COMPONENT(UIShopAP);
REGISTER_COMPONENT(UIShopAPHandler);
