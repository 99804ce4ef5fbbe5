#include "framework/startup/GameInitialManager.h"

#include "engine/core/Log.h"
#include "engine/device/Resources.h"
#include "framework/config/ConfigManager.h"
#include "framework/utils/Development.h"
#include "framework/utils/DoOnMainThread.h"

using namespace Quendral::Utils;

namespace {

constexpr double kServiceDelaySeconds = 0.1;

}  // namespace

void GameInitialManager::OnStart() {
  ReadSettings();
  DoOnMainThread::Instance()->Initial();
  if (auto* tables = ConfigManager::instance()) StartRoutine(tables->InitConfig());
  StartRoutine(RoutineInitService());
  ShowGM(false);
  isInitial = true;
}

void GameInitialManager::ReadSettings() {
  const auto text = Resources::Read(settingJson);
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

void GameInitialManager::InitialService() {
  const InitialSettingData& settings = initSettingData_.value();
  ShowLog("GameInitialManager:InitialService");
  Development::isActiveLog = settings.enable_log_analytics;
  ShowLog("Finish Initilal all third party services");
}

void GameInitialManager::ShowLog(std::string_view log) const {
  if (IsCanShowLog()) Log::Warning("GameInitialManager->{}", log);
}

void GameInitialManager::ShowGM(bool isShow) const {
  if (gmCommand) gmCommand->SetActive(isShow);
}
