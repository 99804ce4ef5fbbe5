// Starts the install-attribution service, and opens the analytics router's way to it.
#pragma once

#include "framework/Singletons.h"

class AttributionService : public SoleComponent<AttributionService> {
 public:
  static constexpr const char* kName = "AttributionService";

  void Init();
};
