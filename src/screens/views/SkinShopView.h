// The view in which animals are browsed, chosen and bought.
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "screens/views/PackView.h"
#include "screens/views/SelectOrBuy.h"

class tm_UICharacterViewController;
class tm_UIScrollRectSnapper;
class tm_UIToastAnimator;

class SkinShopView : public PackView, public SelectOrBuy {
 public:
  Ref<Label> m_bioField;
  Template m_skinPrefab;
  Ref<SceneObject> m_shopListHolder;
  Ref<tm_UIScrollRectSnapper> m_scroller;
  Ref<tm_UIToastAnimator> m_notEnoughCoinToast;

  void OnEnter() { StartRoutine(SnapToCurrent()); }
  /// An animal that the player owns becomes the current one at once.
  void Highlight(const ThemePack& pack);
  void SetSelectedItem(const ThemePack& pack);
  void OnButton_Buy();
  void OnButton_Select() { m_viewManager->SwitchView(ViewName::MainMenu); }
  void OnButton_Back();
  void OnThemeChanged(const ThemePack& pack) override;

  void OnCreate() override;

 private:
  Routine SnapToCurrent();
  tm_UICharacterViewController* CellOf(const ThemePack& pack) const;

  /// The highlighted pack, and the one that was current on entry.
  const ThemePack* m_currentTheme = nullptr;
  const ThemePack* m_lastSelectedTheme = nullptr;
  std::vector<Ref<tm_UICharacterViewController>> m_packCollection;
};
