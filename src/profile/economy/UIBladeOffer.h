// The popup of the blade offer. It decides whether an offer is due; its controller makes the offer.
#pragma once

#include "engine/render/Sprite.h"
#include "framework/GUI.h"

class BladeOfferController;
class Image;

class UIBladeOffer : public GUIBase {
 public:
  /// Whether the popup would have an offer if it were shown now. Changes nothing.
  static bool HasOffer();
  /// The same blade has been equipped for more than two sessions.
  static bool CalculateFirstCondition();
  /// A day has passed since this last answered true.
  static bool CalculateSecondCondition();

  Ref<BladeOfferController> bladeOfferController;
  Ref<Image> image_luckyreward;
  Sprite spr_luckyreward, spr_luckyreward_CN;

  bool Show(const GUIParams& parameters) override;
  /// Declines the offer, if there is one.
  void OnBackKeyAndroid() override;
};

using UIBladeOfferHandler = HandlerOf<UIBladeOffer>;
