// Shows the equipped or previewed blade in both hands: the holders' children, each named after a shop item.
#pragma once

#include "framework/MessageBus.h"

struct ShopData;

class MCWeaponChanger : public Component {
 public:
  /// Sent to this object's animation player when a blade is picked.
  static constexpr const char* kPickedTrigger = "idle";

  Ref<SceneObject> weaponPlaceholder_L, weaponPlaceholder_R;

  /// Without an item in the message, the equipped blade.
  void SetWeaponSkin(const Quendral::Utils::Message& message = {});
  void SetWeapon_L(const ShopData& item);
  void SetWeapon_R(const ShopData& item);

  void OnCreate() override;
};
