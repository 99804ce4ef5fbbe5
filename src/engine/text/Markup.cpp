/*
 * Cuts a text into coloured spans by scanning for "<" and keeping a stack of the open colours.
 * Strip joins the spans that Parse finds, and Escape alters each "<" so that Parse finds no tag
 * there.
 */
#include "engine/text/Markup.h"

#include "engine/core/Strings.h"

namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";
constexpr std::string_view kWordJoiner = "\u2060";
constexpr std::size_t kLongestTag = 24;

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},  {"grey", 0x808080},    {"red", 0xFF0000},
    {"orange", 0xFFA500}, {"yellow", 0xFFFF00}, {"green", 0x008000},   {"lime", 0x00FF00},
    {"cyan", 0x00FFFF},   {"blue", 0x0000FF},   {"magenta", 0xFF00FF}, {"purple", 0x800080},
};

/// `tag` runs from "<" to ">".
std::optional<Color> ColorOpenedBy(std::string_view tag) {
  if (!tag.starts_with(kOpening)) return std::nullopt;
  tag.remove_prefix(kOpening.size());
  tag.remove_suffix(1);
  const std::string value = Strings::ToLower(Strings::Trim(tag));
  for (const auto& [name, rgb] : kNamedColors) {
    if (value == name) return Color::Hex(rgb);
  }
  return Color::Parse(value);
}

}  // namespace

namespace Markup {

std::vector<TextSpan> Parse(std::string_view text) {
  std::vector<TextSpan> spans;
  // The bottom entry stands for text outside any tag. It is not popped: with nothing else open, a
  // closing tag is ordinary text.
  std::vector<std::optional<Color>> open{std::nullopt};
  std::size_t spanStart = 0;
  for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
    // Without a ">" among the next 24 bytes, find returns npos, adding 1 wraps to 0, and the empty
    // tag matches nothing. The limit also keeps the search short.
    const std::string_view tag = text.substr(at, text.substr(at, kLongestTag).find('>') + 1);
    const std::optional<Color> opened = ColorOpenedBy(tag);
    // Leaving spanStart alone keeps the unread bracket inside the current span.
    if (!opened && (tag != kClosing || open.size() == 1)) continue;

    // Spans may be empty: "<color=red>A</color>" gives an empty one, a red "A" and another empty
    // one.
    spans.push_back({text.substr(spanStart, at - spanStart), open.back()});
    spanStart = at + tag.size();
    if (opened) {
      open.push_back(opened);
    } else {
      open.pop_back();
    }
  }
  spans.push_back({text.substr(spanStart), open.back()});
  return spans;
}

std::string Strip(std::string_view text) {
  std::string plain;
  for (const TextSpan& span : Parse(text)) plain += span.text;
  return plain;
}

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    escaped += byte;
    if (byte == '<') escaped += kWordJoiner;
  }
  return escaped;
}

}  // namespace Markup
