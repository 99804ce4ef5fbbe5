// Reads the build settings and starts the tables and the outside services, in their fixed order.
#pragma once

#include <optional>

#include "framework/startup/InitialSettingData.h"
#include "framework/startup/Singletons.h"

class GameInitialManager : public Quendral::Utils::SingletonMono<GameInitialManager> {
 public:
  static constexpr const char* kShippedSettings = "BuildGame/BuildSetting.json";

  /// The resource path of the build settings.
  std::string settingJson = kShippedSettings;
  /// The developer console's object; may be empty.
  Ref<SceneObject> gmCommand;
  /// Set at the end of the start, ahead of the delayed services.
  bool isInitial = false;

  /// Null before the start, and when the settings are missing or broken.
  const Quendral::Utils::InitialSettingData* InitSettingData() const {
    return initSettingData_ ? &*initSettingData_ : nullptr;
  }
  bool IsCanShowLog() const { return !initSettingData_ || initSettingData_->enable_log_analytics; }
  void ShowLog(std::string_view log) const;
  void ShowGM(bool isShow) const;
  void InitialService();

  void CheckCloudDependencyFinish(bool isReady);
  void SetDefaultValueForRemoteConfig();
  void OnRemoteConfigFetchComplete(bool result);

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

 private:
  void ReadSettings();
  Routine RoutineInitService();
  Routine InitABTestManager();

  std::optional<Quendral::Utils::InitialSettingData> initSettingData_;
};
