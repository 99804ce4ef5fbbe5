// The ad layer's banners.
#include <algorithm>

#include "services/ads/AdEvents.h"
#include "services/ads/AdHelper.h"
#include "services/ads/AdsProvider.h"

void AdHelper::ShowBannerAds(AdsBannerPosition position, Action onWatched, Action onFailed) {
  if (AdsProvider* provider = AcceptBanner("", std::move(onWatched), std::move(onFailed))) {
    provider->ShowbannerAds(AdsBannerSize::SMART, position);
  }
}

void AdHelper::ShowBannerAdsPlacement(AdsBannerPosition position, const std::string& placement,
                                      Action onWatched, Action onFailed) {
  if (AdsProvider* provider = AcceptBanner(placement, std::move(onWatched), std::move(onFailed))) {
    provider->ShowBannerAdsPlacement(AdsBannerSize::SMART, position, placement);
  }
}

// Null when there is no adapter, and the request has failed.
AdsProvider* AdHelper::AcceptBanner(const std::string& placement, Action onWatched, Action onFailed) {
  // Both callbacks are replaced before the check for an adapter, so that a refusal below reaches
  // the new caller and not the one before.
  onBannerFailed.Replace(std::move(onFailed));
  onBannerWatched.Replace(std::move(onWatched));
  // Back to the first adapter, the one returned below. OnBannerAdLoadFailed steps on from here.
  iBannerProvider_ = 0;
  bannerPlacement_ = placement;
  if (!bannerProviders_.empty()) return bannerProviders_.front();
  onBannerFailed.Invoke();
  return nullptr;
}

// Does nothing unless a banner has loaded since the last hide or destroy, as both use up the same
// flag.
void AdHelper::HideBannerAds() {
  if (AdsProvider* provider = TakeShownBanner()) provider->HideBannerAds();
}

void AdHelper::DestroyBannerAds() {
  if (AdsProvider* provider = TakeShownBanner()) provider->DestroyBannerAds();
}

// Hands out the adapter that the cursor points at, once for each loaded banner. With two adapters
// that have both failed, the cursor is 2 and is cut back to 1, the last adapter.
AdsProvider* AdHelper::TakeShownBanner() {
  if (!std::exchange(isShowBanner_, false) || bannerProviders_.empty()) return nullptr;
  // A later request that failed on every adapter leaves the cursor past the end, and the old banner up.
  return bannerProviders_[std::min(iBannerProvider_, bannerProviders_.size() - 1)];
}

bool AdHelper::IsBannerReady() const {
  return std::ranges::any_of(bannerProviders_, &AdsProvider::IsBannerReady);
}

void AdHelper::ListenToBanners(AdsProvider& provider) {
  provider.OnBannerWatched.Connect(*this, [this] { onBannerWatched.Invoke(); });
  // Only a finished load sets the flag, so hiding while a banner is still loading has no effect.
  provider.OnBannerAdLoaded.Connect(*this, [this] {
    isShowBanner_ = true;
    AdEvents::EventBannerAds_Show();
  });
  provider.OnBannerAdClicked.Connect(*this, [] {
    Trace("OnBannerAdClicked");
    AdEvents::EventBannerAds_Click();
  });
  provider.OnBannerAdLoadFailed.Connect(*this, &AdHelper::OnBannerAdLoadFailed);
}

// Walks down the adapters in order of preference. With two of them, the first failure moves the
// cursor to 1 and asks the second; the next makes it 2 and the request fails. An adapter may
// report a failure from within its show call, so this can run inside itself.
void AdHelper::OnBannerAdLoadFailed() {
  if (++iBannerProvider_ < bannerProviders_.size()) {
    bannerProviders_[iBannerProvider_]->ShowbannerAds(AdsBannerSize::SMART, AdsBannerPosition::BOTTOM);
  } else {
    onBannerFailed.Invoke();
  }
}
