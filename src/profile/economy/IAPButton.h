// Keeps a label equal to the diamond balance, and counts it up when diamonds are added with animation.
#pragma once

#include "engine/scene/Component.h"

class Label;

class IAPButton : public Component {
 public:
  explicit IAPButton(Label& label);

  Ref<Label> diamond;
  /// The number shown while counting up.
  int virtualDiamondText = 0;
  bool isAnimating = false;

  void OnDiamondChange();
  void OnDiamondChangeWithAnimation(int diamondBonus);
  Routine PlayEffectPlusDiamond(float timeWait, int diamondBonus);

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  void StopCounting();
};
