/*
 * Brings the plug-in up and matches its answers to the requests waiting for them. Initialize
 * builds the providers, joins the device's details into one text, activates the first provider
 * with it, then listens to each provider and starts its routine. A Show method stores its
 * completion and asks the first provider for an ad. The outcome comes back through LogEvent or a
 * provider's event, and both end in Complete, which empties the slot.
 */
#include "services/crosspromo/InHouseCrossPromotionHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/device/Device.h"
#include "sdk/Sdk.h"
#include "sdk/ads/CrossPromotionPlugin.h"
#include "services/crosspromo/IPManager.h"
#include "services/crosspromo/InHouseCrossPromotionAndroid.h"
#include "services/crosspromo/InHouseEventCallback.h"

namespace Quendral::CrossPromotion {

namespace {

using Helper = InHouseCrossPromotionHelper;
using Texts = InHouseEventCallback;

// The slot is emptied before the call, so a completion may itself ask for the next ad without its
// new completion being wiped. A second report then does nothing: after "fullads_end" has called it
// with true, "fullads_close" finds null.
void Complete(Helper::Completion& pending, bool succeeded) {
  if (const auto completion = std::exchange(pending, nullptr)) completion(succeeded);
}

void Fail(Helper::Completion& pending, const std::string& text) {
  if (pending) Log::Error("ad request failed to load: {}", text);
  Complete(pending, false);
}

}  // namespace

void Helper::OnCreate() { Sdk::Get<CrossPromotionPlugin>().onEventText.Connect(*this, &Helper::LogEvent); }

void Helper::OnPause(bool paused) {
  for (const auto& [name, provider] : adsProvidersMap_) provider->OnApplicationPaused(paused);
}

void Helper::Initialize() {
  SetUpProviders();
  advertisingId_ = Host::AdvertisingIdentifier();
  if (advertisingId_.empty()) return;
  std::string param;
  // Parameters throws when the device has no IPv4 address; param then stays empty and the start
  // ends below. A finished text is never empty, as it ends in semicolons.
  Contain([&] { param = Parameters(); });
  if (param.empty()) return;

  Log::Info("[CrossPromotion: ] handing the parameters over");
  if (interstitialProviders_.empty()) return;
  interstitialProviders_.front()->ActiveHost(param);
  for (const auto& [name, provider] : adsProvidersMap_) {
    // Connected before the routine starts, so that no event it raises is missed.
    ListenTo(*provider);
    StartRoutine(provider->Initialize());
  }
}

void Helper::SetUpProviders() {
  if (std::exchange(initialized_, true)) return;
  if (std::ranges::count(adsProviders, kProviderName) > 0) {
    adsProvidersMap_[kProviderName] = std::make_unique<InHouseCrossPromotionAndroid>();
  }
  // Names without a provider are skipped. The first entry of this list serves the Show methods;
  // the map stays the owner.
  for (const std::string& name : adsProviders) {
    if (auto* provider = GetAdsProvider(name)) interstitialProviders_.push_back(provider);
  }
}

std::string Helper::Parameters() const {
  const Device& device = Device::Current();
  const std::string deviceType = device.platform == Platform::Desktop ? "Desktop" : "Handheld";
  std::string text;
  // Position tells the values apart, so their order must stay. An empty value still leaves its
  // semicolon: "a", "" and "b" become "a;;b;", and the closing pair makes that "a;;b;;;".
  for (const std::string& value : {advertisingId_, device.appIdentifier, device.appVersion, device.appName,
                                   GetSecretKey(), ToText(isShowLog), device.model, Host::Name(), deviceType,
                                   device.systemVersion, device.language, IPManager::GetLocalIPAddress()}) {
    text += value + ";";
  }
  return text + ";;";
}

void Helper::ListenTo(InHouseCrossPromotionProvider& provider) {
  provider.OnInitIntertitialAds.Connect(*this, [this] { OnIntertitialInitEvent.Raise(); });
  provider.OnInitRewardAds.Connect(*this, [this] { OnRewardVideoInitEvent.Raise(); });
  for (Event<>* over : {&provider.OnInterstitialEnd, &provider.OnInterstitialClosed}) {
    over->Connect(*this, [this] { Complete(OnIntertitialClosedEvent, true); });
  }
  for (Event<>* over : {&provider.OnRewardedVideoAdEnded, &provider.OnRewardVideoClosed}) {
    over->Connect(*this, [this] { Complete(OnRewardVideoClosedEvent, true); });
  }
}

void Helper::ShowIntertitialAds(Completion onComplete) {
  // Stored before the call, so an event raised during it finds the completion. With no provider,
  // at(0) throws std::out_of_range and the completion stays stored.
  OnIntertitialClosedEvent = std::move(onComplete);
  interstitialProviders_.at(0)->ShowInterstitial();
}

void Helper::ShowRewardVideoAds(Completion onComplete) {
  OnRewardVideoClosedEvent = std::move(onComplete);
  interstitialProviders_.at(0)->ShowRewardVideo();
}

void Helper::ShowRewardBannerAds(Completion onComplete) {
  OnBannerClosedEvent = std::move(onComplete);
  interstitialProviders_.at(0)->ShowBanner();
}

void Helper::LogEvent(const std::string& eventData) {
  const auto contains = [&](const char* text) { return eventData.find(text) != std::string::npos; };
  if (eventData == Texts::videoads_init) OnRewardVideoInitEvent.Raise();
  if (eventData == Texts::videoads_end || eventData == Texts::videoads_close)
    Complete(OnRewardVideoClosedEvent, true);
  // Errors are searched for inside the text, so one with details added, such as "videoads_error:
  // 3", still counts; the init, end and close texts must match whole.
  if (contains(Texts::videoads_error)) Fail(OnRewardVideoClosedEvent, eventData);
  if (eventData == Texts::fullads_init) OnIntertitialInitEvent.Raise();
  if (eventData == Texts::fullads_end || eventData == Texts::fullads_close)
    Complete(OnIntertitialClosedEvent, true);
  if (contains(Texts::fullads_error)) Fail(OnIntertitialClosedEvent, eventData);
}

const std::string& Helper::GetSecretKey() const {
  // Every platform but iOS, the desktop included, gets the Android key.
  return Device::Current().platform == Platform::IOS ? iosSecretKey : androidSecretKey;
}

InHouseCrossPromotionProvider* Helper::GetAdsProvider(const std::string& name) const {
  const auto found = adsProvidersMap_.find(name);
  return found == adsProvidersMap_.end() ? nullptr : found->second.get();
}

bool Helper::IsAdsProviderInitialized(const std::string& name) const {
  const auto* provider = GetAdsProvider(name);
  return provider && provider->IsInterstitialReady();
}

}  // namespace Quendral::CrossPromotion

REGISTER_COMPONENT(Quendral::CrossPromotion::InHouseCrossPromotionHelper);
