/*
 * Owns the ad providers and brings them into service. Initialize creates those named in
 * `adsProviders`, connects the listeners and starts each one. When all have reported back,
 * OnAdsProviderInitialized sorts them into lists by the kinds of ad they have ready. InitAdsConfig
 * separately reads the pacing of interstitials from the remote config.
 */
#include "services/ads/AdHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/utils/Development.h"
#include "sdk/Sdk.h"
#include "sdk/cloud/RemoteConfig.h"
#include "services/ads/AdsMediationProvider.h"

AdHelper::AdHelper() : adsProviders{AdsMediationProvider::NAME} {}

AdHelper::~AdHelper() = default;

AdHelper* AdHelper::Instance() {
  // The null is logged and still returned, so callers have to check for it.
  if (!instance_) Log::Error("Adhelper instance is null, is this an error?");
  return instance_.Get();
}

void AdHelper::OnCreate() {
  startUpTime_ = Time::RealNow();
  // The first component keeps the role and a later one removes itself, so `instance_` is not
  // replaced while it is alive.
  if (instance_) {
    DestroyComponent();
  } else {
    instance_ = this;
  }
}

void AdHelper::OnPause(bool paused) {
  for (const auto& [name, provider] : adsProvidersMap_) provider->OnApplicationPaused(paused);
}

void AdHelper::Initialize(const std::string& appKey, UserPropertiesTracker* /*tracker*/) {
  // The flag is set in the same step as it is read, so a second call creates and connects nothing.
  if (std::exchange(initialized_, true)) return;
  if (std::ranges::count(adsProviders, AdsMediationProvider::NAME) > 0) {
    adsProvidersMap_[AdsMediationProvider::NAME] = std::make_unique<AdsMediationProvider>();
  }
  for (const auto& [name, provider] : adsProvidersMap_) {
    // The listeners are connected before the routine starts, so a provider that finishes at once
    // is still heard.
    provider->OnInitialized.Connect(*this, &AdHelper::OnAdsProviderInitialized);
    ListenToInterstitials(*provider);
    ListenToVideos(*provider);
    ListenToBanners(*provider);
    StartRoutine(provider->Initialize(appKey, nullptr));
  }
}

void AdHelper::OnAdsProviderInitialized() {
  // Providers report one by one. With two of them the first report makes the count 1 and returns,
  // and the second goes on.
  if (++nInitializedAdsProviders_ < adsProvidersMap_.size()) return;
  // Walking the names instead of the map gives the lists below the order of `adsProviders`.
  for (const std::string& name : adsProviders) {
    AdsProvider* provider = GetAdsProvider(name);
    if (!provider) {
      Trace("Ads provider " + name + " won't be used");
      continue;
    }
    // Readiness is judged at this moment, separately for each kind, so one provider may enter
    // several lists or none.
    if (provider->IsInterstitialReady()) interstitialProviders_.push_back(provider);
    if (provider->IsRewardVideoReady()) rewardVideoProviders_.push_back(provider);
    if (provider->IsBannerReady()) bannerProviders_.push_back(provider);
  }
}

void AdHelper::InitAdsConfig() {
  // The pairs hold references, so assigning to `field` below writes the member itself.
  const std::pair<const char*, int&> pacing[] = {
      {"delayBeforeFirstInterstitial", delayBeforeFirstInterstitial},
      {"delayBetweenInterstitial", delayBetweenInterstitial},
      {"delayBetweenRewardedVieoAndInterstitial", delayBetweenRewardedVieoAndInterstitial},
      {"maxSessionBetweenInterstitial", maxSessionBetweenInterstitial},
  };
  for (const auto& [key, field] : pacing) {
    const auto value = Sdk::Get<RemoteConfig>().Integer(key);
    // The first bad value ends the loop. If the second key fails, the first is already applied and
    // the last three members keep their former values.
    if (!value) return Log::Warning("Ads - The remote value {} is not a whole number", key);
    field = static_cast<int>(*value);
  }
}

AdsProvider* AdHelper::GetAdsProvider(const std::string& name) const {
  const auto found = adsProvidersMap_.find(name);
  // The map keeps ownership; the pointer is valid as long as the entry is.
  return found == adsProvidersMap_.end() ? nullptr : found->second.get();
}

bool AdHelper::IsAdsProviderInitialized(const std::string& name) const {
  const AdsProvider* provider = GetAdsProvider(name);
  return provider && provider->IsInterstitialReady();
}

void AdHelper::Trace(std::string_view what) { Development::Log(fmt::format("Ads - {}", what)); }

REGISTER_COMPONENT(Quendral::Utils::AdHelper);
