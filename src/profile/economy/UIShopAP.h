// The shop that is visited before play: the same items, and the choice of normal or endless play.
#pragma once

#include "profile/economy/ShopScreen.h"

class UIShopAP : public ShopScreen {
 public:
  static constexpr const char* kCameraClip = "Camera_Prepare ShopAP";

  Ref<SceneObject> btnNormal_On, btnNormal_Off, btnEndless_On, btnEndless_Off;

  bool Show(const GUIParams& parameters) override;
  void Hide(const GUIParams& parameters) override;
  void ButtonNormal() { ChooseMode(true); }
  void ButtonEndless() { ChooseMode(false); }
  void CheckStatusModeSelection();
  void OnMouseDown_Play() { Hide({}); }

  void OnEnable() override { CheckStatusModeSelection(); }

 private:
  void ChooseMode(bool normal);
};

using UIShopAPHandler = HandlerOf<UIShopAP>;
