/*
 * Adds the analytics, remote configuration, A/B test and ad components to a single object that
 * outlasts its scene. The shipped settings file is read here directly for two addresses, the
 * remote configuration's and the country lookup's. Either may be empty, and each then has its own
 * fallback.
 */
#include "scenes/ServicesRig.h"

#include "engine/device/Resources.h"
#include "framework/startup/GameInitialManager.h"
#include "sdk/cloud/LocalCountry.h"
#include "services/abtest/ABTestManagerBase.h"
#include "services/abtest/LocationService.h"
#include "services/ads/AdHelper.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/AttributionService.h"
#include "services/analytics/SessionManager.h"
#include "services/analytics/TimeInAnalyticEvents.h"
#include "services/analytics/UserPropertiesTracker.h"
#include "services/remoteconfig/CloudServicesManager.h"
#include "services/remoteconfig/RemoteConfigHandler.h"

namespace {

using Quendral::Utils::InitialSettingData;

constexpr const char* kObjectName = "Services";

// The addresses are needed before the start-up manager runs. It is the one to report broken settings.
InitialSettingData BuildSettings() {
  // A missing file is parsed as empty text, and text that does not parse gives default settings,
  // so the caller gets an object in each case and no message is logged here.
  const auto text = Resources::Read(GameInitialManager::kShippedSettings);
  const auto settings = FromJson<InitialSettingData>(text ? *text : "");
  return settings ? *settings : InitialSettingData();
}

}  // namespace

void BuildServices(Scene& scene) {
  // The object is found by its name, which is what keeps a second call from adding another set.
  if (scene.Find(kObjectName)) return;
  const InitialSettingData settings = BuildSettings();
  SceneObject& services = scene.AddObject(kObjectName);
  services.KeepAcrossScenes();

  auto& cloud = services.Add<CloudServicesManager>();
  cloud.enableCloudAnalytic = cloud.enableCloudMessage = cloud.enableCloudRemoteConfig = true;
  // An empty address is not copied, so the manager keeps the one it was created with.
  if (!settings.remote_config_url.empty()) cloud.remoteConfigAddress = settings.remote_config_url;
  services.Add<RemoteConfigHandler>();

  // The local service starts even when the settings name another address; the choice below decides
  // which one is asked.
  LocalCountry::Serve();
  services.Add<LocationService>().serverURL =
      settings.country_lookup_url.empty() ? LocalCountry::kAddress : settings.country_lookup_url;
  services.Add<RUverevave::ABTest::ABTestManager>();

  services.Add<AdHelper>();
  services.Add<AnalyticService>();
  services.Add<TimeInAnalyticEvents>();
  services.Add<UserPropertiesTracker>();
  services.Add<AttributionService>();
  services.Add<SessionManager>();
}
