// A tool for whoever builds a screen: it gathers the labels below its object, matches them with the
// localization table and lists them for translators.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/Result.h"
#include "framework/localization/LocalizeUnit.h"

class LocalizeCollectText : public Component {
 public:
  /// Clears each switch that is set and runs its action.
  void RunRequestedActions();

  void FindAllText();
  /// Fails, writing nothing, when two different texts have one id.
  Result<> SaveToFile(const std::filesystem::path& folder = ".") const;
  /// Gives each label the id of the row whose English text begins as its own does.
  void DetectID();

  bool forceFindAllText = false, forceDetectID = false, saveToFile = false;
  /// A rich label is one that reads markup.
  std::vector<Ref<Label>> textArr, richTextLabelArr;
  std::vector<Ref<LocalizeUnit>> localizeUnitArr;
  std::vector<LocalizeInfo> LocalizeInfoList;

 private:
  void AddItem(LocalizeUnit& unit, Label* plainLabel, Label* richLabel);
};
