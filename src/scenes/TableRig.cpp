/*
 * Builds the registry of configuration tables and fills it from the CSV files that ship with the
 * game. A settings file supplies the switches and, for a table it names, the address and version
 * of a cloud copy. ShippedTables lays out the list, Fill loads an entry, and BuildTables joins the
 * two before it adds the localisation manager and the content tool.
 */
#include "scenes/TableRig.h"

#include "catalogue/tables/NameTables.h"
#include "catalogue/tables/SongDataCollection.h"
#include "catalogue/tools/ContentToolManager.h"
#include "catalogue/tools/GoogleDriveContent.h"
#include "engine/core/Json.h"
#include "framework/config/ConfigManager.h"
#include "framework/localization/LocalizeDataCollection.h"
#include "framework/localization/LocalizeManager.h"
#include "gameplay/level/PatternTables.h"
#include "gameplay/level/StarConditionData.h"
#include "gameplay/play/AIParamCollection.h"
#include "profile/records/ShopCollection.h"

using RUverevave::Config::ConfigData;

namespace {

struct CloudCopy {
  std::string url;
  int shippedVersion = 0;

  // The keys differ from the members: cloudUrl fills url, and versionNum fills shippedVersion.
  void Fields(JsonFields& f) {
    f("cloudUrl", url);
    f("versionNum", shippedVersion);
  }
};

struct TableSettings {
  bool isUsingCloud = false, isForceDownload = false;
  // Keyed by the table's file name without its extension, because Fill looks it up by textAsset.
  // The localisation table is therefore "Localize", not "LocalizeData".
  std::map<std::string, CloudCopy> tables;
  bool isEnableContentTool = false, isUseGoogleDrive = false;
  std::string contentURL, folderID;

  void Fields(JsonFields& f) {
    f("isUsingCloud", isUsingCloud);
    f("isForceDownload", isForceDownload);
    f("tables", tables);
    f("isEnableContentTool", isEnableContentTool);
    f("isUseGoogleDrive", isUseGoogleDrive);
    f("contentURL", contentURL);
    f("folderID", folderID);
  }
};

// Each is read from tables/<name>.csv.
std::vector<ConfigData> ShippedTables() {
  // The front of the list is indexed by ConfigName, so it gets its full size first. A slot that is
  // not assigned below keeps a default entry.
  std::vector<ConfigData> tables(ConfigName::kFirstWithoutId);
  tables[ConfigName::CONFIG_SongData] = ConfigData::Of<SongDataCollection>("SongData");
  tables[ConfigName::CONFIG_PatternData_Easy] =
      ConfigData::Of<PatternData_EasyCollection>("PatternData_Easy");
  tables[ConfigName::CONFIG_PatternData_Medium] =
      ConfigData::Of<PatternData_MediumCollection>("PatternData_Medium");
  tables[ConfigName::CONFIG_PatternData_Hard] =
      ConfigData::Of<PatternData_HardCollection>("PatternData_Hard");
  tables[ConfigName::CONFIG_Shop] = ConfigData::Of<ShopCollection>("Shop");
  tables[ConfigName::CONFIG_LocalizeData] = ConfigData::Of<LocalizeDataCollection>("Localize");

  // These tables have no identifier of their own. They must stay behind the indexed part, since
  // inserting one earlier would shift the slots after it.
  tables.push_back(ConfigData::Of<GenresCollection>("Genres"));
  tables.push_back(ConfigData::Of<ArtistCollection>("Artists"));
  tables.push_back(ConfigData::Of<PatternDataCollection>("PatternData"));
  tables.push_back(ConfigData::Of<AIParamCollection>("AIParams"));
  tables.push_back(ConfigData::Of<StarConditionCollection>("StarCondition"));
  return tables;
}

void Fill(ConfigData& entry, const TableSettings& settings) {
  const std::string path = "tables/" + entry.textAsset + ".csv";
  const auto text = Resources::Read(path);
  // A missing file and rejected text give the same message, and the entry stays in the list. Its
  // cloud details are still filled in below.
  if (!text || !entry.config->SetDataFromText(*text)) Log::Error("The table {} cannot be read", path);
  if (const auto copy = settings.tables.find(entry.textAsset); copy != settings.tables.end()) {
    entry.androidCloudUrl = copy->second.url;
    entry.versionNum = copy->second.shippedVersion;
  }
}

}  // namespace

void BuildTables(Scene& scene) {
  const auto settings = LoadSettings<TableSettings>("settings/tables.json");

  auto& registry = scene.AddObject("ConfigManager").Add<ConfigManager>();
  registry.isUsingCloud = settings.isUsingCloud;
  registry.isForceDownload = settings.isForceDownload;
  registry.listCofData = ShippedTables();
  for (ConfigData& entry : registry.listCofData) {
    // Slots without a table have to be skipped, because Fill calls through entry.config.
    if (entry.config) Fill(entry, settings);
  }
  // Added after the loop, when the Localize table has already been read into the registry.
  scene.AddObject("LocalizeManager").Add<LocalizeManager>();

  auto& tool = scene.AddObject("ContentToolManager").Add<ContentToolManager>();
  // This keeps GoogleDriveContent as well, since it is added to the same object below.
  tool.Object().KeepAcrossScenes();
  tool.isEnableContentTool = settings.isEnableContentTool;
  tool.isUseGoogleDrive = settings.isUseGoogleDrive;
  tool.contentURL = settings.contentURL;
  tool.Object().Add<GoogleDriveContent>().folderID = settings.folderID;
}
