// Holds the remote configuration's records: the shipped ones from its creation on, then those of each fetch.
// A text that is empty or malformed leaves its record as it was.
#pragma once

#include "framework/Singletons.h"
#include "services/remoteconfig/RemoteConfigRecords.h"

class RemoteConfigHandler : public Quendral::Utils::SingletonMono<RemoteConfigHandler> {
 public:
  static constexpr const char* CONFIG_NAME = "androidConfig";
  static constexpr const char* QUALITY_SETTINGS_NAME = "gameOptions";
  static constexpr const char* DIAMOND_BONUS_NAME = "DiamondBonus";

  GameOptions gameOptions;
  DiamondBonus diamondBonus;
  /// Raised after every fetch, successful or not.
  Event<> onFetchGameOptionsComplete;

  RemoteConfigHandler();
  void OnEnable() override;
  void OnDisable() override;

  const RemoteConfigModel& configs() const { return configs_; }
  /// Those of this device's tier.
  const QualityConfigs& GetQualityConfigs() const;
  const DiamondBonusValue& GetDiamondBonus() const { return diamondBonus.easy; }

  void OnRemoteConfigFetchComplete(bool fetchResult);
  // Each reads the remote text after a successful fetch, else a shipped one.
  void InitRemoteConfig(bool fetchResult);
  void InitQualitySettings(bool fetchResult);
  void InitDiamondBonus(bool fetchResult);
  void PreloadGameOptionFromLocal();

 private:
  RemoteConfigModel configs_;
};
