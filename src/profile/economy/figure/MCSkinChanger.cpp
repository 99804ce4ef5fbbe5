/*
 * Switches the figure's child models so that one skin is visible, taken from the message for a
 * preview or from the profile otherwise. The rest pose of each skin's sword hands is recorded once
 * at creation and put back whenever that skin is shown.
 */
#include "profile/economy/figure/MCSkinChanger.h"

#include "engine/motion/AnimationPlayer.h"
#include "profile/economy/ShopItems.h"
#include "profile/economy/figure/FigureParts.h"
#include "profile/records/UserData.h"

using figure_parts::Side;
using Quendral::Utils::Message;
using Quendral::Utils::MessageBus;

namespace {

constexpr shop_items::Id kFirstSkin = 6;

// Zero counts as no choice: a stored 0 gives 6, while a stored 8 stays 8.
shop_items::Id EquippedSkin() {
  const shop_items::Id stored = shop_items::Profile().currentMC;
  return stored == 0 ? kFirstSkin : stored;
}

}  // namespace

void MCSkinChanger::OnCreate() {
  // Must come before a skin change can arrive, so that there are poses to restore.
  GetHandsDefaultTranform();
  MessageBus::Instance()->Subscribe(MessageBusType::CHANGE_MC_SKIN, *this, &MCSkinChanger::ChangeSkin);
}

void MCSkinChanger::ChangeSkin(const Message& message) {
  const auto* asked = message.DataAs<ShopData>();
  const auto item = shop_items::AtPosition(asked ? asked->Id : EquippedSkin());
  if (!item) return;
  ResetHandsTransformToDefault(item->DisplayName);
  figure_parts::ShowOnly(Object(), item->DisplayName);
}

// Reads the profile, so during a preview it still answers for the equipped skin and not the
// visible one.
AnimationPlayer* MCSkinChanger::GetActiveAnimator() const {
  const auto item = shop_items::AtPosition(EquippedSkin());
  const SceneObject* skin = item ? Object().FindChild(item->DisplayName) : nullptr;
  return skin ? skin->Get<AnimationPlayer>() : nullptr;
}

void MCSkinChanger::GetHandsDefaultTranform() {
  for (const auto& skin : Object().Children()) {
    // A name already recorded is skipped, so a later call can't replace the default with a pose
    // that has since moved.
    if (skin->tag != figure_parts::kSkinTag || handsBySkin_.contains(skin->name)) continue;
    std::vector<HandPose>& poses = handsBySkin_[skin->name];
    for (const Side side : {Side::Left, Side::Right}) {
      if (SceneObject* hand = figure_parts::SwordHand(*skin, side)) {
        poses.push_back({hand, hand->LocalPosition(), hand->LocalRotation()});
      }
    }
  }
}

void MCSkinChanger::ResetHandsTransformToDefault(const std::string& skinName) {
  for (const auto& [name, poses] : handsBySkin_) {
    if (!skinName.empty() && name != skinName) continue;
    for (const HandPose& pose : poses) {
      pose.hand->SetLocalPosition(pose.position);
      pose.hand->SetLocalRotation(pose.rotation);
    }
  }
}

REGISTER_COMPONENT(MCSkinChanger);
