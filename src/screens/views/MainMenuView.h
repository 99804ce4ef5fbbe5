// The main menu's first view, with the start button.
#pragma once

#include "engine/core/Event.h"
#include "screens/views/PackView.h"

class MainMenuView : public PackView {
 public:
  Event<> sig_OnStartGame;

  void OnButton_Song() { m_viewManager->SwitchView(ViewName::SongView); }
  void OnButton_Skin() { m_viewManager->SwitchView(ViewName::SkinShopView); }
  /// A locked level does not start: the song view opens, where it can be bought.
  void OnButton_StartGame();
};
