// The shop of blades and skins, which also tells what a blade's skill does.
#pragma once

#include "profile/economy/ShopScreen.h"

class UIShop : public ShopScreen {
 public:
  Ref<SceneObject> go_bg, weaponScrollView, skinScrollView;
  /// Has a label below it.
  Ref<SceneObject> skillDesc;

  bool Show(const GUIParams& parameters) override;
  void Hide(const GUIParams& parameters) override;
  void RefreshUI() override;
  void OnFrame() override;

 private:
  bool Lists(const ShopData& row) const override;
  void ShowList(int tab) override;
  void CheckEquipped() override;
  void SetSkillDesc();
  SceneObject& Controls() const;

  /// Seconds on screen.
  float timeLog_ = 0;
  std::string placeLog_;
};

using UIShopHandler = HandlerOf<UIShop>;
