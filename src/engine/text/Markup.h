// Reads the colour tags of a text: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red> and </color>. They nest.
// Anything else between angle brackets is text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

struct TextSpan {
  std::string_view text;
  std::optional<Color> color;
};

namespace Markup {

/// The spans point into `text`.
std::vector<TextSpan> Parse(std::string_view text);
std::string Strip(std::string_view text);
/// Makes text from outside safe to put between tags: it looks the same, but no tag in it is read.
std::string Escape(std::string_view text);

}  // namespace Markup
