// A picture with a size in the world, a pivot and a border. A cheap value to copy, which may be empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

class Texture;

/// The margins, in the sprite's pixels, that keep their size when it is sliced.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool operator==(const SpriteBorder&) const = default;
};

enum class DrawMode { Plain, Sliced, Tiled };

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 200;

  Sprite() = default;

  /// An SVG, PNG or JPEG resource; the extension may be left out. Cached for the run. A missing or damaged
  /// one gives an empty sprite and, once, a warning.
  static Sprite Load(std::string_view resourcePath);
  /// The same without the warning.
  static Sprite TryLoad(std::string_view resourcePath);
  /// From a file's content, which may come from outside.
  static Result<Sprite> Decode(std::string_view bytes, std::string name = {});
  static Sprite FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
  /// Plain white, one unit square.
  static Sprite White();
  /// Forgets the loaded resources that no sprite holds any more, with their textures. Returns their number.
  static int ReleaseUnused();

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Of a resource: its file name without folder and extension.
  const std::string& Name() const;
  /// In pixels; zero when empty.
  Vec2 Size() const;
  Vec2 SizeInUnits() const { return Size() / pixelsPerUnit; }

  Sprite WithBorder(SpriteBorder newBorder) const;
  Sprite WithBorder(float all) const { return WithBorder({all, all, all, all}); }
  Sprite WithPivot(Vec2 newPivot) const;
  Sprite WithPixelsPerUnit(float newPixelsPerUnit) const;

  /// The texture that suits `scale` screen pixels to one of the sprite's. None stands for white.
  const std::shared_ptr<Texture>& TextureAt(float scale) const;

  float pixelsPerUnit = kDefaultPixelsPerUnit;
  /// From (0, 0) at the bottom left to (1, 1) at the top right.
  Vec2 pivot{0.5f};
  SpriteBorder border;

 private:
  struct Source;

  std::shared_ptr<Source> source_;
};
