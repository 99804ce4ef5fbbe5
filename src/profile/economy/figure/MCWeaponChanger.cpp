/*
 * Shows one blade in both hands, taken from the message for a preview or from the profile
 * otherwise. Both holders get the same item, and each looks for its model among its own children.
 */
#include "profile/economy/figure/MCWeaponChanger.h"

#include "engine/motion/AnimationPlayer.h"
#include "framework/startup/MenuScene.h"
#include "profile/economy/ShopItems.h"
#include "profile/economy/figure/FigureParts.h"
#include "profile/records/UserData.h"

using Quendral::Utils::Message;
using Quendral::Utils::MessageBus;

namespace {

// The holders are checked separately, so one hand can show the model while the other shows its
// fallback.
void Hold(const SceneObject& holder, const ShopData& item, const char* fallback) {
  figure_parts::ShowOnly(holder, holder.FindChild(item.DisplayName) ? item.DisplayName : fallback);
}

}  // namespace

void MCWeaponChanger::OnCreate() {
  // Otherwise there is no subscription either, and the holders stay as the scene has them.
  if (!MenuScene::bStartFromMainMenu()) return;
  MessageBus::Instance()->Subscribe(MessageBusType::CHANGE_WEAPON, *this, &MCWeaponChanger::SetWeaponSkin);
  SetWeaponSkin();
}

void MCWeaponChanger::SetWeaponSkin(const Message& message) {
  const auto* asked = message.DataAs<ShopData>();
  auto* animator = Object().Get<AnimationPlayer>();
  // Only a picked blade sets the trigger; showing the equipped one leaves the animation alone.
  if (asked && animator) animator->SetTrigger(kPickedTrigger);

  const auto item = shop_items::AtPosition(asked ? asked->Id : shop_items::Profile().currentWeapon);
  if (!item) return;
  SetWeapon_L(*item);
  SetWeapon_R(*item);
}

void MCWeaponChanger::SetWeapon_L(const ShopData& item) {
  Hold(*weaponPlaceholder_L, item, figure_parts::kLeftFallback);
}

void MCWeaponChanger::SetWeapon_R(const ShopData& item) {
  Hold(*weaponPlaceholder_R, item, figure_parts::kRightFallback);
}

REGISTER_COMPONENT(MCWeaponChanger);
