// A search bar for the main menu. It searches nothing: the discovery screen does.
#pragma once

#include "engine/scene/Component.h"

class AnimationPlayer;
class Button;
class Label;
class TextField;
class UIMainMenu;

struct SearchControl : Component {
  bool isExplore = false, isOpenSearch = false, isSearching = false;
  Ref<UIMainMenu> mainmenu;
  Ref<TextField> inputField;
  Ref<Label> txt_noResultFound;
  Ref<AnimationPlayer> animSearchBar;
  Ref<Button> btn_search, btn_searchClose;

  void OnClick_Search() { isOpenSearch = !isOpenSearch; }
  void RefreshSearchInput() {}
  void OnEnd_Edit_Search() {}
};
