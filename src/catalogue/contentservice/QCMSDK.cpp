#include "catalogue/contentservice/QCMSDK.h"

#include "catalogue/contentservice/ContentServiceSettings.h"
#include "catalogue/contentservice/EventCallback.h"
#include "catalogue/contentservice/Share.h"
#include "catalogue/contentservice/Utilities.h"
#include "engine/core/Encoding.h"
#include "engine/core/Random.h"

namespace Quendral::QCM {
namespace {

constexpr double kConfigWatchdogSeconds = 15;

}  // namespace

void QCMSDK::Initialize(std::string key, FailListener onInitFail, InitListener onInitSuccess) {
  keyQcm = std::move(key);
  if (!isValidSDK()) {
    if (onInitFail) onInitFail(EventCallback::qcm_key_invalid);
    return;
  }
  urlGetConfig = ContentServiceSettings::Current().HOST + VERSION + Encoding::EscapeUrlValue(keyQcm) +
                 "/QCM_Config.json";
  OnEventInitFail = std::move(onInitFail);
  OnEventInitSuccess = std::move(onInitSuccess);
  StartConfigWatchdog();
  StartRoutine(LoadConfig());
}

bool QCMSDK::CheckFileConfig() { return !Share::GetInHouseQcmInitConfig().bundle_id.empty(); }

bool QCMSDK::IsAvailableForSendRequest() { return Share::IsNetworkCondition(); }

std::string QCMSDK::GetRandomSong() const {
  const auto& songs = Share::GetInHouseQcmInitConfig().data;
  if (!isValidSDK() || songs.empty()) return "";
  return songs[Random::Int(0, int(songs.size()))].song_id;
}

void QCMSDK::OnStart() {
  Object().KeepAcrossScenes();
  if (Instance() != this) {
    Log::Warning("QCM why you call twice ? ");
    return;
  }
  StartRoutine(checkRequestEvents());
}

void QCMSDK::OnFocus(bool focused) {
  if (focused && interstitialProviders.IsInitReady() && Utilities::IsIOSorAndroid())
    StartRoutine(LoadConfig());
}

Routine QCMSDK::LoadConfig() {
  return interstitialProviders.Initialize(
      Bind(*this, [this](const InitConfig* config, Text) { OnCompleteInit(config); }), urlGetConfig);
}

void QCMSDK::OnCompleteInit(const InitConfig* config) {
  configWatchdog_.Stop();
  // The listeners are copied, since one may call Initialize again.
  if (config) {
    Utilities::OnTrace("QCM Init Success");
    if (const auto listener = OnEventInitSuccess) listener(*config);
  } else if (const auto listener = OnEventInitFail) {
    listener(EventCallback::parse_config_failed);
    SendEventConfigFail(EventCallback::parse_config_failed);
  }
}

void QCMSDK::StartConfigWatchdog() {
  configWatchdog_.Stop();
  configWatchdog_ = StartRoutine(ConfigWatchdog());
}

Routine QCMSDK::ConfigWatchdog() {
  co_await Seconds(kConfigWatchdogSeconds);
  if (const auto listener = std::exchange(OnEventInitFail, {})) {
    listener(EventCallback::request_config_timeout);
    SendEventConfigFail(EventCallback::request_config_timeout);
  }
}

}  // namespace Quendral::QCM

REGISTER_COMPONENT(Quendral::QCM::QCMSDK);
