/*
 * Walks the text once, collecting fields, and hands over a line when an unquoted line feed or the
 * end of the text closes it.
 */
#include "framework/config/CSVReader.h"

namespace RUverevave::CSVReader {

void LoadFromString(std::string_view text, const ReadLineDelegate& onLine) {
  std::vector<std::string> fields(1);
  int lineIndex = 0;
  bool quoted = false, lineBegun = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char character = text[at];
    if (character == '\r') continue;
    lineBegun = true;
    // Inside quotes a doubled quote is one literal quote, so this must be tested before the
    // closing quote below.
    if (quoted && text.substr(at).starts_with("\"\"")) {
      fields.back() += text[++at];
    } else if (character == '"') {
      quoted = !quoted;
    } else if (character == ',' && !quoted) {
      fields.emplace_back();
    } else if (character == '\n' && !quoted) {
      onLine(lineIndex++, fields);
      fields.assign(1, "");
      lineBegun = false;
    } else {
      fields.back() += character;
    }
  }
  if (lineBegun) onLine(lineIndex, fields);
}

}  // namespace RUverevave::CSVReader
