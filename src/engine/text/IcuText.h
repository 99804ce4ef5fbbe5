// What the text code shares of ICU: conversions and its costly, reusable objects.
#pragma once

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace IcuText {

icu::UnicodeString FromUtf8(std::string_view text);
std::string ToUtf8(const icu::UnicodeString& text);
std::u32string CodePoints(const icu::UnicodeString& text);

/// Each is valid while `text` lives, and until the thread's next call.
icu::BreakIterator& CharactersOf(const icu::UnicodeString& text);
icu::BreakIterator& LineBreaksOf(const icu::UnicodeString& text);
const icu::Collator& DictionaryOrder();

}  // namespace IcuText
