// The country that stands in for the player's when only the device's language is known.
#pragma once

#include <map>
#include <string>
#include <string_view>

struct ISystemLanguageExtensions {
  static const std::map<std::string, std::string, std::less<>> COUTRY_CODES;

  static std::string ToCountryCode(std::string_view language);
};
