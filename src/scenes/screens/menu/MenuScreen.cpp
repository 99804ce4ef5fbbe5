/*
 * Assembles the main menu's three views as full-size pages under one root and enters each in the
 * switcher's list by its name. The menu component and the switcher are made first, because the
 * builders of the views connect to both.
 */
#include "scenes/screens/menu/MenuScreen.h"

#include "engine/ui/UiRect.h"
#include "scenes/screens/menu/FingerTrail.h"
#include "screens/discovery/SearchControl.h"
#include "screens/views/UIMainMenu.h"
#include "screens/views/tm_UIView.h"
#include "screens/views/tm_UIViewManager.h"

void BuildMainMenu(SceneObject& root) {
  using enum tm_UIViewManager::ViewName;
  auto& menu = root.Add<UIMainMenu>();
  // Searching is the discovery screen's: the menu's search bar has nothing to show.
  root.Add<SearchControl>().mainmenu = menu;
  auto& switcher = root.Add<tm_UIViewManager>();
  const auto page = [&](tm_UIViewManager::ViewName name, const char* objectName) -> tm_UIView& {
    auto& view = AddRect(root, objectName).Stretch().Object().Add<tm_UIView>();
    switcher.m_ViewList.pairs.push_back({name, view});
    return view;
  };

  tm_UIView& home = page(MainMenu, "MainMenuView");
  // Home has to be built first: its back key answer must be connected ahead of those of the other
  // views.
  BuildHomeView(home, menu, switcher);
  // Added to the finished home page, the trail lies above its widgets and is shown with that view
  // alone.
  BuildFingerTrail(home.Object());
  BuildSongView(page(SongView, "SongView"), menu, switcher);
  BuildAnimalView(page(SkinShopView, "SkinShopView"), menu, switcher);
}
