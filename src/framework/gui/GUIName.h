// The screen numbers. 9 is not used, and 11 has no screen.
#pragma once

// Each number is a position in GUIManagerBase::listHandler, which GetHandler indexes directly:
// GUI_UIRatingHandler is 10 and fetches listHandler[10]. Changing a number without moving its
// handler in the list makes ShowGUI and HideGUI reach a different screen. The unused 9 still takes
// up a position, since closing that gap in the list would shift the handlers after it.
struct GUIName {
  static constexpr int GUI_UIMainGameHandler = 0;
  static constexpr int GUI_UIMainMenuHandler = 1;
  static constexpr int GUI_UIResultHandler = 2;
  static constexpr int GUI_UILoadingHandler = 3;
  static constexpr int GUI_UIIAPHandler = 4;
  static constexpr int GUI_UIContinueHandler = 5;
  static constexpr int GUI_UIDialogPopupHandler = 6;
  static constexpr int GUI_UISongModeSelectionHandler = 7;
  static constexpr int GUI_UIPauseHandler = 8;
  static constexpr int GUI_UIRatingHandler = 10;
  static constexpr int GUI_UICatalogueHandler = 11;
  static constexpr int GUI_UILoadingOverlayHandler = 12;
  static constexpr int GUI_UICheatHandler = 13;
  static constexpr int GUI_UIShopHandler = 14;
  static constexpr int GUI_UISettingsHandler = 15;
  static constexpr int GUI_UIBladeOfferHandler = 16;
  static constexpr int GUI_UILoginConflictHandler = 17;
  static constexpr int GUI_UILeaderboardHandler = 18;
  static constexpr int GUI_UIShopAPHandler = 19;
  static constexpr int GUI_UISongOfferHandler = 20;
  static constexpr int GUI_UIDailyRewardHandler = 21;
  static constexpr int GUI_UINoAdsHandler = 22;
  static constexpr int GUI_UISongSuggestHandler = 23;
  static constexpr int GUI_UITopBottomHandler = 24;
  static constexpr int GUI_UIDiscoveryHandler = 25;
  static constexpr int GUI_UIForceUpdateHandler = 26;
  static constexpr int GUI_UIResult_NewStarConditionHandler = 27;
  static constexpr int GUI_UIContinue_NewStarConditionHandler = 28;
  static constexpr int GUI_UIQuitGameHandler = 29;
  static constexpr int GUI_UIToastHandler = 30;
  static constexpr int GUI_UITouchToContinue = 31;

  // One more than the highest number, not the count of names, which is 31 because 9 is skipped. A
  // screen added as 32 raises this to 33.
  static constexpr int kCount = 32;
};
