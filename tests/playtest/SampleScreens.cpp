/*
 * Makes up the parameters with which a screen can be opened outside its usual course. Show asks
 * for them by the screen's number before it opens the screen and calls CompleteSample afterwards.
 * Some cases also change the player's profile or A/B option, and nothing here puts that back.
 */
#include "playtest/SampleScreens.h"

#include "framework/GUI.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/StarConditionData.h"
#include "playtest/SongPopupSamples.h"
#include "profile/social/CloudRecords.h"

namespace {

ParseVumo::UserRawData SampleCloudCopy() {
  ParseVumo::UserRawData copy;
  copy.diamond = 1250;
  copy.currentMC = 6;
  copy.shopItemOwned = {0, 1, 6, 7};
  copy.listSongIDUnlocked = {4, 5, 6};
  copy.listSessionData = {{.songID = 1, .starCount = 3}, {.songID = 2, .starCount = 2}};
  return copy;
}

}  // namespace

GUIParams SampleParameters(int screen) {
  switch (screen) {
    case GUIName::GUI_UILoginConflictHandler: return {SampleCloudCopy()};
    case GUIName::GUI_UILeaderboardHandler: return {std::int64_t(-1)};
    case GUIName::GUI_UIMainGameHandler: return {2};
    case GUIName::GUI_UIResultHandler: return {nullptr, 12};
    case GUIName::GUI_UITouchToContinue: return {nullptr, 128, 1};
    case GUIName::GUI_UIDialogPopupHandler:
      return {LocalizeManager::GetText("str_no_ads_available", "No ads available right now.")};
    case GUIName::GUI_UISongOfferHandler: return SongOfferSample();
    case GUIName::GUI_UISongModeSelectionHandler: return ModeSelectionSample();
    case GUIName::GUI_UIBladeOfferHandler:
      GSystem::instance()->userData->timeStampForBladeOffer = 0;  // an offer is long due
      return {};
    case GUIName::GUI_UIContinueHandler: return {nullptr, 80};
    case GUIName::GUI_UIContinue_NewStarConditionHandler:
      // One condition is met at 60 of 60, one is under way at 112 of 150 and one has no progress
      // set, so that the screen has different states to show.
      return {
          nullptr, nullptr,
          std::vector<StarConditionData>{
              {.desc = "Catch {0} notes in a row", .ActualAmount = 60, .Progress = 60, .IsCompleted = true},
              {.desc = "Catch at least {0} notes", .ActualAmount = 150, .Progress = 112},
              {.desc = "Finish the song", .ActualAmount = 1}}};
    // Any other screen is opened without parameters, so a new one that reads some needs a case
    // above.
    default: return {};
  }
}

void CompleteSample(int screen) {
  // Has to come after the screen is opened, because the ranking is handed to its view.
  if (screen == GUIName::GUI_UISongSuggestHandler) GiveSuggestionARanking();
}
