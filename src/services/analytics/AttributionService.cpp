/*
 * Brings up the attribution service in a fixed order: log handlers, developer key, the router's
 * flag, start, first event. After that it passes the install id to the user properties, if there
 * is one. The router drops attribution events until Init has set its flag.
 */
#include "services/analytics/AttributionService.h"

#include "framework/startup/GameInitialManager.h"
#include "sdk/Sdk.h"
#include "sdk/analytics/Attribution.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/UserPropertiesTracker.h"

void AttributionService::Init() {
  Log::Info("Starting the attribution service");
  Attribution& service = Sdk::Get<Attribution>();
  const auto logAs = [&service](const char* tag) {
    // The tag is held as a pointer, which is fine for the string literals passed below; a
    // temporary text would dangle by the time a report comes in.
    return [&service, tag](const std::string& text) { service.WriteLog(tag, text); };
  };
  // The handlers are connected before Start, so that a report arriving during the start is not
  // missed.
  service.onInstallSource.Connect(*this, logAs("didReceiveConversionData"));
  service.onInstallSourceFailed.Connect(*this, logAs("didReceiveConversionDataWithError"));
  service.onOpenSource.Connect(*this, logAs("onAppOpenAttribution"));
  service.onOpenSourceFailed.Connect(*this, logAs("onAppOpenAttributionFailure"));

  const auto* settings = GameInitialManager::Instance()->InitSettingData();
  service.SetDeveloperKey(settings ? settings->attribution_dev_key : "");
  AnalyticService::Instance()->SetInitAttributionSuccess(true);
  service.Start();
  if (const auto sent = service.Record("af_open_session", {{"af_count", "1"}}); !sent)
    Log::Error(sent.Error());

  const std::string installId = service.InstallId();
  // An empty id ends the set-up here, so it cannot overwrite one the tracker already has.
  if (installId.empty()) return;
  if (auto* tracker = UserPropertiesTracker::Instance()) tracker->SetAttributionID(installId);
}

REGISTER_COMPONENT(AttributionService);
