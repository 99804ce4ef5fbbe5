/*
 * Shows the daily rewards and hands out the one that is due. Show first lets DailyRewardLogic
 * update availability, then finds the day to unlock and sets the buttons by it. A plain claim and
 * a watched video both end in ReceiveItem, with a factor of 1 or 2. They share indexToUnlock_,
 * which the first of them empties.
 */
#include "profile/economy/UIDailyReward.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "engine/motion/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "profile/economy/DailyRewardLogic.h"
#include "profile/economy/ShopItems.h"
#include "screens/core/UIDialogPopup.h"

using shop_items::Profile;

namespace {

constexpr float kVideoDelay = 0.01f;

const DailyReward& RewardOf(int day) { return DailyRewardLogic::Rewards().at(day); }

void Tell(const std::string& text) { UIDialogPopup::Tell(text, text); }

}  // namespace

// Keeps the place from the layout before CheckIfItem can move the button away from it.
void UIDailyReward::OnCreate() { pairedButtonPlace_ = receiveButton->Box().AnchoredPosition(); }

// The order matters: SetActiveRewardToUnlock reads the availability that the check sets, and
// CheckIfItem reads the index found there.
bool UIDailyReward::Show(const GUIParams& parameters) {
  DailyRewardLogic::CheckAvailableDailyReward();
  SetUI();
  SetDayText();
  SetDiamondPriceRewardText();
  SetActiveRewardToUnlock();
  CheckIfItem();
  return GUIBase::Show(parameters);
}

void UIDailyReward::SetUI() {
  dailydGroup->SetActive(true);
  for (const auto& won : {rewardGroup, rewardWeapon, rewardMC}) won->SetActive(false);
}

void UIDailyReward::SetDayText() {
  const std::string word = LocalizeManager::GetText("DAY", "DAY");
  for (int i = 0; i < std::ssize(days); ++i) days[i].dayText->SetText(Format("{0} {1}", word, i + 1));
}

void UIDailyReward::SetDiamondPriceRewardText() {
  for (int i = 0; i < std::ssize(days); ++i) {
    Label& text = *days[i].diamondRewardText;
    text.SetText(Format("x{0}", RewardOf(i).diamonds));
    text.Object().SetActive(RewardOf(i).diamonds > 0);
  }
}

// The first unclaimed day is the one to unlock, and only if a reward is available. With days 0 and
// 1 claimed that is index 2; otherwise the index stays kNoDay and no tile is lit.
void UIDailyReward::SetActiveRewardToUnlock() {
  indexToUnlock_ = kNoDay;
  for (int i = 0; i < std::ssize(days); ++i) {
    const bool claimed = Profile().dailyLoginUnlocked.at(i) == 1;
    if (!claimed && indexToUnlock_ == kNoDay && Profile().isAvailableDailyReward) indexToUnlock_ = i;

    const Day& day = days[i];
    const bool isToday = i == indexToUnlock_;
    day.checkMark->SetActive(claimed);
    day.diamondRewardText->SetEnabled(!claimed);
    day.panel->SetEnabled(isToday);
    day.effect_flyfires->SetActive(isToday);
    day.scaleTween->SetEnabled(isToday);
    // Puts the tile back to full size, whatever scale the tween had reached.
    day.scaleTween->Object().SetLocalScale(1);
  }
}

// Doubling is offered for diamonds only. Without it the receive button moves to the lone place,
// and with no day to unlock it can't be pressed.
void UIDailyReward::CheckIfItem() {
  const bool canDouble = indexToUnlock_ != kNoDay && RewardOf(indexToUnlock_).diamonds > 0;
  receiveButton->SetInteractable(indexToUnlock_ != kNoDay);
  receiveButton->Box().SetAnchoredPosition(canDouble ? pairedButtonPlace_ : kLoneButtonPlace);
  doubleButton->Object().SetActive(canDouble);
}

// The factor applies to diamonds alone: 50 with a factor of 2 pays 100, while items are given
// once.
void UIDailyReward::ReceiveItem(int doubleAmount) {
  Hide({});
  // Taken at once, so that a video which ends after a plain claim does not pay the day again.
  const int day = std::exchange(indexToUnlock_, kNoDay);
  if (day == kNoDay) return;

  const DailyReward& reward = RewardOf(day);
  if (reward.diamonds > 0) {
    Profile().recentlyBonusDiamond = doubleAmount * reward.diamonds;
    Profile().ModifyDiamondWithAnim(Profile().recentlyBonusDiamond);
  } else {
    dailydGroup->SetActive(false);
    rewardGroup->SetActive(true);
    // Stops at the first id without a row, and the day is then not marked as claimed.
    if (!std::ranges::all_of(reward.items, [this](auto id) { return UnlockNoneDiamondItem(id); })) return;
  }
  // The claim is written together with the reward and saved once, so both reach the save at the
  // same time.
  Profile().dailyLoginLastDays = DailyRewardLogic::Today();
  Profile().dailyLoginUnlocked.at(day) = 1;
  Profile().isAvailableDailyReward = false;
  GSystem::instance()->SaveUserData();
  Tell("Receive daily reward successfully");
}

// Only blades and skins are equipped, because Equip would put an item of another type into the
// skin slot. Such an item is still owned and is pictured in the skin's place.
bool UIDailyReward::UnlockNoneDiamondItem(std::int64_t id) {
  Profile().AddShopItemToOwned(id);
  const auto item = shop_items::WithId(id);
  if (!item) return false;
  const bool isBlade = shop_items::IsBlade(*item);
  if (isBlade || item->Type == ShopData::kSkinType) shop_items::Equip(*item);
  SceneObject& won = isBlade ? *rewardWeapon : *rewardMC;
  won.SetActive(true);
  shop_items::ShowIcon(*won.Get<Image>(), *item);
  return true;
}

void UIDailyReward::OnClick_Double() {
  videoWait_.Start(*this, {.onWatched = Bind(*this, &UIDailyReward::OnCompleteVideoAds),
                           .onFailed = Bind(*this, &UIDailyReward::onCompleteVideoFailed),
                           .delay = kVideoDelay,
                           .contentToolGrants = false,
                           .noVideo = VideoOffer::NoVideo::Dialog,
                           .silencesGame = true});
}

// Leaves the day unclaimed, so the next Show can offer it again.
void UIDailyReward::onCompleteVideoFailed() {
  Tell("Failed to receive daily reward");
  Hide({});
}

REGISTER_COMPONENT(UIDailyReward);
REGISTER_COMPONENT(UIDailyRewardHandler);
