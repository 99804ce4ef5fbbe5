/*
 * Forwards requests to the Android plug-in by method name, through Call, and turns the plug-in's
 * event texts into the provider events that InHouseCrossPromotionHelper listens to. ActiveHost
 * comes first, then the Initialize routine, which hands over the id and key and sets initialized_,
 * the flag behind both readiness answers. The Show methods return nothing; an ad's end is reported
 * later, by an event.
 */
#include "services/crosspromo/InHouseCrossPromotionAndroid.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "sdk/Sdk.h"
#include "sdk/ads/CrossPromotionPlugin.h"
#include "services/crosspromo/InHouseCrossPromotionHelper.h"
#include "services/crosspromo/InHouseEventCallback.h"

namespace Quendral::CrossPromotion {

namespace {

void Call(std::string_view method, const std::string& argument = "") {
  Sdk::Get<CrossPromotionPlugin>().Call(method, argument);
}

void Trace(std::string_view what) { Log::Info("[CrossPromotion: ] {}", what); }

}  // namespace

void InHouseCrossPromotionAndroid::ActiveHost(const std::string& param) {
  Trace("activating the plug-in");
  Call("ActiveHost", param);
}

Routine InHouseCrossPromotionAndroid::Initialize() {
  Trace("Init 0 ");
  // A repeated run reports not ready until the hand-over below is done.
  initialized_ = false;
  Trace("Init ");
  // The advertising id goes first; if that call throws, InitialAds is skipped. Either way the
  // routine goes on to set initialized_, so readiness means that this routine has run, not that an
  // ad is loaded.
  try {
    Call("SetAdsId", InHouseCrossPromotionHelper::Instance()->GetAdsId());
    Call("InitialAds", InHouseCrossPromotionHelper::Instance()->GetSecretKey());
  } catch (...) {  // not logged, as the error may quote the key
  }
  OnEnabled();
  initialized_ = true;
  // Readiness is set before this wait, so the second prolongs only the routine.
  co_await Seconds(1);
}

void InHouseCrossPromotionAndroid::ShowInterstitial() {
  Trace("show intertitial ads ");
  Call("ShowIntertitialAds");
}

void InHouseCrossPromotionAndroid::ShowRewardVideo() {
  Trace("show reward video ads ");
  Call("ShowRewardAds");
}

void InHouseCrossPromotionAndroid::ShowBanner() {
  Trace("show banner ads ");
  Call("ShowBannerAds");
}

void InHouseCrossPromotionAndroid::LogEvent(const std::string& eventData) const {
  Trace("callback from Android " + eventData);
  // Whole texts must match: "fullads_end" raises OnInterstitialEnd alone, and a text outside the
  // four below raises nothing.
  const auto route = [&](const char* text, const char* name, const Event<>& event) {
    if (eventData != text) return;
    Trace(name);
    event.Raise();
  };
  route(InHouseEventCallback::videoads_end, "OnRewardedVideoAdEnded", OnRewardedVideoAdEnded);
  route(InHouseEventCallback::videoads_close, "OnRewardVideoClosed", OnRewardVideoClosed);
  route(InHouseEventCallback::fullads_end, "OnInterstitialEnd", OnInterstitialEnd);
  route(InHouseEventCallback::fullads_close, "OnInterstitialClosed", OnInterstitialClosed);
}

void InHouseCrossPromotionAndroid::SetCurrentBundleId() {
  Call("SetCurrentBundleId", Device::Current().appIdentifier + ";");
}

void InHouseCrossPromotionAndroid::SetCurrentAppName() {
  Call("SetCurrentAppName", Device::Current().appName);
}

void InHouseCrossPromotionAndroid::SetCurrentVersion() {
  Call("SetCurrentVersion", Device::Current().appVersion);
}

}  // namespace Quendral::CrossPromotion
