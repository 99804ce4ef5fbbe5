/*
 * Fills three records from JSON texts, through Load: at creation from shipped resources, then
 * again each time CloudServicesManager reports a fetch. The fetch result, passed down as isRemote,
 * chooses the source: remote values after a success, shipped texts after a failure. The handler
 * listens for fetches only while it is enabled.
 */
#include "services/remoteconfig/RemoteConfigHandler.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/Resources.h"
#include "framework/utils/DeviceProfile.h"
#include "services/remoteconfig/CloudServicesManager.h"

namespace {

constexpr const char* kFolder = "Config/RemoteConfig/";
constexpr const char* kOldFolder = "Config/Old/RemoteConfig/";

std::string TextOf(const std::string& key, bool isRemote, const char* folder) {
  // A missing remote value and a missing resource both give an empty text, which Load takes as
  // nothing to load. The folder matters only for a shipped text.
  if (isRemote) return CloudServicesManager::Instance()->GetStringValueRemoteConfig(key, "");
  const auto shipped = Resources::Read(folder + key);
  return shipped ? *shipped : "";
}

template <class Record>
void Load(Record& record, const std::string& key, bool isRemote, const char* folder = kFolder) {
  const std::string text = TextOf(key, isRemote, folder);
  if (text.empty()) return;
  // Parsed into a separate record first, so a malformed text cannot leave the old one half
  // changed.
  if (auto loaded = FromJson<Record>(text)) {
    record = std::move(*loaded);
  } else {
    Log::Warning("Remote config {} is malformed: {}", key, loaded.Error());
  }
}

}  // namespace

RemoteConfigHandler::RemoteConfigHandler() {
  InitRemoteConfig(false);
  // Not InitQualitySettings, which would read from kOldFolder and raise onFetchGameOptionsComplete
  // before any fetch.
  PreloadGameOptionFromLocal();
  InitDiamondBonus(false);
}

void RemoteConfigHandler::OnEnable() {
  CloudServicesManager::onRemoteConfigFetchComplete().Connect(
      *this, &RemoteConfigHandler::OnRemoteConfigFetchComplete);
}

void RemoteConfigHandler::OnDisable() {
  CloudServicesManager::onRemoteConfigFetchComplete().Disconnect(*this);
}

const QualityConfigs& RemoteConfigHandler::GetQualityConfigs() const {
  switch (DeviceProfile::GetDeviceProfile()) {
    case ProfileRange::VeryLow: return gameOptions.very_low;
    case ProfileRange::Low: return gameOptions.low;
    case ProfileRange::Mid: return gameOptions.mid;
    case ProfileRange::High: return gameOptions.high;
    case ProfileRange::VeryHigh: return gameOptions.very_high;
    default: return gameOptions.unknow;
  }
}

void RemoteConfigHandler::OnRemoteConfigFetchComplete(bool fetchResult) {
  if (fetchResult) {
    Log::Info("Remote config fetch ok");
  } else {
    Log::Error("Remote config fetch failed");
  }
  InitRemoteConfig(fetchResult);
  // Raises onFetchGameOptionsComplete before the next line runs, so its listeners see the
  // configs() of this fetch but still the previous diamondBonus.
  InitQualitySettings(fetchResult);
  InitDiamondBonus(fetchResult);
}

void RemoteConfigHandler::InitRemoteConfig(bool fetchResult) { Load(configs_, CONFIG_NAME, fetchResult); }

void RemoteConfigHandler::InitQualitySettings(bool fetchResult) {
  Load(gameOptions, QUALITY_SETTINGS_NAME, fetchResult, kOldFolder);
  onFetchGameOptionsComplete.Raise();
}

void RemoteConfigHandler::InitDiamondBonus(bool fetchResult) {
  Load(diamondBonus, DIAMOND_BONUS_NAME, fetchResult);
}

void RemoteConfigHandler::PreloadGameOptionFromLocal() { Load(gameOptions, QUALITY_SETTINGS_NAME, false); }

REGISTER_COMPONENT(RemoteConfigHandler);
