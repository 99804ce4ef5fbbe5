// Offers one locked video blade for a single video, taking the candidates in turn.
#pragma once

#include <optional>

#include "profile/records/ShopCollection.h"
#include "services/ads/VideoWait.h"

class AnimationPlayer;
class Image;
class UIBladeOffer;

class BladeOfferController : public Component {
 public:
  static constexpr const char* kShowClip = "ShowBladeOffer";
  static constexpr const char* kHideClip = "HideBladeOffer";
  static constexpr float kHideSeconds = 0.4f;

  struct Choice {
    ShopData blade;
    /// The blade to remember for the offer after this one.
    std::int64_t nextBladeID;
  };

  /// What would be offered now, if anything. Changes nothing.
  static std::optional<Choice> FindShopItemToShow();
  static std::vector<ShopData> FindAvailableShopDataItems(std::vector<ShopData> rows);
  static std::string WeakRandomID();

  Ref<UIBladeOffer> _uiBladeOffer;
  Ref<Image> weaponSprite;
  Ref<AnimationPlayer> animation;

  /// Shows its object with an offer, or hides it when there is none.
  void InitItem();
  void ButtonWatchAd_OnClick();
  void ButtonMissIt_Onclick();

 private:
  void OnCompleteVideoAds(const ShopData& blade, const std::string& offerID);
  void Conclude(const ShopData& blade, const std::string& offerID, const char* action);
  Routine DelayHide();

  /// Empty once the offer has been answered.
  std::optional<ShopData> currentShopData_;
  std::string cachedOfferID_;
  VideoWait waitForAdShowCoroutine_;
};
