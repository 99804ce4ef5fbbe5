// An analytics event as a value, for handlers that carry one.
#pragma once

#include "services/analytics/EventData.h"

namespace Quendral::Utils {

struct CustomEvent {
  // Absent parameters are swapped for a default-constructed EventData. Being explicit, this keeps
  // a bare string from turning into an event unnoticed.
  explicit CustomEvent(std::string name, EventData parameters = {})
      : eventName(std::move(name)),
        eventParams(parameters.IsAbsent() ? EventData() : std::move(parameters)) {}
  // Shorthand for an event with a single text parameter; it delegates, so both ways of building
  // one follow the same rule.
  CustomEvent(std::string name, std::string key, std::string value)
      : CustomEvent(std::move(name), EventData{{std::move(key), std::move(value)}}) {}

  std::string eventName;
  EventData eventParams;
};

// Not convertible to CustomEvent, so OnAnalyticLogEvent cannot take it. Its plain vector also
// keeps duplicate keys, where EventData::Set would replace the value.
struct CustomEventInt {
  using Parameters = std::vector<std::pair<std::string, int>>;

  explicit CustomEventInt(std::string name, Parameters parameters = {})
      : eventName(std::move(name)), eventParams(std::move(parameters)) {}
  CustomEventInt(std::string name, std::string key, int value)
      : CustomEventInt(std::move(name), Parameters{{std::move(key), value}}) {}

  std::string eventName;
  Parameters eventParams;
};

}  // namespace Quendral::Utils
