// Colour markup for log lines and labels.
#pragma once

#include <string>

#include "engine/core/Color.h"

namespace StringExtension {

inline std::string ToColor(std::string_view text, Color color) {
  return "<color=#" + color.ToHex() + ">" + std::string(text) + "</color>";
}

}  // namespace StringExtension
