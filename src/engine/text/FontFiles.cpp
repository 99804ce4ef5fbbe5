/*
 * Finds installed fonts through Fontconfig, by family or by a character they must contain, and
 * opens them with FreeType. Each answer is remembered by request, even a null one, so a repeated
 * request does not search again. The opened fonts are owned by byFile_ under their path and face
 * index, so requests that lead to the same face share one Font.
 */
#include "engine/text/FontFiles.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <set>

namespace {

FcPattern* UprightPattern(const char* style) {
  return FcPatternBuild(nullptr, FC_STYLE, FcTypeString, style, FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN,
                        nullptr);
}

}  // namespace

FontFiles& FontFiles::Shared() {
  static FontFiles files;
  return files;
}

FontFiles::FontFiles() : installed_(FcInitLoadConfigAndFonts()) { FT_Init_FreeType(&library_); }

FontFiles::~FontFiles() {
  // Closing a face needs its library, so the fonts must go before FT_Done_FreeType.
  byFile_.clear();
  FT_Done_FreeType(library_);
  if (installed_) FcConfigDestroy(installed_);
}

const Font* FontFiles::Family(const std::string& name, bool bold) {
  const auto [known, isNew] = (bold ? bold_ : regular_).try_emplace(name);
  if (!isNew) return known->second;

  FcPattern* pattern = UprightPattern(bold ? "Bold" : "Regular");
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  known->second = OpenFirst(pattern);
  // The inner call adds to regular_, not bold_, so `known` stays valid. The regular font is then
  // remembered as the bold answer too.
  if (!known->second && bold) known->second = Family(name, false);
  return known->second;
}

const Font* FontFiles::Having(char32_t codePoint) {
  const auto [known, isNew] = byCodePoint_.try_emplace(codePoint);
  if (!isNew) return known->second;

  FcPattern* pattern = UprightPattern("Regular");
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, codePoint);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcCharSetDestroy(wanted);
  return known->second = OpenFirst(pattern);
}

// Takes over the pattern and destroys it. Faces are tried by path and then by index, and one that
// fails to open gives way to the next.
const Font* FontFiles::OpenFirst(FcPattern* pattern) {
  FcObjectSet* properties = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  FcFontSet* matches = FcFontList(installed_, pattern, properties);
  FcObjectSetDestroy(properties);
  FcPatternDestroy(pattern);
  if (!matches) return nullptr;

  std::set<std::pair<std::string, int>> faces;  // sorted, so that every run picks the same
  for (int i = 0; i < matches->nfont; ++i) {
    FcChar8* file = nullptr;
    int index = 0;
    FcPatternGetInteger(matches->fonts[i], FC_INDEX, 0, &index);
    if (FcPatternGetString(matches->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
      faces.emplace(reinterpret_cast<const char*>(file), index);
    }
  }
  // The set owns the path strings, which were copied into `faces` before it goes.
  FcFontSetDestroy(matches);

  for (const auto& face : faces) {
    std::unique_ptr<Font>& font = byFile_[face];
    if (!font) font = Font::Open(library_, face.first, face.second);
    if (font) return font.get();
  }
  return nullptr;
}
