/*
 * Opens a font file twice, with FreeType for drawing and with HarfBuzz for shaping, and turns
 * glyphs into pixel pictures. Outline fonts are loaded as shapes, widened by a stroker if asked,
 * and rendered to coverage. Colour fonts take another path, where a stored bitmap is scaled and
 * its channels are reordered. Both paths change the size set on the one face, so each call sets
 * its own before it loads a glyph.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>
#include <stb_image_resize.h>

#include <algorithm>
#include <span>

namespace {

constexpr float kUnitsPerPixel = 64;
constexpr int kRgbaBytes = 4;

// The stroked border replaces the glyph and the old one is freed. If no stroker can be made, the
// glyph stays as it was.
void Grow(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  // The radius is in 64ths of a pixel: 1.5 pixels become 96.
  FT_Stroker_Set(stroker, FT_Fixed(pixels * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

void PremultipliedBgraToRgba(std::span<std::uint8_t> pixels) {
  for (std::size_t i = 0; i < pixels.size(); i += kRgbaBytes) {
    std::swap(pixels[i], pixels[i + 2]);
    // Undoes the premultiplication: a channel of 64 at alpha 128 becomes 127. Taking at least 1
    // avoids dividing by zero on clear pixels, and the cap covers a channel greater than its
    // alpha.
    const int alpha = std::max<int>(pixels[i + 3], 1);
    for (std::uint8_t& channel : pixels.subspan(i, 3)) channel = std::min(channel * 255 / alpha, 255);
  }
}

}  // namespace

std::unique_ptr<Font> Font::Open(FT_Library library, const std::string& file, int faceIndex) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), faceIndex, &face) != 0) return nullptr;

  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* tables = hb_face_create(blob, faceIndex);
  std::unique_ptr<Font> font(new Font(file, face, hb_font_create(tables)));
  // The font keeps its own reference to the face, and the face to the blob, so only the local
  // references are dropped.
  hb_face_destroy(tables);
  hb_blob_destroy(blob);

  if (!font->IsColored() && !FT_IS_SCALABLE(face)) return nullptr;
  return font;
}

Font::~Font() {
  hb_font_destroy(shaper_);
  FT_Done_Face(face_);
}

bool Font::Has(char32_t codePoint) const { return FT_Get_Char_Index(face_, codePoint) != 0; }

bool Font::IsColored() const { return FT_HAS_COLOR(face_) && FT_HAS_FIXED_SIZES(face_); }

float Font::EmsPerUnit() const { return 1 / float(hb_face_get_upem(hb_font_get_face(shaper_))); }

GlyphPicture Font::Rasterize(unsigned glyph, int pixelsPerEm, float outline) const {
  if (IsColored()) return RasterizeColored(glyph, pixelsPerEm);

  FT_Glyph shape = nullptr;
  if (FT_Set_Pixel_Sizes(face_, 0, pixelsPerEm) != 0 ||
      FT_Load_Glyph(face_, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face_->glyph, &shape) != 0) {
    return {};
  }
  if (outline > 0) Grow(face_->glyph->library, shape, outline);

  GlyphPicture picture;
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(shape);
    picture.size = {drawn.bitmap.width, drawn.bitmap.rows};
    picture.bearing = {drawn.left, drawn.top};
    for (int y = 0; y < picture.size.y; ++y) {
      // Rows are copied one by one because the pitch, the step from row to row, can exceed the
      // width.
      const std::uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
      picture.pixels.insert(picture.pixels.end(), row, row + picture.size.x);
    }
  }
  // Holds the bitmap after a successful conversion and the unconverted shape after a failed one,
  // so this frees either.
  FT_Done_Glyph(shape);
  return picture;
}

// A colour font holds pictures of one size, which are scaled.
GlyphPicture Font::RasterizeColored(unsigned glyph, int pixelsPerEm) const {
  if (FT_Select_Size(face_, 0) != 0 || FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR) != 0) return {};
  const FT_Bitmap& stored = face_->glyph->bitmap;
  if (stored.pixel_mode != FT_PIXEL_MODE_BGRA || stored.width == 0 || stored.rows == 0) return {};

  // A stored size of 128 asked for at 32 gives 0.25, so a bitmap of 136 by 128 becomes 34 by 32.
  const float scale = float(pixelsPerEm) / face_->size->metrics.y_ppem;
  GlyphPicture picture;
  picture.size = glm::ceil(Vec2(stored.width, stored.rows) * scale);
  picture.bearing = Vec2(face_->glyph->bitmap_left, face_->glyph->bitmap_top) * scale;
  picture.pixels.resize(picture.size.x * picture.size.y * kRgbaBytes);
  stbir_resize_uint8(stored.buffer, int(stored.width), int(stored.rows), stored.pitch, picture.pixels.data(),
                     picture.size.x, picture.size.y, 0, kRgbaBytes);
  PremultipliedBgraToRgba(picture.pixels);
  return picture;
}
