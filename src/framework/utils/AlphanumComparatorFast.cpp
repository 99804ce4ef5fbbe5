/*
 * Compares two file names chunk by chunk, a chunk being a run of digits or a run of other
 * characters. Two digit chunks are ordered by value, any other pair by collation, and the first
 * difference decides.
 */
#include "framework/utils/AlphanumComparatorFast.h"

#include <algorithm>

#include "engine/text/Unicode.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name.
std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// Takes the leading run of digits, or of other characters, off the text.
std::string_view TakeChunk(std::string_view& text) {
  std::size_t length = 1;
  while (length < text.size() && IsDigit(text[length]) == IsDigit(text[0])) ++length;
  const std::string_view chunk = text.substr(0, length);
  text.remove_prefix(length);
  return chunk;
}

/// Digit by digit, so that no run is too long.
int CompareNumbers(std::string_view a, std::string_view b) {
  while (a.starts_with('0')) a.remove_prefix(1);
  while (b.starts_with('0')) b.remove_prefix(1);
  // With the leading zeros gone, the longer run is the larger number: 10 against 9.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return std::clamp(a.compare(b), -1, 1);
}

int LengthOf(std::string_view text) { return int(Unicode::Decode(text).size()); }

}  // namespace

int AlphanumComparatorFast::Compare(std::string_view x, std::string_view y) {
  std::string_view restOfX = FileNameOf(x), restOfY = FileNameOf(y);
  while (!restOfX.empty() && !restOfY.empty()) {
    const std::string_view a = TakeChunk(restOfX), b = TakeChunk(restOfY);
    const int order = IsDigit(a[0]) && IsDigit(b[0]) ? CompareNumbers(a, b) : Unicode::Collate(a, b);
    if (order != 0) return order;
  }
  // Reached when one name runs out with no difference so far: "a01" and "a1" tie by value, and 3 -
  // 2 puts "a01" last.
  return LengthOf(FileNameOf(x)) - LengthOf(FileNameOf(y));
}
