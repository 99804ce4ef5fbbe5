/*
 * Converts between UTF-8, ICU's UTF-16 and code points, and lends out break iterators and a
 * collator. Those are made once per thread on first use, for the root locale, so the game's
 * language does not affect them.
 */
#include "engine/text/IcuText.h"

#include <memory>
#include <stdexcept>

namespace {

template <class T>
std::unique_ptr<T> MakeForRootLocale(T* (*create)(const icu::Locale&, UErrorCode&)) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<T> made(create(icu::Locale::getRoot(), status));
  // When this throws, the caller's thread_local stays uninitialized, and the next call tries
  // again.
  if (U_FAILURE(status)) throw std::runtime_error(std::string("No Unicode data: ") + u_errorName(status));
  return made;
}

}  // namespace

namespace IcuText {

icu::UnicodeString FromUtf8(std::string_view text) {
  return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
  std::string result;
  return text.toUTF8String(result);
}

std::u32string CodePoints(const icu::UnicodeString& text) {
  std::u32string codePoints;
  // Steps by code point: a surrogate pair takes two units but yields one element.
  for (int i = 0; i < text.length(); i = text.moveIndex32(i, 1)) codePoints += char32_t(text.char32At(i));
  return codePoints;
}

icu::BreakIterator& CharactersOf(const icu::UnicodeString& text) {
  thread_local const auto characters = MakeForRootLocale(&icu::BreakIterator::createCharacterInstance);
  // This also puts the iterator back at the start, so a caller may go straight to next().
  characters->setText(text);
  return *characters;
}

icu::BreakIterator& LineBreaksOf(const icu::UnicodeString& text) {
  thread_local const auto lines = MakeForRootLocale(&icu::BreakIterator::createLineInstance);
  lines->setText(text);
  return *lines;
}

const icu::Collator& DictionaryOrder() {
  thread_local const auto collator = MakeForRootLocale<icu::Collator>(&icu::Collator::createInstance);
  return *collator;
}

}  // namespace IcuText
