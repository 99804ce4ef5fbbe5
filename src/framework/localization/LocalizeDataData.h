// One row of the localization table: a text in all fifteen languages.
#pragma once

#include <array>
#include <string>
#include <string_view>

class TableRow;

struct LocalizeDataData {
  /// The table has no quoting, so it writes a comma as `\;` and a line feed as `\ n`.
  static constexpr std::string_view kCommaMark = "\\;", kLineFeedMark = "\\ n";

  void Columns(TableRow& row);
  /// The English text for a language without a column.
  const std::string& In(std::string_view language) const;

  std::string ID, English, Japanese, ChineseSimplified, ChineseTraditional, French, German, Vietnamese, Hindi,
      Indonesian, Italian, Korean, Portuguese, Russian, Spanish, Turkish;
};

struct Language {
  std::string_view name;
  /// What its speakers call it.
  std::string_view ownName;
  std::string LocalizeDataData::*column;
};

/// In the order of the table's columns.
inline constexpr std::array<Language, 15> kLanguages{{
    {"English", "English", &LocalizeDataData::English},
    {"Japanese", "日本語", &LocalizeDataData::Japanese},
    {"ChineseSimplified", "简体中文", &LocalizeDataData::ChineseSimplified},
    {"ChineseTraditional", "繁體中文", &LocalizeDataData::ChineseTraditional},
    {"French", "Français", &LocalizeDataData::French},
    {"German", "Deutsch", &LocalizeDataData::German},
    {"Vietnamese", "Tiếng Việt", &LocalizeDataData::Vietnamese},
    {"Hindi", "हिन्दी", &LocalizeDataData::Hindi},
    {"Indonesian", "Indonesia", &LocalizeDataData::Indonesian},
    {"Italian", "Italiano", &LocalizeDataData::Italian},
    {"Korean", "한국어", &LocalizeDataData::Korean},
    {"Portuguese", "Português", &LocalizeDataData::Portuguese},
    {"Russian", "Русский", &LocalizeDataData::Russian},
    {"Spanish", "Español", &LocalizeDataData::Spanish},
    {"Turkish", "Türkçe", &LocalizeDataData::Turkish},
}};
