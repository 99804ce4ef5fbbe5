/*
 * Ties the bar to the level manager's signals: it is shown after the first loading and on each
 * return home, and hidden with the menu screens when a level starts. HideMenus uses no instance,
 * so other code can call it too.
 */
#include "app/wiring/MenuFrame.h"

#include "framework/GUI.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/play/Gameplay.h"
#include "screens/views/tm_UIViewManager.h"

namespace {

constexpr int kBar = GUIName::GUI_UITopBottomHandler;

void ShowBar() { GUIManager::instance()->ShowGUI(kBar); }

}  // namespace

// The level manager and its gameplay must exist before this component is created.
void MenuFrame::OnCreate() {
  LevelManager& levels = *LevelManager::Instance();
  levels.onFirstLoadingDone.Connect(*this, ShowBar);
  levels.onBackToHome.Connect(*this, ShowBar);
  levels.gameplay->onLevelStarted.Connect(*this, [](const LevelAsset&) { HideMenus(); });
}

void MenuFrame::HideMenus() {
  GUIManager& screens = *GUIManager::instance();
  // Through its view and first, so that it reports the time on a screen that is still on.
  if (auto* bar = screens.GetGUI<GUIBase>(kBar); bar && !bar->selfHide) bar->Hide({});
  screens.HideGUI(GUIName::GUI_UIDiscoveryHandler);
  screens.HideGUI(GUIName::GUI_UIMainMenuHandler);
  // The view is reset after the menu was hidden, and a menu that is not found is skipped.
  if (const auto* menu = screens.GetGUI<GUIBase>(GUIName::GUI_UIMainMenuHandler)) {
    menu->Object().Get<tm_UIViewManager>()->SwitchView(tm_UIViewManager::ViewName::MainMenu);
  }
}

REGISTER_COMPONENT(MenuFrame);
