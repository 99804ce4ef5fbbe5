/*
 * Shows the plain or the feedback form of the rating popup, as the remote config says. Show takes
 * the number of different songs played, and the Later path uses it to set when the next offer
 * comes: after the one at 3 songs it is 5, and after the one at 5 it is out of reach. A rating
 * goes to the store or to the feedback box by its star index.
 */
#include "screens/core/UIRating.h"

#include "engine/device/Host.h"
#include "engine/ui/TextField.h"
#include "framework/localization/LocalizeUnit.h"
#include "framework/startup/GSystem.h"
#include "screens/core/RatingStarGroup.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/GameAnalyticConstants.h"
#include "services/remoteconfig/RemoteConfigHandler.h"

namespace {

// In different songs played.
constexpr int kFirstOffer = 3, kLastOffer = 5, kNever = 9999;
// Star indexes start at 0, so one to three stars are low, while a fourth, or no click at all,
// leads to the store.
constexpr int kHighestLowStar = 2;
constexpr double kStoreDelaySeconds = 0.5;

UserData& Profile() { return *GSystem::instance()->userData; }

}  // namespace

bool UIRating::Show(const GUIParams& parameters) {
  // Taken once, so the button's text and the next offer rest on the same number.
  numberOfUniqueSongPlayed = int(Profile().listSongPlayed.size());
  LocalizeUnit::Localize(*txtLater, numberOfUniqueSongPlayed == kLastOffer ? "Cancel" : "Later");
  const bool withFeedback = RemoteConfigHandler::Instance()->configs().enable_rating_with_feedback;
  ratingWithResponeGroup->SetActive(withFeedback);
  normalRatingGroup->SetActive(!withFeedback);
  responeGroup->SetActive(false);
  return GUIBase::Show(parameters);
}

void UIRating::ClickRateUsWithResponeBtn() {
  if (ratingStarGroup->currentStarNum > kHighestLowStar) return ClickRateUsBtn();
  // Saved before any feedback is written, so it holds even if the player closes the box without
  // sending.
  Profile().isNeverShowRating = true;
  GSystem::instance()->SaveUserData();
  responeGroup->SetActive(true);
}

void UIRating::SendUserRespone() {
  using C = GameAnalyticConstants;
  AnalyticService::Send(C::EVENT_USER_RATING,
                        {{C::KEY_USER_RATING_NUMBER, ratingStarGroup->currentStarNum},
                         {C::KEY_USER_RATING_RESPONE, feedbackText->Text()}},
                        ANALYTIC_MODULE::CLOUD);
  // Closes the popup the same way as Later, which also moves the next offer on.
  ClickLaterBtn();
}

void UIRating::ClickLaterBtn() {
  CalNumberOfSongPlayedShowPopupRating();
  Hide({});
}

void UIRating::CalNumberOfSongPlayedShowPopupRating() const {
  // Other counts, such as 4, leave the stored number as it is.
  if (numberOfUniqueSongPlayed == kFirstOffer) Profile().numberOfPlayToShowRating = kLastOffer;
  if (numberOfUniqueSongPlayed == kLastOffer) Profile().numberOfPlayToShowRating = kNever;
  GSystem::instance()->SaveUserData();
}

Routine UIRating::OpenAppStoreLinkAndClosePopup() {
  co_await Seconds(kStoreDelaySeconds);
  Host::OpenLink(playStoreLink);
  Profile().numberOfPlayToShowRating = kNever;
  Hide({});
}

REGISTER_COMPONENT(UIRating);
REGISTER_COMPONENT(UIRatingHandler);
