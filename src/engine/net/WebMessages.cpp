/*
 * Makes web messages easy to look up: a target string becomes a path and a query map, and lookups
 * of missing names give an empty string.
 */
#include "engine/net/WebMessages.h"

#include <strings.h>

#include "engine/core/Encoding.h"
#include "engine/core/Strings.h"

namespace {

template <class Map>
std::string ValueOrEmpty(const Map& map, const std::string& name) {
  const auto found = map.find(name);
  return found == map.end() ? "" : found->second;
}

// The text before and after the first separator.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
  // Without a separator `at` is npos, so the first half is the whole text. Both halves point into
  // `text`, which must outlive them.
  const std::size_t at = text.find(separator);
  return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

}  // namespace

bool HeaderNameOrder::operator()(const std::string& a, const std::string& b) const {
  return strcasecmp(a.c_str(), b.c_str()) < 0;
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
  return {std::move(url), "POST", {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

std::string WebResponse::Header(const std::string& name) const { return ValueOrEmpty(headers, name); }

ServedRequest ServedRequest::For(std::string_view target) {
  // The fragment goes first, so that a '?' inside it starts no query: "/a?b=1#c?d" gives "/a" and
  // "b=1".
  const auto [path, query] = Cut(Cut(target, '#').first, '?');
  ServedRequest request{.path = path.empty() ? "/" : Encoding::UnescapeUrl(path)};
  // Pluses become spaces before unescaping, so "a%2Bb+c" ends as "a+b c".
  for (const std::string& pair : Strings::Split(Strings::Replace(query, "+", " "), '&')) {
    const auto [name, value] = Cut(pair, '=');
    // A repeated name keeps its last value.
    if (!name.empty()) request.query[Encoding::UnescapeUrl(name)] = Encoding::UnescapeUrl(value);
  }
  return request;
}

std::string ServedRequest::Header(const std::string& name) const { return ValueOrEmpty(headers, name); }
std::string ServedRequest::Query(const std::string& name) const { return ValueOrEmpty(query, name); }
