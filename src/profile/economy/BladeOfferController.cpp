/*
 * Chooses a blade to offer, notes it in the profile and carries the player's answer through to the
 * save. InitItem comes first: it fills currentShopData_ and cachedOfferID_, which both buttons
 * read. Either answer ends in Conclude, directly for a refusal and after the video for an
 * acceptance. The turn is kept in the profile, as nextBladeID and shouldOfferNextBlade, so that a
 * refused blade gives way to the next candidate.
 */
#include "profile/economy/BladeOfferController.h"

#include <algorithm>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/motion/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "framework/startup/GSystem.h"
#include "profile/economy/ShopItems.h"
#include "profile/economy/UIBladeOffer.h"
#include "services/analytics/GameAnalyticEvents.h"
#include "services/remoteconfig/RemoteConfigHandler.h"

using shop_items::Profile;

namespace {

constexpr int kVideosOfAnOfferedBlade = 2;
constexpr std::size_t kOfferIdLength = 8;
constexpr std::string_view kOfferIdAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsOverLimit(shop_items::Id blade) {
  return Profile().IsBladeShownOverLimit(RemoteConfigHandler::Instance()->configs().bladeOfferCount, blade);
}

// Replaces the part before the comma and keeps the one after it: at session 12, "9,3" becomes
// "12,3". A string that does not split in two is logged and left as it is.
void RestartSessionCount() {
  const auto parts = Strings::Split(Profile().sessionBladeID, ',');
  if (parts.size() != 2) return Log::Error("wrong string format for sessionBladeID");
  Profile().sessionBladeID = std::to_string(Profile().sessionCount) + "," + std::string(parts[1]);
}

}  // namespace

std::vector<ShopData> BladeOfferController::FindAvailableShopDataItems(std::vector<ShopData> rows) {
  std::erase_if(rows, [](const ShopData& row) {
    const bool isOfferable = shop_items::IsBlade(row) && row.UnlocksBy(ShopUnlockType::Ads) &&
                             row.Amount == kVideosOfAnOfferedBlade;
    return !isOfferable || Profile().IsShopItemUnlocked(row.Id) || IsOverLimit(row.Id);
  });
  return rows;
}

std::optional<BladeOfferController::Choice> BladeOfferController::FindShopItemToShow() {
  const std::vector<ShopData> candidates = FindAvailableShopDataItems(shop_items::InDisplayOrder());
  if (candidates.empty()) return std::nullopt;

  // Without a remembered blade, or when that blade is no longer a candidate, for instance because
  // it has been unlocked, the first candidate is offered.
  std::size_t position = 0;
  if (Profile().shouldOfferNextBlade) {
    // A remembered blade that has reached its limit ends the search: no other candidate takes its
    // place.
    if (IsOverLimit(Profile().nextBladeID)) return std::nullopt;
    const auto remembered = std::ranges::find(candidates, Profile().nextBladeID, &ShopData::Id);
    if (remembered != candidates.end()) position = remembered - candidates.begin();
  }
  if (candidates[position].FileName.empty()) return std::nullopt;
  // The remainder wraps the turn: of three candidates, position 2 is followed by position 0, and a
  // lone candidate is followed by itself.
  return Choice{candidates[position], candidates[(position + 1) % candidates.size()].Id};
}

std::string BladeOfferController::WeakRandomID() {
  std::mt19937_64 generator(Time::UtcNow().time_since_epoch().count());
  std::uniform_int_distribution<std::size_t> position(0, kOfferIdAlphabet.size() - 1);
  std::string id(kOfferIdLength, ' ');
  for (char& character : id) character = kOfferIdAlphabet[position(generator)];
  return id;
}

void BladeOfferController::InitItem() {
  // One id for the showing and for the answer, so that their analytics events can be matched.
  cachedOfferID_ = WeakRandomID();
  const auto choice = FindShopItemToShow();
  Object().SetActive(choice.has_value());
  if (!choice) return;

  const ShopData& blade = currentShopData_.emplace(choice->blade);
  Profile().nextBladeID = choice->nextBladeID;
  RestartSessionCount();
  shop_items::ShowIcon(*weaponSprite, blade);
  Profile().bladeIDAlreadyShown.push_back(blade.Id);
  GameAnalyticEvents::LogBladeOffer(cachedOfferID_, Profile().currentWeapon, Profile().curSessionData->songID,
                                    blade.Id);
  animation->Play(kShowClip);
}

void BladeOfferController::ButtonWatchAd_OnClick() {
  if (!currentShopData_) return;
  // The blade and the id are copied, because the members may be emptied or hold another offer by
  // the time the video ends.
  const auto grant =
      Bind(*this, [this, blade = *currentShopData_, id = cachedOfferID_] { OnCompleteVideoAds(blade, id); });
  // Cleared at the tap and not at the reward, so that after a failed video too the next search
  // starts from the first candidate, unless a refusal sets it again.
  Profile().shouldOfferNextBlade = false;
  waitForAdShowCoroutine_.Start(*this, {.onWatched = grant, .onFailed = shop_items::ReportFailedVideo});
}

void BladeOfferController::OnCompleteVideoAds(const ShopData& blade, const std::string& offerID) {
  VideoWait::CountWatchedVideo();
  Profile().AddShopItemToOwned(blade.Id);
  shop_items::Equip(blade);
  Conclude(blade, offerID, "get_blade");
}

void BladeOfferController::ButtonMissIt_Onclick() {
  if (!currentShopData_) return;
  waitForAdShowCoroutine_.Stop();
  Profile().shouldOfferNextBlade = true;
  Conclude(*currentShopData_, cachedOfferID_, "cancel");
}

void BladeOfferController::Conclude(const ShopData& blade, const std::string& offerID, const char* action) {
  GameAnalyticEvents::LogBladeOfferAction(offerID, Profile().currentWeapon, Profile().curSessionData->songID,
                                          blade.Id, action);
  shop_items::StartBladeSessions(Profile().currentWeapon);
  GSystem::instance()->SaveUserData();
  // The exchange empties the offer even when the component is not live, so that later taps return
  // early. Only the call that found an offer there starts the hiding.
  if (std::exchange(currentShopData_, std::nullopt) && IsLive()) StartRoutine(DelayHide());
}

Routine BladeOfferController::DelayHide() {
  animation->Play(kHideClip);
  // Leaves the hide clip its time before the offer's window is hidden.
  co_await Seconds(kHideSeconds);
  _uiBladeOffer->Hide({});
}

REGISTER_COMPONENT(BladeOfferController);
