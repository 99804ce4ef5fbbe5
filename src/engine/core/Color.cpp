/*
 * Converts colours to and from hexadecimal text; Parse wants a leading '#', which ToHex leaves
 * out.
 */
#include "engine/core/Color.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/Math.h"

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#FF000080" gives 0xFF0000 after the shift, with an alpha of 128 / 255.
  return hasAlpha ? Hex(value >> 8, float(value & 255) / 255) : Hex(value);
}

std::string Color::ToHex() const {
  // Clamped, since a channel of 1.5 would need three digits.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}
