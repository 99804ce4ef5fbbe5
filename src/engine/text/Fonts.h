// Chooses the font for each character: the game's rounded face where it can, a fallback where it cannot.
#pragma once

#include <string>
#include <string_view>

class Font;

namespace Fonts {

/// Chinese, Japanese and Korean draw the characters that they share differently. `language` is a name as
/// DeviceDescription gives it. Texts already shown follow.
void SetLanguage(std::string_view language);
/// The family that the current language takes its ideographs from.
const std::string& IdeographFamily();

/// For one character as a reader counts them. Null only on a system without any font.
const Font* For(std::u32string_view character, bool bold);
/// The code points of a UTF-8 text that no font can draw.
std::u32string MissingGlyphs(std::string_view text);

}  // namespace Fonts
