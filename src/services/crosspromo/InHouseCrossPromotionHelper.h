// The bridge to the maker's cross-promotion plug-in: it activates it, asks it for ads, and turns its event
// texts into one-shot completions. The game's start-up does not initialise it.
#pragma once

#include <map>

#include "framework/Singletons.h"
#include "services/crosspromo/InHouseCrossPromotionProvider.h"

namespace Quendral::CrossPromotion {

class InHouseCrossPromotionHelper : public Utils::SingletonMono<InHouseCrossPromotionHelper> {
 public:
  using Completion = std::function<void(bool)>;
  static constexpr const char* kProviderName = "Crosspromotion";

  bool isShowLog = true;
  /// Never logged.
  std::string iosSecretKey, androidSecretKey;
  std::vector<std::string> adsProviders{kProviderName};
  /// The plug-in has an ad of that kind ready.
  Event<> OnIntertitialInitEvent, OnRewardVideoInitEvent;
  Event<> OnIntertitialEndEvent, OnRewardVideoEndedEvent, OnBannerEndedEvent;

  void OnCreate() override;
  void OnStart() override { Object().KeepAcrossScenes(); }
  void OnPause(bool paused) override;

  void Initialize();
  // Only after Initialize. Each replaces the pending completion of its kind; a banner's is never called.
  void ShowIntertitialAds(Completion onComplete);
  void ShowRewardVideoAds(Completion onComplete);
  void ShowRewardBannerAds(Completion onComplete);
  /// Where the plug-in's event texts arrive.
  void LogEvent(const std::string& eventData);

  const std::string& GetAdsId() const { return advertisingId_; }
  const std::string& GetSecretKey() const;
  InHouseCrossPromotionProvider* GetAdsProvider(const std::string& name) const;
  bool IsAdsProviderInitialized(const std::string& name) const;

 private:
  void SetUpProviders();
  std::string Parameters() const;
  void ListenTo(InHouseCrossPromotionProvider& provider);

  bool initialized_ = false;
  std::string advertisingId_;
  std::map<std::string, std::unique_ptr<InHouseCrossPromotionProvider>> adsProvidersMap_;
  std::vector<InHouseCrossPromotionProvider*> interstitialProviders_;
  Completion OnIntertitialClosedEvent, OnRewardVideoClosedEvent, OnBannerClosedEvent;
};

}  // namespace Quendral::CrossPromotion
