#include "playtest/SampleScreens.h"

#include "framework/gui/GUIName.h"
#include "framework/localization/LocalizeManager.h"
#include "playtest/SongPopupSamples.h"

GUIParams SampleParameters(int screen) {
  switch (screen) {
    case GUIName::GUI_UIMainGameHandler: return {2};
    case GUIName::GUI_UIResultHandler: return {nullptr, 12};
    case GUIName::GUI_UITouchToContinue: return {nullptr, 128, 1};
    case GUIName::GUI_UIDialogPopupHandler: return {LocalizeManager::GetText("No_ads_available_right_now")};
    case GUIName::GUI_UISongOfferHandler: return SongOfferSample();
    case GUIName::GUI_UISongModeSelectionHandler: return ModeSelectionSample();
    default: return {};
  }
}

void CompleteSample(int screen) {
  if (screen == GUIName::GUI_UISongSuggestHandler) GiveSuggestionARanking();
}
