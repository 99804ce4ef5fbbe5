// Pixels in memory: RGBA with straight alpha, rows from the top.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Result.h"

struct Picture {
  /// Larger pictures are refused before any memory is spent on them.
  static constexpr int kLongestSide = 4096;

  /// A PNG, JPEG or SVG file, told apart by content.
  static Result<Picture> Decode(std::string_view bytes);
  /// An SVG file at exactly this size.
  static Result<Picture> Rasterize(std::string_view svg, glm::ivec2 size);
  /// The size that an SVG file states for itself; a failure for anything else.
  static Result<Vec2> MeasureSvg(std::string_view bytes);

  /// Counted from the bottom left, as on the screen.
  Color At(int x, int y) const;
  Result<std::string> EncodePng() const;
  Result<> SavePng(const std::filesystem::path& file) const;

  glm::ivec2 size{0};
  std::vector<std::uint8_t> rgba;
};
