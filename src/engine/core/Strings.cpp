/*
 * Works on the raw UTF-8 bytes where it can, and turns to ICU where characters count: for white
 * space and case.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace Strings {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // `remove_prefix` also drops the separator, so "a,,b" gives "a", "" and "b"; the rest, even when
  // empty, is added after the loop.
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  // With only white space `first` stays at the size and `end` at 0, which gives an empty string.
  std::size_t first = text.size(), end = 0;
  for (std::size_t next = 0; next < text.size();) {
    const std::size_t start = next;
    UChar32 character = 0;
    U8_NEXT(bytes, next, text.size(), character);
    // Ill-formed bytes decode to a negative value and count as text, so they are kept.
    if (character >= 0 && u_isUWhiteSpace(character)) continue;
    first = std::min(first, start);
    end = next;
  }
  return first < end ? std::string(text.substr(first, end - first)) : std::string();
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever. The search goes on behind each match, so inserted text is
  // not replaced again.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string result;
  return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(result);
}

std::string ToUpper(std::string_view text) {
  std::string result;
  return icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(result);
}

}  // namespace Strings
