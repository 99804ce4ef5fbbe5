/*
 * Turns the bytes of picture files into RGBA pixels, and such pixels back into a PNG. Decode goes
 * by the first bytes: a PNG or JPEG has its header checked before SDL_image unpacks it, while
 * anything else must pass MeasureSvg and goes on to Rasterize. Both paths end in FromSurface,
 * which copies the decoder's surface into the one layout used here. Failures are returned with a
 * reason.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "engine/device/Files.h"

namespace {

// Also keeps the length within an int, which the stream and the header reader take.
constexpr std::size_t kLargestFile = 32 << 20;
constexpr std::size_t kLargestSvg = 2 << 20;
constexpr auto kNowhere = std::string_view::npos;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads from `bytes` without copying them, so they must outlive it.
Stream StreamOf(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_RWclose};
}

Failure Damaged(std::string_view reason) { return {fmt::format("Damaged picture: {}", reason)}; }

// Phrased so that NaN fails as well, since `size.x >= 1` is false for it.
bool IsAllowedSize(Vec2 size) {
  return size.x >= 1 && size.y >= 1 && size.x <= Picture::kLongestSide && size.y <= Picture::kLongestSide;
}

// Takes the surface's top left `size` pixels, and frees it.
Result<Picture> FromSurface(SDL_Surface* decoded, glm::ivec2 size) {
  const Surface original(decoded, SDL_FreeSurface);
  if (!original) return Damaged(IMG_GetError());
  const Surface surface(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface) return Damaged(SDL_GetError());

  // Starts as zeros, so what a smaller surface doesn't cover stays transparent.
  Picture picture{size, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
  const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
  // Row by row, because the surface's pitch may be larger than its visible pixels.
  for (std::size_t y = 0; y < std::size_t(std::min(size.y, surface->h)); ++y) {
    std::memcpy(&picture.rgba[y * size.x * 4], rows + y * surface->pitch, std::min(size.x, surface->w) * 4UL);
  }
  return picture;
}

// The decoder would fill the missing part with grey and report success.
bool IsCutShort(std::string_view jpeg) {
  // Looks only after the last scan, because an embedded thumbnail has an end marker of its own
  // that would hide a missing one.
  const std::size_t lastScan = jpeg.rfind("\xFF\xDA");
  return lastScan == kNowhere || jpeg.find("\xFF\xD9", lastScan) == kNowhere;
}

std::istringstream Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != kNowhere; at = tag.find(name, at + 1)) {
    // Only a name after white space counts, so `stroke-width` isn't taken for `width`.
    if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    const std::size_t quote = tag.find_first_of("\"'", at);
    if (quote == kNowhere) break;
    std::string value(tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1));
    std::ranges::replace(value, ',', ' ');
    // A percentage gives no pixels. Its empty stream makes the caller's read fail, just as a
    // missing attribute does.
    return std::istringstream(value.ends_with('%') ? "" : value);
  }
  return {};
}

}  // namespace

Result<Picture> Picture::Decode(std::string_view bytes) {
  const bool isPng = bytes.starts_with("\x89PNG");
  const bool isJpeg = bytes.starts_with("\xFF\xD8\xFF");
  if (!isPng && !isJpeg) {
    const auto size = MeasureSvg(bytes);
    if (!size) return Failure{size.Error()};
    return Rasterize(bytes, glm::round(*size));
  }
  if (bytes.size() > kLargestFile) return Failure{"The picture's file is too large"};

  glm::ivec2 size{0};
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  // Reads the header alone, so an oversized picture is refused before its pixels are unpacked.
  if (!stbi_info_from_memory(data, int(bytes.size()), &size.x, &size.y, nullptr))
    return Damaged("bad header");
  if (!IsAllowedSize(size)) return Failure{"The picture is too large"};
  if (isJpeg && IsCutShort(bytes)) return Damaged("cut short");
  const Stream stream = StreamOf(bytes);
  return FromSurface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), size);
}

Result<Vec2> Picture::MeasureSvg(std::string_view bytes) {
  const std::size_t first = bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  // A declaration or comment may precede the tag, but the first character must be `<`.
  const std::size_t start = first != kNowhere && bytes[first] == '<' ? bytes.find("<svg") : kNowhere;
  if (start == kNowhere) return Failure{"Not a PNG, JPEG or SVG picture"};
  if (bytes.size() > kLargestSvg) return Failure{"The picture's file is too large"};
  if (bytes.find("</svg>", start) == kNowhere) return Damaged("cut short");

  const std::string_view tag = bytes.substr(start, bytes.find('>', start) - start);
  Vec2 size{0}, corner{0};
  // Reading stops at a unit, so "24px" gives 24. Unless both sides can be read, the viewBox
  // decides; if that fails too, a side left at 0 is refused below.
  if (!(Attribute(tag, "width") >> size.x) || !(Attribute(tag, "height") >> size.y)) {
    Attribute(tag, "viewBox") >> corner.x >> corner.y >> size.x >> size.y;
  }
  if (!IsAllowedSize(size)) return Damaged("no usable size");
  return size;
}

Result<Picture> Picture::Rasterize(std::string_view svg, glm::ivec2 size) {
  const auto ownSize = MeasureSvg(svg);
  if (!ownSize) return Failure{ownSize.Error()};
  // The reader keeps the proportions. Cover `size` and crop, or a half-empty last row would show between
  // tiles.
  const Vec2 scales = Vec2(size) / *ownSize;
  // A 24x24 drawing asked for at 100x50 has scales of 4.17 and 2.08, so it is drawn at 100x100 and
  // loses its lower half. The small subtraction keeps a rounding error such as 100.00001 from
  // becoming 101.
  const Vec2 cover = glm::ceil(*ownSize * std::max(scales.x, scales.y) - 0.001f);
  if (!IsAllowedSize(size) || !IsAllowedSize(cover)) return Failure{"The picture is too large"};
  return FromSurface(IMG_LoadSizedSVG_RW(StreamOf(svg).get(), int(cover.x), int(cover.y)), size);
}

Color Picture::At(int x, int y) const {
  // Rows are stored from the top, so y is turned over: in a 4x3 picture, At(1, 0) reads row 2,
  // from byte (2 * 4 + 1) * 4 = 36.
  const std::uint8_t* pixel = &rgba.at((std::size_t(size.y - 1 - y) * size.x + x) * 4);
  return Color{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])} * (1.0f / 255);
}

Result<std::string> Picture::EncodePng() const {
  auto* pixels = const_cast<std::uint8_t*>(rgba.data());  // only read
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  // Encoded in memory, because the encoder overlooks a full disk.
  constexpr std::size_t kRoomForHeaders = 1024;
  // The memory stream can't grow, so it gets ample room, and its final position tells how much to
  // keep.
  std::string png(rgba.size() * 2 + kRoomForHeaders, '\0');
  const Stream stream(SDL_RWFromMem(png.data(), int(png.size())), SDL_RWclose);
  if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return Failure{SDL_GetError()};
  return png.substr(0, SDL_RWtell(stream.get()));
}

Result<> Picture::SavePng(const std::filesystem::path& file) const {
  const auto png = EncodePng();
  if (!png) return Failure{png.Error()};
  return WriteFile(std::filesystem::absolute(file), *png);
}
