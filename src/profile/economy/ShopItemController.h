// One item's cell in either shop: its icon, whether it is locked or equipped, and the touch that selects it.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "framework/MessageBus.h"
#include "profile/records/ShopCollection.h"

class Image;
class ShopScreen;
class Toggle;

class ShopItemController : public Component {
 public:
  Ref<Toggle> toggle;
  Ref<SceneObject> unlockStateBG, lockedStateBG, lockIcon, markEquipIcon, markNotEquipIcon, modelPlaceHolder;
  Ref<Image> png;
  Ref<ShopScreen> shop;
  /// For looks that depend on the row, such as a price tag.
  Event<const ShopData&> onRefreshed;

  void SetData(const ShopData& row);
  const std::optional<ShopData>& GetData() const { return data_; }
  /// Unless the message names an item, the cell is left selected only when it is equipped.
  void RefreshUI(const Quendral::Utils::Message& message = {});
  void SetLocked();
  void SetUnlocked();
  void CheckEquipped(const Quendral::Utils::Message& message = {});
  void Toggle_OnChanged(bool isOn);

 protected:
  virtual void SizeIcon();

 private:
  void ShowLock(bool locked);

  std::optional<ShopData> data_;
};

/// Its icon keeps the size that it was laid out with.
class ShopAPItemController : public ShopItemController {
  void SizeIcon() override {}
};
