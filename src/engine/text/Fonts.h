// Chooses the font for each character: the game's rounded face where it can, a fallback where it cannot.
// Cyrillic always takes a face whose letters are upright.
#pragma once

#include <string>
#include <string_view>

class Font;

namespace Fonts {

/// Chinese, Japanese and Korean draw the characters that they share differently, and Russian is drawn in its
/// own face. `language` is a name as DeviceDescription gives it. Texts already shown follow.
void SetLanguage(std::string_view language);
/// The family that the current language takes its ideographs from.
const std::string& IdeographFamily();
/// The face that the current language is drawn in where it can be: Russian takes one with upright Cyrillic.
const std::string& MainFamily();
/// Changes whenever a language chooses other fonts than the last one did.
const void* CurrentChoice();

/// For one character as a reader counts them. Null only on a system without any font.
const Font* For(std::u32string_view character, bool bold);
/// The code points of a UTF-8 text that no font can draw.
std::u32string MissingGlyphs(std::string_view text);

}  // namespace Fonts
