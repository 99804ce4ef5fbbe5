// One face of a font file: it shapes text and draws single glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct hb_font_t;

/// Rows run from the top: a byte of coverage a pixel or, from a colour font, RGBA.
struct GlyphPicture {
  glm::ivec2 size{0};
  /// From the pen to the top left corner, in pixels with y up.
  Vec2 bearing{0};
  std::vector<std::uint8_t> pixels;
};

class Font {
 public:
  /// Nothing when the file is no usable font.
  static std::unique_ptr<Font> Open(FT_LibraryRec_* library, const std::string& file, int faceIndex);
  Font(const Font&) = delete;
  ~Font();

  const std::string& File() const { return file_; }
  bool Has(char32_t codePoint) const;
  bool IsColored() const;
  hb_font_t* Shaper() const { return shaper_; }
  /// The shaper's lengths times this are ems.
  float EmsPerUnit() const;
  /// Grown by `outline` pixels on every side. Empty for a blank.
  GlyphPicture Rasterize(unsigned glyph, int pixelsPerEm, float outline) const;

 private:
  Font(std::string file, FT_FaceRec_* face, hb_font_t* shaper)
      : file_(std::move(file)), face_(face), shaper_(shaper) {}
  GlyphPicture RasterizeColored(unsigned glyph, int pixelsPerEm) const;

  std::string file_;
  FT_FaceRec_* face_;
  hb_font_t* shaper_;
};
