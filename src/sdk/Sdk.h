// The way to the outside services. Each service is an interface whose static MakeLocal() gives its stand-in.
#pragma once

#include <memory>

#include "engine/core/PerRun.h"

namespace Sdk {

/// This run's service: the local stand-in unless another was installed. Main thread only.
template <class Interface>
Interface& Get() {
  auto& service = PerRun<std::unique_ptr<Interface>>();
  if (!service) service = Interface::MakeLocal();
  return *service;
}

/// Replaces the service for the rest of the run. Call it before the game first uses the service.
template <class Interface, class Implementation, class... Args>
Implementation& Install(Args&&... args) {
  auto made = std::make_unique<Implementation>(std::forward<Args>(args)...);
  Implementation& service = *made;
  PerRun<std::unique_ptr<Interface>>() = std::move(made);
  return service;
}

}  // namespace Sdk
