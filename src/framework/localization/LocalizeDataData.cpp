/*
 * Reads a table row column by column, the id first and then the texts in the order of kLanguages,
 * and picks the text for a language name.
 */
#include "framework/localization/LocalizeDataData.h"

#include "engine/core/Strings.h"
#include "framework/config/TableText.h"

void LocalizeDataData::Columns(TableRow& row) {
  row(ID);
  // An id written as `a\;b` becomes `a,b`. The texts below have only their comma marks replaced.
  ID = Strings::Replace(Strings::Replace(ID, kCommaMark, ","), kLineFeedMark, "\n");
  for (const Language& language : kLanguages) {
    std::string& text = this->*language.column;
    row(text);
    text = Strings::Replace(text, kCommaMark, ",");
  }
}

const std::string& LocalizeDataData::In(std::string_view language) const {
  if (language == "Chinese\t\t\t") return ChineseTraditional;
  for (const Language& known : kLanguages) {
    if (known.name == language) return this->*known.column;
  }
  return English;
}
