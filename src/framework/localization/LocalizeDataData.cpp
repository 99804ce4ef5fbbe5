#include "framework/localization/LocalizeDataData.h"

const std::string& LocalizeDataData::In(std::string_view language) const {
  if (language == "Chinese\t\t\t") return ChineseTraditional;
  for (const Language& known : kLanguages) {
    if (known.name == language) return this->*known.column;
  }
  return English;
}
