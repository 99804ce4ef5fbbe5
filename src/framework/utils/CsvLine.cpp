/*
 * Doubles the inner quotes before adding the outer pair, so a"b becomes "a""b"; plain fields stay
 * bare.
 */
#include "framework/utils/CsvLine.h"

#include "engine/core/Strings.h"

std::string CsvLine(std::vector<std::string> fields) {
  for (std::string& field : fields) {
    if (field.find_first_of(",;\n\"") == field.npos) continue;
    field = '"' + Strings::Replace(field, "\"", "\"\"") + '"';
  }
  return Strings::Join(fields, ",") + '\n';
}
