// What the two shops share: the cells, the selection, and equipping, buying and unlocking by videos.
#pragma once

#include <optional>

#include "engine/scene/Template.h"
#include "framework/GUI.h"
#include "profile/records/ShopCollection.h"
#include "services/ads/VideoWait.h"

class Button;
class ShopItemController;
class Toggle;

class ShopScreen : public GUIBase {
 public:
  static constexpr int kBladeTab = 0, kSkinTab = 1;

  /// Each has a toggle group.
  Ref<SceneObject> weaponContent, skinContent;
  Template cellTemplate;
  Ref<Toggle> weaponToggle, mcToggle;
  Ref<Button> btnEquip, btnBuy, btnWatchAd;
  Ref<SceneObject> dailyReward, mcImage, fakeShadow;

  const std::optional<ShopData>& SelectedShopItemData() const { return selectedShopItemData; }
  void SetSelectedShopItemData(std::optional<ShopData> item);
  void OnCellSelected(const ShopData& item);
  virtual void RefreshUI();
  void OnTabChanged(int index);

  void ButtonEquip_OnClick();
  void ButtonBuy_OnClick();
  void ButtonWatchAd_OnClick();
  /// One video has been watched for that item, whatever is selected by now.
  void OnCompleteVideoAds(const ShopData& item);
  void CloseShop();

  void OnCreate() override;
  void OnBackKeyAndroid() override { Hide({}); }

 protected:
  /// Reports the visit, announces it with that message and readies the cells and the controls.
  void Open(int messageType);
  void AnnounceClosing(int messageType);
  virtual bool Lists(const ShopData& /*row*/) const { return true; }
  virtual void ShowList(int /*tab*/) {}
  virtual void CheckEquipped();
  /// After a purchase or the last video has made the selection the player's, and it has been equipped.
  virtual void OnItemUnlocked() {}
  std::optional<ShopData> EquippedItem(int tab) const;
  static bool IsOverPlay();

  std::optional<ShopData> selectedShopItemData;

 private:
  /// The last blade and the last skin that an event was about.
  struct PreviewIds {
    void Note(const ShopData& item);

    std::int64_t previewWeaponId = 0, previewMCId = 0;
  };

  void PopulateItem();
  void SetLocked();
  void SetUnlocked();
  void Equip(const ShopData& item);
  void CompleteTrade(const ShopData& item);
  void LogShopItemUnlock(const ShopData& item, int watched);
  void LogRewardVideoSuccessWrapper() const;

  std::optional<std::vector<Ref<ShopItemController>>> items_;
  VideoWait waitForAdShowCoroutine_;
  PreviewIds lastSelected_, lastTaken_;
};
