// Text as characters rather than bytes. All strings are UTF-8; invalid bytes read as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

/// Characters are counted as a reader does: a letter with its accents, or a flag, is one.
std::size_t CountCharacters(std::string_view text);
std::string FirstCharacters(std::string_view text, std::size_t count);
std::string DropLastCharacter(std::string_view text);

/// A form in which texts that differ only in case are equal, for searching.
std::string FoldCase(std::string_view text);
/// Dictionary order: negative, zero or positive.
int Collate(std::string_view left, std::string_view right);

}  // namespace Unicode
