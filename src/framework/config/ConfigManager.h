// The game's table registry.
#pragma once

#include "framework/config/ConfigManagerBase.h"

class ConfigManager : public RUverevave::Config::ConfigManagerBase {
 public:
  // Null also when the registry that was found is not a ConfigManager.
  static ConfigManager* Instance() { return dynamic_cast<ConfigManager*>(instance()); }

  RUverevave::Config::ConfigData configData_Normal, configData_CN, configData_JP;
};
