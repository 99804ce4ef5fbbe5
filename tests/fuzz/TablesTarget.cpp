// A table's text, as every table of the registry and the other readers of comma-separated text take it.

#include "engine/core/NumberText.h"
#include "engine/scene/Scene.h"
#include "framework/config/CSVReader.h"
#include "framework/config/ConfigManager.h"
#include "framework/localization/LocalizeDataCollection.h"
#include "fuzz/FuzzTarget.h"
#include "gameplay/level/PatternData.h"
#include "gameplay/level/StarConditionData.h"
#include "scenes/SystemRig.h"
#include "scenes/TableRig.h"

namespace {

// Offers the same text to a new table of each registered kind, to the pattern data and to the
// plain line reader. Mostly it is enough that they get through it; what a table accepts is also
// put to use.
class TablesTarget final : public FuzzTarget {
 public:
  TablesTarget() {
    Scene::Current().Build(BuildSystem);
    Scene::Current().Build(BuildTables);
  }

 private:
  void Feed(std::string_view input) override {
    for (const auto& entry : ConfigManager::Instance()->listCofData) {
      // An entry without a maker has no table to try.
      if (!entry.newTable) continue;
      // A new table for each input, so no rows are left from the one before.
      const auto table = entry.newTable();
      if (table->SetDataFromText(input)) UseAsFormats(*table);
    }
    PatternData().SetConfigDatas(input);
    RUverevave::CSVReader::LoadFromString(input, [](int, const std::vector<std::string>& fields) {
      Require(!fields.empty(), "a line has a field");
    });
  }

  // Rows of these two kinds hold texts that are filled in later, so a table that loads may still
  // fail when its text meets its arguments. The casts pick those kinds, and other tables pass
  // through untouched.
  static void UseAsFormats(const RUverevave::Config::ConfigTable& table) {
    if (const auto* texts = dynamic_cast<const LocalizeDataCollection*>(&table)) {
      for (const auto& row : *texts) (void)Format(row->English, 1234567, 2.5f, row->ID);
    }
    if (const auto* conditions = dynamic_cast<const StarConditionCollection*>(&table)) {
      for (const auto& row : *conditions) (void)row->LocalizedDescriptionWithProgress();
    }
  }
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeTablesTarget() { return std::make_unique<TablesTarget>(); }
