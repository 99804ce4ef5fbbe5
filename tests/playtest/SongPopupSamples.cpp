/*
 * Brings about the state in which three song popups have something to show. Two of the functions
 * are for use before the screen opens and may change the player's option or profile; the third
 * fills a view that is already there.
 */
#include "playtest/SongPopupSamples.h"

#include "framework/GUI.h"
#include "framework/startup/GSystem.h"
#include "screens/views/UISongOffer.h"
#include "screens/views/UISongSuggest.h"
#include "support/game/ABTests.h"

using namespace RUverevave::ABTest;

GUIParams SongOfferSample() {
  if (UISongOffer::SongsPerOffer() == 0) {
    PutPlayerInABTest(ABTestName::ABTEST_SONG_OFFER, ABTestOption::ABTEST_SONG_OFFER::THREE_SONG);
  }
  return {};
}

GUIParams ModeSelectionSample() {
  const SessionData record{
      .songID = 0, .pointEasy = 1280, .pointNormal = 460, .starCountEasy = 3, .starCountNormal = 1};
  UserData& profile = *GSystem::instance()->userData;
  // An existing record is kept, and repeated calls add no second one.
  if (!profile.FindSessionData(record.songID))
    profile.listSessionData.push_back(std::make_shared<SessionData>(record));
  return {nullptr, record.songID};
}

void GiveSuggestionARanking() {
  auto& view = *GUIManager::instance()->GetGUI<UISongSuggest>(GUIName::GUI_UISongSuggestHandler);
  if (view.nextAdSong) view.ShowRanking({{.facebook_name = "Marguerite", .rank = 7}, {.rank = 8}});
}
