// A parameter of an analytics event, in one of the three types that the services know.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct EventParameter {
  using Value = std::variant<std::string, std::int64_t, double>;

  /// Carries the ad network's key, which goes to the service but into no log and no local file.
  static constexpr const char* kAdNetworkKey = "ironsourceID";

  std::string name;
  Value value;
};

using EventParameters = std::vector<EventParameter>;
