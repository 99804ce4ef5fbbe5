// The localization table.
#pragma once

#include "framework/config/ConfigManagerBase.h"
#include "framework/localization/LocalizeDataData.h"

class LocalizeDataCollection : public RUverevave::Config::ConfigBase<LocalizeDataData> {
 public:
  /// The registry's, or null.
  static std::shared_ptr<LocalizeDataCollection> Registered() {
    // Looked up anew on each call, so a table registered later is found. Callers must handle null,
    // as there may be no registry yet.
    const auto* registry = RUverevave::Config::ConfigManagerBase::instance();
    return registry ? registry->GetConfig<LocalizeDataCollection>(ConfigName::CONFIG_LocalizeData) : nullptr;
  }
};
