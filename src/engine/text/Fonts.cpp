/*
 * Walks an ordered list of font families for one reader-counted character and takes the first
 * whose font can draw it. The language is kept per run as a pointer to one of the constant choices
 * below, which settles the main face and the source of ideographs. For reads that setting, so
 * SetLanguage affects later calls only. MissingGlyphs asks For about single code points and tests
 * the answer again, because the last resort may lack the character.
 */
#include "engine/text/Fonts.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/text/FontFiles.h"
#include "engine/text/Unicode.h"

namespace {

const std::string kMain = "Comfortaa";
// Comfortaa draws д, и and т in their cursive forms, which upright text must not use.
const std::string kCyrillic = "Manrope";
const std::string kDevanagari = "Noto Sans Devanagari";
const std::string kGeneral = "Noto Sans";
const std::string kSymbols = "Noto Sans Symbols2";
const std::string kEmoji = "Noto Color Emoji";
const std::string kJapanese = "Noto Sans CJK JP";
const std::string kKorean = "Noto Sans CJK KR";
const std::string kSimplified = "Noto Sans CJK SC";
const std::string kTraditional = "Noto Sans CJK TC";

constexpr char32_t kEmojiSelector = 0xFE0F;

// One for each way of choosing, so that its address tells texts when to choose their fonts again.
struct Choice {
  const std::string* main;
  const std::string* ideographs;
};
const Choice kDefault{&kMain, &kSimplified}, kJapaneseChoice{&kMain, &kJapanese},
    kKoreanChoice{&kMain, &kKorean}, kTraditionalChoice{&kMain, &kTraditional},
    kRussianChoice{&kCyrillic, &kSimplified};

struct LanguageSetting {
  const Choice* choice = &kDefault;
};

bool IsCyrillic(std::u32string_view character) {
  UErrorCode error = U_ZERO_ERROR;
  return uscript_getScript(UChar32(character.front()), &error) == USCRIPT_CYRILLIC;
}

bool NeedsGlyph(char32_t codePoint) {
  return !u_iscntrl(UChar32(codePoint)) &&
         !u_hasBinaryProperty(UChar32(codePoint), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// Code points that draw nothing do not count against a font: a letter followed by U+FE0F is
// covered by a font that has just the letter. A null font covers nothing.
bool Covers(const Font* font, std::u32string_view character) {
  return font && std::ranges::all_of(character, [&](char32_t c) { return font->Has(c) || !NeedsGlyph(c); });
}

// The selector counts at any position. U+2764 alone starts with the text faces, while U+2764
// U+FE0F starts with the emoji family.
bool IsEmoji(std::u32string_view character) {
  return u_hasBinaryProperty(UChar32(character.front()), UCHAR_EMOJI_PRESENTATION) ||
         character.find(kEmojiSelector) != character.npos;
}

}  // namespace

namespace Fonts {

void SetLanguage(std::string_view language) {
  const Choice*& choice = PerRun<LanguageSetting>().choice;
  // Reset first, so that a name matching no line below gets the default and not the previous
  // language's choice.
  choice = &kDefault;
  if (language == "Japanese") choice = &kJapaneseChoice;
  if (language == "Korean") choice = &kKoreanChoice;
  if (language == "ChineseTraditional") choice = &kTraditionalChoice;
  if (language == "Russian") choice = &kRussianChoice;
}

const std::string& IdeographFamily() { return *PerRun<LanguageSetting>().choice->ideographs; }

const std::string& MainFamily() { return *PerRun<LanguageSetting>().choice->main; }

const void* CurrentChoice() { return PerRun<LanguageSetting>().choice; }

const Font* For(std::u32string_view character, bool bold) {
  FontFiles& files = FontFiles::Shared();
  const std::string* first = IsEmoji(character)      ? &kEmoji
                             : IsCyrillic(character) ? &kCyrillic
                                                     : &MainFamily();
  // Order decides: a later family supplies only what the earlier ones lack. The CJK faces have
  // Latin letters too, so they must come after the main face.
  for (const std::string* family :
       {first, &kMain, &kDevanagari, &kGeneral, &IdeographFamily(), &kSymbols, &kEmoji}) {
    const Font* font = files.Family(*family, bold);
    if (Covers(font, character)) return font;
  }
  // No listed family covers the whole character, perhaps for a rare combining mark. Its first code
  // point is tried alone, so this recurses once at most.
  if (character.size() > 1) return For(character.substr(0, 1), bold);
  const Font* any = files.Having(character.front());
  return any ? any : files.Family(kGeneral, bold);
}

std::u32string MissingGlyphs(std::string_view text) {
  std::u32string missing;
  for (const char32_t codePoint : Unicode::Decode(text)) {
    const std::u32string_view character(&codePoint, 1);
    if (!Covers(For(character, true), character)) missing += codePoint;
  }
  return missing;
}

}  // namespace Fonts
