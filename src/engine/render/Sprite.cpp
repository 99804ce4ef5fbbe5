#include "engine/render/Sprite.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/device/Resources.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

namespace {

// A drawing is rasterised at scales that are powers of the square root of two: its levels. The lowest is
// about a pixel on its longest side, so that a drawing shown small is drawn at its size instead of sampled
// from a larger raster, which skips pixels and breaks its pattern.
constexpr float kLongestRasterSide = 2048;
constexpr float kLevelTolerance = 0.05f;

struct LoadedSprite {
  Result<Sprite> sprite;
  bool reported = false;
};

using LoadedSprites = std::map<std::string, LoadedSprite, std::less<>>;

LoadedSprite& Loaded(std::string_view path) {
  auto& cache = PerRun<LoadedSprites>();
  if (const auto known = cache.find(path); known != cache.end()) return known->second;
  const auto bytes = Resources::Read(path);
  auto sprite = bytes ? Sprite::Decode(*bytes, std::filesystem::path(path).stem()) : Failure{bytes.Error()};
  return cache.emplace(path, LoadedSprite{std::move(sprite)}).first->second;
}

}  // namespace

struct Sprite::Source {
  std::string name;
  Vec2 size{0};
  std::string svg;
  /// Of a drawing by level, of a bitmap by the number of halvings.
  std::map<int, std::shared_ptr<Texture>> textures;
  /// Its texture belongs to a caller, who may change it.
  bool borrowed = false;

  const std::shared_ptr<Texture>& Rasterized(float scale) {
    const float longestSide = std::max(size.x, size.y);
    const float largestScale = kLongestRasterSide / longestSide;
    const float exactLevel = 2 * std::log2(std::min(scale, largestScale));
    const int lowestLevel = int(std::floor(-2 * std::log2(std::max(longestSide, 1.0f))));
    const int level = std::max(lowestLevel, int(std::ceil(exactLevel - kLevelTolerance)));
    const auto near = textures.lower_bound(level);
    if (near != textures.end() && near->first <= level + 1) return near->second;

    const glm::ivec2 pixels = glm::max(glm::round(size * std::exp2(float(level) / 2)), 1.0f);
    const auto picture = Picture::Rasterize(svg, pixels);
    if (!picture) Log::Warning("The picture {} cannot be drawn: {}", name, picture.Error());
    return textures[level] = std::make_shared<Texture>(picture ? *picture : Picture{});
  }

  // Bilinear filtering skips pixels below half size.
  const std::shared_ptr<Texture>& Reduced(float scale) {
    int halvings = 0;
    for (; !borrowed && scale < 0.5f && textures[halvings]->Size().x > 1; scale *= 2, ++halvings) {
      if (!textures.contains(halvings + 1)) textures[halvings + 1] = textures[halvings]->Halved();
    }
    return textures[halvings];
  }
};

Sprite Sprite::Load(std::string_view resourcePath) {
  LoadedSprite& loaded = Loaded(resourcePath);
  if (loaded.sprite) return *loaded.sprite;
  if (!std::exchange(loaded.reported, true)) {
    Log::Warning("The picture {} cannot be loaded: {}", resourcePath, loaded.sprite.Error());
  }
  return {};
}

Sprite Sprite::TryLoad(std::string_view resourcePath) {
  const auto& sprite = Loaded(resourcePath).sprite;
  return sprite ? *sprite : Sprite();
}

Result<Sprite> Sprite::Decode(std::string_view bytes, std::string name) {
  Sprite sprite;
  if (const auto size = Picture::MeasureSvg(bytes)) {
    sprite.source_.reset(new Source{std::move(name), *size, std::string(bytes)});
    return sprite;
  }
  const auto picture = Picture::Decode(bytes);
  if (!picture) return Failure{picture.Error()};
  sprite = FromTexture(std::make_shared<Texture>(*picture), std::move(name));
  sprite.source_->borrowed = false;
  return sprite;
}

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, std::string name) {
  Sprite sprite;
  if (texture) sprite.source_.reset(new Source{std::move(name), texture->Size(), {}, {{0, texture}}, true});
  return sprite;
}

Sprite Sprite::White() {
  // The painter draws a missing texture as white, and faster than any real one.
  static const std::shared_ptr<Source> white(new Source{"White", Vec2(kDefaultPixelsPerUnit), {}, {}, true});
  Sprite sprite;
  sprite.source_ = white;
  return sprite;
}

int Sprite::ReleaseUnused() {
  // A failed load stays, so that it is reported once.
  return int(std::erase_if(PerRun<LoadedSprites>(), [](const auto& entry) {
    const Result<Sprite>& sprite = entry.second.sprite;
    return sprite && sprite->source_.use_count() == 1;
  }));
}

const std::string& Sprite::Name() const {
  static const std::string none;
  return source_ ? source_->name : none;
}

Vec2 Sprite::Size() const { return source_ ? source_->size : Vec2(0); }

Sprite Sprite::WithBorder(SpriteBorder newBorder) const {
  Sprite copy = *this;
  copy.border = newBorder;
  return copy;
}

Sprite Sprite::WithPivot(Vec2 newPivot) const {
  Sprite copy = *this;
  copy.pivot = newPivot;
  return copy;
}

Sprite Sprite::WithPixelsPerUnit(float newPixelsPerUnit) const {
  Sprite copy = *this;
  copy.pixelsPerUnit = newPixelsPerUnit;
  return copy;
}

const std::shared_ptr<Texture>& Sprite::TextureAt(float scale) const {
  static const std::shared_ptr<Texture> none;
  if (!source_) return none;
  if (!(scale > 0)) scale = 1;
  return source_->svg.empty() ? source_->Reduced(scale) : source_->Rasterized(scale);
}
