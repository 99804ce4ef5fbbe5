/*
 * Brings up the managers and outside services in stages. OnStart reads the settings, starts the
 * cloud, social and table managers, and then declares itself ready; ads and attribution follow
 * after a short delay, if the settings were read. Cloud events drive the rest: a successful
 * dependency check sets the remote defaults, and the end of the fetch starts the A/B tests and the
 * ads configuration. The tests also wait for the player's country.
 */
#include "framework/startup/GameInitialManager.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/device/Resources.h"
#include "framework/config/ConfigManager.h"
#include "framework/startup/GSystem.h"
#include "framework/utils/Development.h"
#include "framework/utils/DoOnMainThread.h"
#include "profile/social/SocialNetworkManager.h"
#include "sdk/Sdk.h"
#include "services/abtest/ABTestManagerBase.h"
#include "services/abtest/LocationService.h"
#include "services/ads/AdHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/UserPropertiesTracker.h"
#include "services/remoteconfig/CloudServicesManager.h"

using namespace Quendral::Utils;

namespace {

constexpr double kServiceDelaySeconds = 0.1;

}  // namespace

// Paired with OnDisable, so a disabled manager reacts to neither cloud event.
void GameInitialManager::OnEnable() {
  CloudServicesManager::onCheckCloudDependencyFinish().Connect(
      *this, &GameInitialManager::CheckCloudDependencyFinish);
  CloudServicesManager::onRemoteConfigFetchComplete().Connect(
      *this, &GameInitialManager::OnRemoteConfigFetchComplete);
}

void GameInitialManager::OnDisable() {
  CloudServicesManager::onCheckCloudDependencyFinish().Disconnect(*this);
  CloudServicesManager::onRemoteConfigFetchComplete().Disconnect(*this);
}

// The settings come first because ShowLog and the delayed services depend on them. The flag comes
// last, so whoever waits on it finds the calls above made, though the routines may still be
// running.
void GameInitialManager::OnStart() {
  ReadSettings();
  DoOnMainThread::Instance()->Initial();
  CloudServicesManager::Instance()->Init();
  SocialNetworkManager::Instance()->Init();
  if (auto* tables = ConfigManager::instance()) StartRoutine(tables->InitConfig());
  StartRoutine(RoutineInitService());
  ShowGM(false);
  isInitial = true;
}

void GameInitialManager::ReadSettings() {
  const auto text = Resources::Read(settingJson);
  // A missing or empty file leaves the settings unset without a line here; only text that fails to
  // parse logs an error. In both cases RoutineInitService later skips the services.
  if (!text || text->empty()) return;
  if (auto settings = FromJson<InitialSettingData>(*text)) {
    initSettingData_ = std::move(*settings);
  } else {
    Log::Error("Qnd GameInitialManager Exception:{}", settings.Error());
  }
}

Routine GameInitialManager::RoutineInitService() {
  co_await Seconds(kServiceDelaySeconds);
  if (initSettingData_) {
    InitialService();
  } else {
    ShowLog(
        "Qnd Cannot Initial any Service dueto Error setting Json, please drag BuildGame/BuildSetting.json to "
        "GameInitialManager->settingJson");
  }
}

// Needs settings that were read: value() throws when there are none. RoutineInitService checks
// this before its call.
void GameInitialManager::InitialService() {
  const InitialSettingData& settings = initSettingData_.value();
  ShowLog("GameInitialManager:InitialService");
  Development::isActiveLog = settings.enable_log_analytics;
  if (auto* ads = AdHelper::Instance())
    ads->Initialize(settings.ad_network_android_key, UserPropertiesTracker::Instance());
  if (settings.is_attribution_active) {
    if (auto* attribution = AttributionService::Instance()) attribution->Init();
  }
  ShowLog("Finish Initilal all third party services");
}

void GameInitialManager::CheckCloudDependencyFinish(bool isReady) {
  // When the check fails, no defaults are set.
  if (isReady) SetDefaultValueForRemoteConfig();
}

void GameInitialManager::SetDefaultValueForRemoteConfig() {
  Development::Log("GameInitialManager->SetDefaultValueForRemoteConfig", LogType::Warning);
  // All defaults are given as text, the numbers too.
  Sdk::Get<RemoteConfig>().SetDefaults({
      {"qnd_test_value", "default value"},
      {"default_max_games_between_interstitial_ads", "1"},
      {"delay_in_seconds_between_interstitial_ads", "2"},
      {"variable_not_setup_in_remote_config", "not setup variable"},
      {"delayBeforeFirstInterstitial", "60"},
      {"delayBetweenInterstitial", "45"},
      {"delayBetweenRewardedVieoAndInterstitial", "45"},
      {"maxSessionBetweenInterstitial", "3"},
  });
}

// The result is only logged. The tests and the ads configuration start after a failed fetch as
// well.
void GameInitialManager::OnRemoteConfigFetchComplete(bool result) {
  Development::Log("GameInitialManager->OnRemoteConfigFetchComplete:" + ToText(result), LogType::Warning);
  Log::Info("Remote config fetch result: {}", ToText(result));
  AnalyticService::Send("log_test_event");
  for (const auto& [key, value] : Sdk::Get<RemoteConfig>().All()) Log::Info("item {} {}", key, value);
  StartRoutine(InitABTestManager());
  if (auto* ads = AdHelper::Instance()) ads->InitAdsConfig();
}

Routine GameInitialManager::InitABTestManager() {
  // The acquire load keeps the read of countryCode after that of the flag, so a code written
  // before a release store of the flag is seen complete.
  co_await Until([] { return LocationService::Instance()->isInit.load(std::memory_order_acquire); });
  const std::string country = LocationService::Instance()->countryCode;
  // This changes the record in memory only; the country reaches storage with the next save of the
  // user data.
  if (GSystem* system = GSystem::instance()) system->userData->countryCode = country;
  auto* tests = RUverevave::ABTest::ABTestManagerBase::Instance();
  // The country is handed over before Initialize, so that it is known when the tests begin.
  tests->SetCountryCode(country);
  tests->Initialize();
}

// IsCanShowLog is true while no settings are held, which lets the message about missing settings
// through.
void GameInitialManager::ShowLog(std::string_view log) const {
  if (IsCanShowLog()) Log::Warning("GameInitialManager->{}", log);
}

void GameInitialManager::ShowGM(bool isShow) const {
  if (gmCommand) gmCommand->SetActive(isShow);
}

REGISTER_COMPONENT(GameInitialManager);
