// The registry of all tables, which refreshes them from their cloud copies at start-up.
#pragma once

#include "framework/config/ConfigData.h"
#include "framework/config/ConfigName.h"
#include "framework/startup/Singletons.h"

namespace RUverevave::Config {

class ConfigManagerBase : public Internal::SingletonMono<ConfigManagerBase> {
 public:
  /// Null unless that entry holds a T.
  template <class T>
  std::shared_ptr<T> GetConfig(int id) const {
    if (id < 0 || id >= std::ssize(listCofData)) return nullptr;
    return std::dynamic_pointer_cast<T>(listCofData[id].config);
  }
  /// The first table that is a T, or null.
  template <class T>
  std::shared_ptr<T> GetConfig() const {
    return GetConfig<T>(FirstIdOf<T>());
  }

  /// Does nothing unless that entry holds a T.
  template <class T>
  void SetConfig(int id, std::shared_ptr<T> newConfig) {
    if (GetConfig<T>(id)) listCofData[id].config = std::move(newConfig);
  }
  template <class T>
  void SetConfig(std::shared_ptr<T> newConfig) {
    SetConfig(FirstIdOf<T>(), std::move(newConfig));
  }

  template <class T>
  T* GetQCMConfig() {
    return std::any_cast<T>(&qcmConfig.config);
  }

  /// Refreshes the tables one after another, then sets isInitial, whatever failed.
  virtual Routine InitConfig();

  bool isUsingCloud = false;
  /// Bypasses the download cache.
  bool isForceDownload = false;
  QCMConfigData qcmConfig;
  std::string playListID;
  std::vector<ConfigData> listCofData;
  std::string destPath = "Scripts", destName = "ConfigName.h";
  bool isInitial = false;

 private:
  template <class T>
  int FirstIdOf() const {
    for (int id = 0; id < std::ssize(listCofData); ++id) {
      if (GetConfig<T>(id)) return id;
    }
    return -1;
  }
};

}  // namespace RUverevave::Config
