/*
 * Converts UTF-8 to ICU's UTF-16 strings, does the work there and converts the result back.
 * Counting and cutting go by the boundaries of ICU's character iterator, so an accent or a joined
 * emoji is never split from its base.
 */
#include "engine/text/Unicode.h"

#include "engine/text/IcuText.h"

using namespace IcuText;

namespace Unicode {

std::u32string Decode(std::string_view text) { return CodePoints(FromUtf8(text)); }

std::string Encode(std::u32string_view codePoints) {
  icu::UnicodeString units;
  for (const char32_t codePoint : codePoints) units.append(UChar32(codePoint));
  return ToUtf8(units);
}

std::size_t CountCharacters(std::string_view text) {
  const icu::UnicodeString units = FromUtf8(text);
  icu::BreakIterator& characters = CharactersOf(units);
  std::size_t count = 0;
  while (characters.next() != icu::BreakIterator::DONE) ++count;
  return count;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  const icu::UnicodeString units = FromUtf8(text);
  // A text has no more characters than bytes, so the clamp changes no result but keeps a huge
  // count within int. Running past the end yields DONE, which means the whole text.
  const int end = CharactersOf(units).next(static_cast<int>(std::min(count, text.size())));
  return ToUtf8(end == icu::BreakIterator::DONE ? units : units.tempSubString(0, end));
}

std::string DropLastCharacter(std::string_view text) {
  if (text.empty()) return {};
  const icu::UnicodeString units = FromUtf8(text);
  // Cuts at the last boundary before the end. An empty text has none, hence the early return.
  return ToUtf8(units.tempSubString(0, CharactersOf(units).preceding(units.length())));
}

std::string FoldCase(std::string_view text) { return ToUtf8(FromUtf8(text).foldCase()); }

int Collate(std::string_view left, std::string_view right) {
  UErrorCode status = U_ZERO_ERROR;
  return DictionaryOrder().compare(FromUtf8(left), FromUtf8(right), status);
}

}  // namespace Unicode
