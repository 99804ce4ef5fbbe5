/*
 * Drives the ad layer from a panel of buttons and logs how the requests end. Each press fetches
 * the ad layer anew and hands it callbacks. Apart from that, the panel adds itself as an observer
 * while it is enabled, so results of requests made elsewhere can reach it too.
 */
#include "services/ads/AdsInteractionBase.h"

#include "engine/core/Log.h"
#include "framework/Singletons.h"
#include "framework/utils/Development.h"
#include "services/ads/AdHelper.h"

namespace {

/// A missing ad layer ends the press with a logged error.
Ref<AdHelper> Ads() { return AdHelper::Instance(); }

}  // namespace

// These last only as long as the ad layer keeps its lists: a request or an observer may replace them.
void AdsInteractionBase::OnEnable() {
  AdHelper& ads = *Ads();
  ads.onIntertitialFailed.Add(*this, &AdsInteractionBase::OnCompleteFail);
  ads.onRewardVideoFailed.Add(*this, &AdsInteractionBase::onCompleteFailed);
  ads.onIntertitialWatched.Add(*this, &AdsInteractionBase::OnCompleteIntertitialAds);
  ads.onRewardVideoWatched.Add(*this, &AdsInteractionBase::OnCompleteVideoAds);
}

void AdsInteractionBase::OnDisable() {
  // While the application quits, the ad layer may already be gone, and the call below would fail
  // on it.
  if (singletons::IsApplicationQuitting()) return;
  AdHelper& ads = *Ads();
  // Removal goes by owner, so it takes out whatever this panel still has in a list and need not
  // know which entries were replaced.
  for (AdCallbacks* list : {&ads.onIntertitialFailed, &ads.onRewardVideoFailed, &ads.onIntertitialWatched,
                            &ads.onRewardVideoWatched}) {
    list->Remove(*this);
  }
}

void AdsInteractionBase::OnClickVideoAds() {
  // The same method is reward and observer, so the first video watched after enabling logs success
  // twice. Paying empties the observers' list, and later ones log once.
  Ads()->ShowRewardVideo(RewardType::Ruby, Bind(*this, &AdsInteractionBase::OnCompleteVideoAds),
                         Bind(*this, &AdsInteractionBase::onCompleteFailed));
}

void AdsInteractionBase::OnClickIntertitialAds() {
  Ads()->ShowInterstitial(Bind(*this, &AdsInteractionBase::OnCompleteIntertitialAds),
                          Bind(*this, &AdsInteractionBase::OnCompleteFail), ClickShowAdsType::IntertitialAds);
}

void AdsInteractionBase::ShowBanner(AdsBannerPosition position) {
  // These two are static and touch no panel, so they need no Bind.
  Ads()->ShowBannerAds(position, OnCompleteBannerAds, OnBannerFail);
}

void AdsInteractionBase::OnClickBannerAdsPlacement() {
  Ads()->ShowBannerAdsPlacement(AdsBannerPosition::BOTTOM, "Show banner test", OnCompleteBannerAds,
                                OnBannerFail);
}

void AdsInteractionBase::OnClickBannerAdsHide() { Ads()->HideBannerAds(); }

void AdsInteractionBase::OnClickBannerAdsDestroy() {
  Development::Log("[AdsManager ] Destroy");
  Ads()->DestroyBannerAds();
}

void AdsInteractionBase::OnClickBack() {
  // Closes the object that holds the panel; a panel without a parent stays open.
  if (SceneObject* parent = Object().Parent()) parent->SetActive(false);
}

void AdsInteractionBase::OnCompleteVideoAds() { Log::Info("Ads reward success"); }

void AdsInteractionBase::onCompleteFailed() { Log::Info("Ads reward fail"); }

void AdsInteractionBase::OnCompleteBannerAds() { Development::Log("[AdsManager ] show banner success"); }

void AdsInteractionBase::OnBannerFail() { Development::Log("[AdsManager ] show banner fail"); }

REGISTER_COMPONENT(AdsInteractionBase);
