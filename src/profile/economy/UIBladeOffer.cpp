/*
 * Decides when the blade offer is due and shows or hides its controller accordingly. Either of two
 * conditions is enough: the same blade kept over several sessions, or enough time since the last
 * stamp in the profile. HasOffer only looks, whereas Show uses up the time condition by setting a
 * new stamp.
 */
#include "profile/economy/UIBladeOffer.h"

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/utils/Numbers.h"
#include "profile/economy/BladeOfferController.h"
#include "profile/economy/ShopItems.h"
#include "profile/records/UserData.h"

using shop_items::Profile;

namespace {

constexpr int kMostSessionsWithoutOffer = 2;
constexpr int kSecondsBetweenOffers = 86401;

std::int64_t LocalSeconds() {
  return std::chrono::floor<std::chrono::seconds>(Time::LocalNow().time_since_epoch()).count();
}

// A stamp of 1000 makes the answer true from 87401 on. The clamped time is widened before the
// subtraction, so the difference can't overflow.
bool HasDayPassed() {
  return std::int64_t(ClampToInt(LocalSeconds())) - Profile().timeStampForBladeOffer >= kSecondsBetweenOffers;
}

bool ReadsChinese() {
  const std::string& language = Profile().language;
  return language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional";
}

}  // namespace

bool UIBladeOffer::HasOffer() {
  return (CalculateFirstCondition() || HasDayPassed()) && BladeOfferController::FindShopItemToShow();
}

// With "7,3" stored, session 9 is still too early (9 - 7 = 2) and session 10 qualifies, provided
// blade 3 is equipped. Text without two parts or without a readable session number gives false.
bool UIBladeOffer::CalculateFirstCondition() {
  const auto parts = Strings::Split(Profile().sessionBladeID, ',');
  if (parts.size() < 2) return false;
  const auto since = ParseInt(parts[0]);
  return since && std::int64_t(Profile().sessionCount) - *since > kMostSessionsWithoutOffer &&
         ParseInt64(parts[1]) == Profile().currentWeapon;
}

bool UIBladeOffer::CalculateSecondCondition() {
  if (!HasDayPassed()) return false;
  Profile().timeStampForBladeOffer = ClampToInt(LocalSeconds());
  return true;
}

bool UIBladeOffer::Show(const GUIParams& parameters) {
  // Both are evaluated before the test. Inside the || a kept blade would skip the second call, and
  // the stamp would stay old and make another offer due at once.
  const bool keptBlade = CalculateFirstCondition();
  const bool dayPassed = CalculateSecondCondition();
  if (keptBlade || dayPassed) {
    bladeOfferController->InitItem();
  } else {
    bladeOfferController->Object().SetActive(false);
  }
  image_luckyreward->sprite = ReadsChinese() ? spr_luckyreward_CN : spr_luckyreward;
  image_luckyreward->Box().SetSize(image_luckyreward->sprite.Size());
  return GUIBase::Show(parameters);
}

void UIBladeOffer::OnBackKeyAndroid() {
  if (bladeOfferController->IsLive()) {
    bladeOfferController->ButtonMissIt_Onclick();
  } else {
    Hide({});
  }
}

REGISTER_COMPONENT(UIBladeOffer);
REGISTER_COMPONENT(UIBladeOfferHandler);
