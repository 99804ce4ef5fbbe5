/*
 * Gathers labels into parallel lists, writes their texts to a CSV file and looks up their ids in
 * the localization table. FindAllText has to run first, because SaveToFile and DetectID work on
 * the lists it fills. Entry i of localizeUnitArr and entry i of LocalizeInfoList belong to the
 * same label.
 */
#include "framework/localization/LocalizeCollectText.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/device/Files.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizeDataCollection.h"
#include "framework/utils/CsvLine.h"

namespace {

constexpr std::size_t kMatchedCharacters = 10;

std::string Beginning(std::string_view text) { return Unicode::FirstCharacters(text, kMatchedCharacters); }

}  // namespace

void LocalizeCollectText::RunRequestedActions() {
  // Each switch is cleared before its action runs, so a failed save is not repeated by itself.
  // Saving comes before detection, so the file holds the ids known before this call's DetectID.
  if (std::exchange(forceFindAllText, false)) FindAllText();
  if (std::exchange(saveToFile, false)) {
    if (const auto saved = SaveToFile(); !saved) Log::Error(saved.Error());
  }
  if (std::exchange(forceDetectID, false)) DetectID();
}

void LocalizeCollectText::FindAllText() {
  textArr.clear();
  richTextLabelArr.clear();
  localizeUnitArr.clear();
  LocalizeInfoList.clear();
  for (Label* label : Object().GetAllInChildren<Label>(true)) {
    const bool isRich = label->Style().markup;
    (isRich ? richTextLabelArr : textArr).emplace_back(label);
    AddItem(label->Object().GetOrAdd<LocalizeUnit>(), isRich ? nullptr : label, isRich ? label : nullptr);
  }
}

void LocalizeCollectText::AddItem(LocalizeUnit& unit, Label* plainLabel, Label* richLabel) {
  unit.InitOnEditor(plainLabel, richLabel);
  // Set before the push below, which stores a copy of info; later changes to the unit do not reach
  // the list.
  unit.info.localizeUnit = unit;
  localizeUnitArr.emplace_back(unit);
  LocalizeInfoList.push_back(unit.info);
}

Result<> LocalizeCollectText::SaveToFile(const std::filesystem::path& folder) const {
  std::map<std::string, std::string> contentById;
  std::string file = CsvLine({"id", "content"});
  for (const LocalizeInfo& info : LocalizeInfoList) {
    // Numbers and blank texts need no translation: a label reading "120" gets no row.
    if (ParseDouble(info.content) || Strings::Trim(info.content).empty()) continue;
    // emplace keeps the first text of an id. A repeat with the same text adds no second row, and
    // one with a different text ends the save before the file is written.
    const auto [known, isNew] = contentById.emplace(info.id, info.content);
    if (known->second != info.content) return Failure{"Two different texts have the id " + info.id};
    if (isNew) file += CsvLine({info.id, info.content});
  }
  return WriteFile(folder / "Localize_RAW.csv", file);
}

void LocalizeCollectText::DetectID() {
  std::map<std::string, std::string> idByBeginning;
  if (const auto table = LocalizeDataCollection::Registered()) {
    // The first row wins when beginnings coincide: "Continue playing" and "Continue playlist" both
    // shorten to "Continue p", so either label gets the id of whichever row comes first.
    for (const auto& row : *table) idByBeginning.emplace(Beginning(row->English), row->ID);
  }
  for (std::size_t i = 0; i < localizeUnitArr.size(); ++i) {
    LocalizeUnit* unit = localizeUnitArr[i].Get();
    if (!unit) continue;
    if (const auto match = idByBeginning.find(Beginning(unit->content)); match != idByBeginning.end()) {
      // The id is held in three places, the unit, its info and the copy in the list, and
      // SaveToFile reads only the last.
      unit->id = unit->info.id = LocalizeInfoList.at(i).id = match->second;
    } else {
      const SceneObject* parent = unit->Object().Parent();
      Log::Info("{}_{} cant find any ID", parent ? parent->name : "", unit->Object().name);
    }
  }
}

REGISTER_COMPONENT(LocalizeCollectText);
