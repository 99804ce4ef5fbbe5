// The stand-in for the web service that knows the caller's country. It goes by the desktop's locale.
#pragma once

#include "engine/net/WebMessages.h"

namespace LocalCountry {

inline constexpr const char* kAddress = "local://country/";

/// For a locale such as "pt_BR.UTF-8". One without a territory, such as "C", gives no country.
WebHandler Handler(std::string_view locale);
/// Answers at kAddress from now on. On the virtual clock, where every machine must play alike, it knows no
/// country.
void Serve();

}  // namespace LocalCountry
