/*
 * Registers the game's screens with one manager. Each entry pairs a handler type with its number,
 * a name, a builder for the widgets and a look, and ScreenRegistry turns these into a handler that
 * can build the screen when needed. The look's order decides which canvas lies on top, and the
 * groups take rising bands of orders: play, menus, pages, popups, notices. Unless an entry says
 * otherwise, a screen fades in and out, takes the back key and is only disabled when hidden.
 */
#include "scenes/screens/Screens.h"

#include "framework/devtools/UICheat.h"
#include "profile/economy/UIBladeOffer.h"
#include "profile/economy/UIDailyReward.h"
#include "profile/economy/UIIAP.h"
#include "profile/economy/UIShop.h"
#include "profile/economy/UIShopAP.h"
#include "profile/social/UILeaderboard.h"
#include "profile/social/UILoginConflict.h"
#include "scenes/developer/CheatScreen.h"
#include "scenes/screens/NoticeScreens.h"
#include "scenes/screens/ScreenRegistry.h"
#include "scenes/screens/discovery/DiscoveryScreens.h"
#include "scenes/screens/menu/Bars.h"
#include "scenes/screens/menu/MenuScreen.h"
#include "scenes/screens/offers/SongPopups.h"
#include "scenes/screens/play/PlayScreens.h"
#include "scenes/screens/play/ReviveScreens.h"
#include "scenes/screens/shop/ShopScreens.h"
#include "scenes/screens/social/SocialScreens.h"
#include "screens/core/UIContinue.h"
#include "screens/core/UIContinue_NewStarCondition.h"
#include "screens/core/UIDialogPopup.h"
#include "screens/core/UIForceUpdate.h"
#include "screens/core/UILoading.h"
#include "screens/core/UILoadingOverlay.h"
#include "screens/core/UIMainGame.h"
#include "screens/core/UINoAds.h"
#include "screens/core/UIPause.h"
#include "screens/core/UIQuitGame.h"
#include "screens/core/UIRating.h"
#include "screens/core/UIResult.h"
#include "screens/core/UIResult_NewStarCondition.h"
#include "screens/core/UISettings.h"
#include "screens/core/UIToast.h"
#include "screens/core/UITouchToContinue.h"
#include "screens/discovery/UICategory.h"
#include "screens/discovery/UIDiscovery.h"
#include "screens/views/UIMainMenu.h"
#include "screens/views/UISongModeSelection.h"
#include "screens/views/UISongOffer.h"
#include "screens/views/UISongSuggest.h"
#include "screens/views/UITopBottom.h"

namespace {

// Orders 10 to 19.
void AddPlayScreens(ScreenRegistry& screens) {
  screens.Add<UIMainGameHandler>(GUIName::GUI_UIMainGameHandler, {"UIMainGame", BuildInGameScreen},
                                 {.order = 10});
  // The prompt lies over the game screen at 10, and the pause screen at 12 lies over both.
  screens.Add<UITouchToContinueHandler>(GUIName::GUI_UITouchToContinue,
                                        {"UITouchToContinue", BuildContinueScreen}, {.order = 11});
  screens.Add<UIPauseHandler>(GUIName::GUI_UIPauseHandler, {"UIPause", BuildPauseScreen}, {.order = 12});
  screens.Add<UIResultHandler>(GUIName::GUI_UIResultHandler, {"UIResult", BuildResultScreen}, {.order = 13});
  screens.Add<UIResult_NewStarConditionHandler>(GUIName::GUI_UIResult_NewStarConditionHandler,
                                                {"UIResult_NewStarCondition", BuildStarResultScreen},
                                                {.order = 14});
}

// Orders 20 to 39.
void AddMenus(ScreenRegistry& screens) {
  screens.Add<UIMainMenuHandler>(GUIName::GUI_UIMainMenuHandler, {"UIMainMenu", BuildMainMenu},
                                 {.order = 20});
  // At 30 the bar lies above the main menu at 20, the discovery screen at 24 and the category
  // screen at 26, so it can stay visible on all three. It leaves the back key to them.
  screens.Add<UITopBottomHandler>(GUIName::GUI_UITopBottomHandler, {"UITopBottom", BuildBottomBar},
                                  {.order = 30, .takesBackKey = false});
  // Made anew after each run, so that its shelves take in what was played.
  screens.Add<UIDiscoveryHandler>(
      GUIName::GUI_UIDiscoveryHandler, {"UIDiscovery", BuildDiscoveryScreen},
      {.order = 24, .motion = ScreenMotion::None, .hideAction = GUIHideAction::Destroy});
  // Without a number the handler is appended to the list and found by its type. The order lies
  // between discovery at 24, which this screen covers, and the bar at 30, for which its page
  // leaves room at the bottom.
  screens.Add<UICategoryHandler>(ScreenRegistry::kNoNumber, {"UICategory", BuildCategoryScreen},
                                 {.order = 26});
}

// Orders 40 to 59.
void AddPages(ScreenRegistry& screens) {
  // Pages start above 40, so unlike the category screen they cover the bottom bar at 30 as well.
  screens.Add<UILeaderboardHandler>(GUIName::GUI_UILeaderboardHandler,
                                    {"UILeaderboard", BuildLeaderboardScreen}, {.order = 55});
  screens.Add<UISettingsHandler>(GUIName::GUI_UISettingsHandler, {"UISettings", BuildSettingsScreen},
                                 {.order = 56});
  screens.Add<UICheatHandler>(GUIName::GUI_UICheatHandler, {"UICheat", BuildCheatScreen}, {.order = 59});
  screens.Add<UIShopHandler>(GUIName::GUI_UIShopHandler, {"UIShop", BuildShopScreen}, {.order = 46});
  screens.Add<UIShopAPHandler>(GUIName::GUI_UIShopAPHandler, {"UIShopAP", BuildLoadoutScreen}, {.order = 47});
}

// Orders 60 to 79.
void AddPopups(ScreenRegistry& screens) {
  screens.Add<UISongOfferHandler>(GUIName::GUI_UISongOfferHandler, {"UISongOffer", BuildSongOffer},
                                  {.order = 67});
  screens.Add<UISongSuggestHandler>(GUIName::GUI_UISongSuggestHandler, {"UISongSuggest", BuildSongSuggestion},
                                    {.order = 68});
  screens.Add<UISongModeSelectionHandler>(GUIName::GUI_UISongModeSelectionHandler,
                                          {"UISongModeSelection", BuildModeSelection}, {.order = 69});
  screens.Add<UIRatingHandler>(GUIName::GUI_UIRatingHandler, {"UIRating", BuildRatingScreen}, {.order = 75});
  screens.Add<UIQuitGameHandler>(GUIName::GUI_UIQuitGameHandler, {"UIQuitGame", BuildQuitScreen},
                                 {.order = 76});
  screens.Add<UILoginConflictHandler>(GUIName::GUI_UILoginConflictHandler,
                                      {"UILoginConflict", BuildLoginConflictScreen}, {.order = 77});
  // The highest popup: at 79 it covers every menu, page and other popup, and only the notices from
  // 80 on can lie above it.
  screens.Add<UIForceUpdateHandler>(GUIName::GUI_UIForceUpdateHandler,
                                    {"UIForceUpdate", BuildForceUpdateScreen}, {.order = 79});
  // At 66 it covers both shop screens, the daily reward at 64 and the blade offer at 65, but not
  // the song popups from 67 on.
  screens.Add<UIIAPHandler>(GUIName::GUI_UIIAPHandler, {"UIIAP", BuildFreeDiamondsScreen}, {.order = 66});
  screens.Add<UIDailyRewardHandler>(GUIName::GUI_UIDailyRewardHandler,
                                    {"UIDailyReward", BuildDailyRewardScreen}, {.order = 64});
  screens.Add<UIBladeOfferHandler>(GUIName::GUI_UIBladeOfferHandler, {"UIBladeOffer", BuildBladeOfferScreen},
                                   {.order = 65});
  screens.Add<UIContinueHandler>(GUIName::GUI_UIContinueHandler, {"UIContinue", BuildReviveScreen},
                                 {.order = 72});
  screens.Add<UIContinue_NewStarConditionHandler>(GUIName::GUI_UIContinue_NewStarConditionHandler,
                                                  {"UIContinue_NewStarCondition", BuildStarReviveScreen},
                                                  {.order = 73});
}

// Orders from 80.
void AddNotices(ScreenRegistry& screens) {
  // Appears at full strength at once, so nothing behind it shows through while it comes up, then
  // fades out in 0.1 seconds. Its order covers everything up to the popups.
  screens.Add<UILoadingHandler>(GUIName::GUI_UILoadingHandler, {"UILoading", BuildLoadingScreen},
                                {.order = 80, .motion = ScreenMotion::FadeOutOnly});
  // Without motion the registry sets no clips. Hiding destroys the overlay, so the next showing
  // builds it again.
  screens.Add<UILoadingOverlayHandler>(
      GUIName::GUI_UILoadingOverlayHandler, {"UILoadingOverlay", BuildBusyOverlay},
      {.order = 82, .motion = ScreenMotion::None, .hideAction = GUIHideAction::Destroy});
  // Lies above the busy overlay at 82, so the notice can be read and closed even while that is
  // shown.
  screens.Add<UINoAdsHandler>(GUIName::GUI_UINoAdsHandler, {"UINoAds", BuildNoVideoNotice}, {.order = 88});
  screens.Add<UIDialogPopupHandler>(GUIName::GUI_UIDialogPopupHandler, {"UIDialogPopup", BuildDialog},
                                    {.order = 90});
  // The toast lies above every other screen here, yet holds nothing up: the back key goes on to
  // the screen below, and its pill lets touches through.
  screens.Add<UIToastHandler>(GUIName::GUI_UIToastHandler, {"UIToast", BuildToast},
                              {.order = 95, .takesBackKey = false});
}

}  // namespace

void BuildScreens(Scene& scene) {
  scene.AddObject("GUIRoot");
  // The registry lives only for this call and holds a reference; the manager stays on as a
  // component of its object, with the handlers' objects as children.
  ScreenRegistry screens(scene.AddObject("GUIManager").Add<GUIManager>());
  // As far as the handler list goes, these five calls may change places: numbered handlers go to
  // fixed slots, and just one is appended.
  AddPlayScreens(screens);
  AddMenus(screens);
  AddPages(screens);
  AddPopups(screens);
  AddNotices(screens);
}
