/*
 * Checks the shipped translation table: first its raw lines for the right number of columns, then
 * its loaded rows for unique ids and usable texts. Texts are compared with the English column and
 * tried against the fonts of their own language. The tests that load rows first require some,
 * because their loops would pass on an empty table.
 */
#include <regex>
#include <set>

#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"
#include "framework/localization/LocalizeDataCollection.h"
#include "framework/localization/LocalizeFlag.h"
#include "support/EngineTest.h"

namespace {

using LocalizeTableTest = EngineTest;

constexpr std::string_view kTable = "tables/Localize.csv";

// A multiset ignores order but keeps repeats: "{0} {1}" equals "{1} {0}", while "{0} {0}" differs
// from "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{[^}]*\})");
  if (text.find('{') == text.npos) return {};
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST_F(LocalizeTableTest, NoRowHasABareCommaOrAMissingColumn) {
  for (const std::string& line : Strings::Split(*Resources::Read(kTable), '\n')) {
    // The id comes first, so a line with one column per language has as many commas as there are
    // languages. An unescaped comma in a text would shift the columns after it.
    if (!line.empty()) EXPECT_EQ(std::ranges::count(line, ','), std::ssize(kLanguages)) << line;
  }
}

// Only the first row of an id is read, so a second one is a translation nobody sees.
TEST_F(LocalizeTableTest, NoIdIsUsedTwice) {
  const auto table = LocalizeDataCollection::LoadDataFromAssetPath<LocalizeDataCollection>(kTable);
  ASSERT_GT(table->Count(), 0);
  std::set<std::string> ids;
  for (const auto& row : *table) EXPECT_TRUE(ids.insert(row->ID).second) << row->ID;
}

TEST_F(LocalizeTableTest, EveryTextIsThereKeepsItsPlaceholdersAndCanBeDrawn) {
  const auto table = LocalizeDataCollection::LoadDataFromAssetPath<LocalizeDataCollection>(kTable);
  ASSERT_GT(table->Count(), 0);
  for (const Language& language : kLanguages) {
    // Must come before the glyph check below, which depends on the fonts chosen for the language.
    Fonts::SetLanguage(language.name);
    EXPECT_TRUE(LocalizeFlag::FlagOf(language.name)) << language.name;
    for (const auto& row : *table) {
      SCOPED_TRACE(fmt::format("{} in {}", row->ID, language.name));
      const std::string& text = row->In(language.name);
      EXPECT_NE(text, "");
      EXPECT_EQ(Placeholders(text), Placeholders(row->English));
      EXPECT_EQ(Fonts::MissingGlyphs(text), U"");
    }
  }
}

}  // namespace
