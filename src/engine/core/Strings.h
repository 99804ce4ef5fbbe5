// Everyday operations on UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Strings {

/// Empty pieces stay, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Without the white space, of any script, at both ends.
std::string Trim(std::string_view text);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// In any script, and the same whatever the device's language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

}  // namespace Strings
