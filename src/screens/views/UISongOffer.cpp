/*
 * Picks songs that wait for a video, shows them on one card or three, and unlocks them when the
 * video has been watched. ChooseSongs stores the ids at the opening, and OnCompleteVideoAds reads
 * them after the wait that OnClick_Unlock starts. Refusal, success and failure all end in Hide,
 * which also stops the wait.
 */
#include "screens/views/UISongOffer.h"

#include "framework/startup/GSystem.h"
#include "screens/core/UIDialogPopup.h"
#include "services/abtest/ABTestManagerBase.h"
#include "services/analytics/GameAnalyticEvents.h"

using namespace RUverevave::ABTest;

namespace {
constexpr float kVideoDelay = 0.01f;
}

std::size_t UISongOffer::SongsPerOffer() {
  switch (ABTestManagerBase::Instance()->GetABTestOption(ABTestName::ABTEST_SONG_OFFER)) {
    case ABTestOption::ABTEST_SONG_OFFER::ONE_SONG: return 1;
    case ABTestOption::ABTEST_SONG_OFFER::THREE_SONG: return 3;
    default: return 0;
  }
}

bool UISongOffer::Show(const GUIParams& parameters) {
  const bool staysOpen = ChooseSongs();
  // Marked and saved before the outcome is acted on, so an offer that closes at once for lack of
  // songs also counts as shown.
  GSystem::instance()->userData->alreadyShownSongOffer = true;
  GSystem::instance()->SaveUserData();
  GameAnalyticEvents::LogSongOfferOpen();
  if (staysOpen) return GUIBase::Show(parameters);
  Hide({});
  return false;
}

bool UISongOffer::ChooseSongs() {
  const std::size_t count = SongsPerOffer();
  // With no offer for this player, the cards and the stored ids stay as they were.
  if (count == 0) return true;
  OneSongOffer->SetActive(count == 1);
  ThreeSongOffer->SetActive(count != 1);
  const SongList songs = SongsWaitingForVideo(count);
  if (count == 1) {
    // Leaves singleSongID untouched, so the id of an earlier opening survives.
    if (songs.empty()) return false;
    singleSongID = songs.front()->ID;
    singleCard.Show(*songs.front());
    return true;
  }
  songIDs.clear();
  for (const SongRecord& song : songs) {
    // The number of ids stored so far is also the index of the next card, so there must be no more
    // songs than cards.
    threeCards[songIDs.size()].Show(*song);
    songIDs.push_back(song->ID);
  }
  // Three or nothing: with two songs waiting, two cards are filled but the result is false and the
  // offer closes.
  return songIDs.size() == count;
}

void UISongOffer::Hide(const GUIParams& parameters) {
  videoWait_.Stop();
  GSystem::instance()->SaveUserData();
  GUIBase::Hide(parameters);
}

void UISongOffer::OnClick_Unlock() {
  GameAnalyticEvents::LogSongOfferClick();
  videoWait_.Start(*this, {.onWatched = Bind(*this, &UISongOffer::OnCompleteVideoAds),
                           .onFailed = Bind(*this, &UISongOffer::onCompleteVideoFailed),
                           .delay = kVideoDelay,
                           .contentToolGrants = false});
}

void UISongOffer::OnClick_NoThank() {
  GameAnalyticEvents::LogSongOfferCancel();
  Hide({});
}

void UISongOffer::OnCompleteVideoAds() {
  UserData& profile = *GSystem::instance()->userData;
  const std::size_t count = SongsPerOffer();
  // The id is still kNoSong if no one-song opening has found a song yet.
  if (count == 1 && singleSongID != kNoSong) profile.UnlockSong(singleSongID);
  if (count == 3) {
    for (const std::int64_t id : songIDs) profile.UnlockSong(id);
  }
  UIDialogPopup::Tell("Unlock new songs successfully");
  Hide({});
}

void UISongOffer::onCompleteVideoFailed() {
  UIDialogPopup::Tell("Failed to unlock new songs");
  Hide({});
}

REGISTER_COMPONENT(UISongOffer);
REGISTER_COMPONENT(UISongOfferHandler);
