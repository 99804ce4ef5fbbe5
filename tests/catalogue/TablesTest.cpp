/*
 * Checks where the catalogue tables get their rows, how the rows are read, and how the downloads
 * behind them treat failures. Launch writes the settings, restarts, builds the tables and runs
 * InitConfig until the registry is ready, so server answers are set up before it. A table starts
 * from its shipped copy and may be replaced by a newer cloud copy, which is then cached, or by the
 * content tool's file. The parsing tests skip the launch and hand text straight to a collection.
 */
#include "catalogue/download/ResourceLoaderManager.h"
#include "catalogue/tables/NameTables.h"
#include "catalogue/tools/ContentToolManager.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/device/Files.h"
#include "engine/render/Picture.h"
#include "framework/config/CSVReader.h"
#include "framework/config/ConfigManager.h"
#include "profile/records/ShopCollection.h"
#include "scenes/TableRig.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using Quendral::Utils::DownloadFileUtil;
using Quendral::Utils::ResourceLoaderManager;

namespace {

// Two heading lines, then one row with 21 commas and so 22 columns. The blanks around the ID and
// the title must be trimmed, and the empty last line must not count as a broken row.
const std::string kCloudSongs = "h\r\nh\r\n 77 ,x, Cloud Song " + std::string(19, ',') + "\r\n\r\n";

class TablesTest : public EngineTest {
 protected:
  void Launch(const JsonValue& settings) {
    WriteAsset("settings/tables.json", settings.Text());
    // Files in the data folder outlast the restart, so one test can launch several times and find
    // the cache of the launch before.
    Restart();
    Scene::Current().Build(BuildTables);
    ConfigManager& registry = *ConfigManager::Instance();
    registry.StartRoutine(registry.InitConfig());
    ASSERT_TRUE(RunUntil([&] { return registry.isInitial; }));
    Wait(1);
  }
  void LaunchWithCloud() {
    // The table at hand counts as version 5. The newest version is read from a second address,
    // made by putting .ver before the extension: songs.csv has songs.ver.csv.
    const JsonValue songs = JsonValue::Object{{"cloudUrl", server.Url("/songs.csv")}, {"versionNum", 5}};
    Launch(JsonValue().Set("isUsingCloud", true).Set("tables", JsonValue().Set("SongData", songs)));
  }
  auto Songs() {
    return ConfigManager::Instance()->GetConfig<SongDataCollection>(ConfigName::CONFIG_SongData);
  }

  LoopbackServer server;
};

TEST_F(TablesTest, AsShippedTheTablesAreReadyAfterOneFrame) {
  Scene::Current().Build(BuildTables);
  ConfigManager& registry = *ConfigManager::Instance();
  registry.StartRoutine(registry.InitConfig());
  Frames();
  EXPECT_TRUE(registry.isInitial);
  EXPECT_GT(Songs()->GetSongFirstSongData()->Difficulty, 0);
  EXPECT_GT(registry.GetConfig<ArtistCollection>()->Count(), 0);
  // The name belongs to a table of another type; the answer is null and not a wrongly cast table.
  EXPECT_FALSE(registry.GetConfig<ArtistCollection>(ConfigName::CONFIG_SongData));
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(TablesTest, ANewerCloudCopyIsFetchedOnceAndThenReadFromTheCache) {
  server.Answer("/songs.csv", kCloudSongs);
  // The downloads add up over the launches. Version 5 is no newer than the settings, 7 is fetched
  // in spite of the invisible characters after it, the second 7 is served from the cache, and 8 is
  // fetched again.
  for (const auto& [version, downloads] : {std::pair{"5", 0}, {"7\u200B \n", 1}, {"7", 1}, {"8", 2}}) {
    server.Answer("/songs.ver.csv", version);
    LaunchWithCloud();
    EXPECT_EQ(server.Count("/songs.csv"), downloads) << version;
    EXPECT_EQ(Songs()->GetSongNameByID(77), downloads > 0 ? "Cloud Song" : "") << version;
  }
  // The version is kept as a four-byte number with the lowest byte first. The explicit length is
  // needed because the text would otherwise end at the first zero.
  EXPECT_EQ(*ReadFile(dataFolder / "files/SongDataver"), std::string("\x08\0\0\0", 4));
}

TEST_F(TablesTest, ACopyThatIsCutOffOrRejectedLeavesTheShippedTable) {
  server.Answer("/songs.ver.csv", "9");
  server.CutOff("/songs.csv", kCloudSongs);
  LaunchWithCloud();
  // A transfer that breaks off is tried four times in all, and none of the partial content may
  // reach the cache.
  EXPECT_EQ(server.Count("/songs.csv"), 4);
  EXPECT_TRUE(Songs()->GetSongDataByID(1));
  EXPECT_FALSE(exists(dataFolder / "files/SongData"));

  // This copy arrives whole, but its last row has two columns. That one row is enough to reject
  // the copy, and song 1 of the shipped table is still there.
  server.Answer("/songs.csv", kCloudSongs + "78,short");
  LaunchWithCloud();
  EXPECT_TRUE(Songs()->GetSongDataByID(1));
  EXPECT_EQ(log.Count("Parse error! "), 1);
}

TEST_F(TablesTest, TheContentToolInstallsOnlyAGoodCatalogue) {
  server.Answer("/good", kCloudSongs);
  server.Answer("/bad", "one line");
  // The good file comes first, so the other two launches also show that its rows do not outlast a
  // restart.
  for (const std::string path : {"/good", "/bad", "/missing"}) {
    Launch(JsonValue().Set("isEnableContentTool", true).Set("contentURL", server.Url(path)));
    EXPECT_EQ(Songs()->GetSongFirstSongData()->ID, path == "/good" ? 77 : 1) << path;
  }
}

TEST_F(TablesTest, ShopRowsAndQuotedLinesAreRead) {
  ShopCollection shop;
  // In the first row "1a" is not taken for 1 but gives an Order of 0, and an unknown skill name
  // does not spoil the row.
  EXPECT_TRUE(shop.SetDataFromText("h\nh\n 12 ,1a,2,30,icon,part,1,NotASkill,4\r\n13,1,2,-500,,,0,,0\r\n"));
  EXPECT_EQ(shop.GetShopItemData(12)->SkillNumber, 4);
  EXPECT_EQ(shop.GetShopItemData(13)->Amount, 0);
  EXPECT_EQ(shop[0]->Order, 0);
  // Headings followed by an empty line hold no row, and that counts as a failure.
  EXPECT_FALSE(shop.SetDataFromText("h\nh\n\r\n"));

  std::vector<std::vector<std::string>> lines;
  // Within quotes a comma and a line break are plain text, and two quotes stand for one. The last
  // line is delivered even though no line break follows it.
  RUverevave::CSVReader::LoadFromString("a,\"b,\"\"\n\"\r\n\"c\"",
                                        [&](int, const auto& line) { lines.push_back(line); });
  EXPECT_EQ(lines, (decltype(lines){{"a", "b,\"\n"}, {"c"}}));
}

TEST_F(TablesTest, CatalogueRowsAreReadByColumnAndFoundByTheirFirstId) {
  // Fills a row up to 21 commas: "5,1,First" has 2 and gets 19 more. The second argument makes a
  // row longer or shorter than that; one column more is accepted, one fewer is not.
  const auto row = [](const std::string& start, int extra = 0) {
    return start + std::string(21 - std::ranges::count(start, ',') + extra, ',') + "\n";
  };
  SongDataCollection songs;
  EXPECT_TRUE(songs.SetDataFromText("h\nh\n" + row(" 12 , abc , A Title ,qcm,,,,2,300,,4,,,,,,,3", 1) +
                                    row("5,1,First") + row("5,2,Second") + row("7,3,Odd,,,,,2,-300")));
  ASSERT_EQ(songs.Count(), 4);
  EXPECT_EQ(songs.GetSongDataByID(7)->coinToUnlock, 0) << "a price below nothing would pay the buyer";
  const SongDataData& first = *songs.GetSongFirstSongData();
  // The text "abc" in the place of a number gives 0 and does not reject the row.
  EXPECT_EQ(std::tie(first.ID, first.qcmID, first.songName, first.linkMidi),
            std::tuple(12, 0, "A Title", "qcm"));
  EXPECT_EQ(std::tie(first.unlockType, first.coinToUnlock, first.version, first.Difficulty),
            std::tuple(2, 300, 4, 3));
  // Both rows with ID 5 stay in the table, which is why it counts four, but a search by ID finds
  // the earlier one.
  EXPECT_EQ(songs.GetSongDataByID(5)->qcmID, 1);
  EXPECT_EQ(songs.GetSongNameByID(5), "First");
  EXPECT_EQ(songs.GetSongNameByID(6), "");

  // The short second row rejects the whole text. The good row before it is not kept, and the four
  // rows read earlier are gone too.
  EXPECT_FALSE(songs.SetDataFromText("h\nh\n" + row("1,1,Fine") + row("2,2,Short", -1)));
  EXPECT_EQ(log.Count("Shit!Parse error! "), 1);
  EXPECT_EQ(songs.GetSongNameByID(1), "");
  EXPECT_FALSE(songs.GetSongFirstSongData() || songs.GetSongDataByID(1));
}

TEST_F(TablesTest, GenreWordsAndDifficultiesHaveTheirNames) {
  struct Case {
    const char* genre;
    bool pop, edm, hipHop, blue, monsterCat, others;
  };
  // A genre may fit several names: the first case is both pop and EDM, and MonsterCat also counts
  // among the others. "Hip Hop" with a blank is not recognised as HipHop.
  for (const auto& [genre, pop, edm, hipHop, blue, monsterCat, others] :
       {Case{"K-Pop, EDM", true, true, false, false, false, false},
        {"Hip Hop", false, false, false, false, false, true},
        {"HipHop", false, false, true, false, false, false},
        {"Blues", false, false, false, true, false, false},
        {"MonsterCat", false, false, false, false, true, true}}) {
    const SongDataData song{.genre = genre};
    EXPECT_EQ(std::tuple(song.IsPop(), song.IsEDM(), song.IsHipHop(), song.IsBlue(), song.IsMonsterCat(),
                         song.IsOthers()),
              std::tuple(pop, edm, hipHop, blue, monsterCat, others))
        << genre;
  }
  std::vector<std::string> names;
  for (const int difficulty : {0, 1, 2, 3, 4})
    names.push_back(SongDataData{.Difficulty = difficulty}.GetDifficultyString());
  // Difficulties have names from 1 to 3; the values on either side give "none".
  EXPECT_THAT(names, testing::ElementsAre("none", "easy", "medium", "hard", "none"));
}

using DownloadTest = TablesTest;

TEST_F(DownloadTest, ASilentServerGetsFourAttemptsAndTheCallerOneAnswer) {
  server.Stall("/");
  server.ServeAsLocal("host");
  std::vector<double> failures;
  const auto note = [&](const DownloadResult& file) { failures.push_back(file ? 0 : Time::Now()); };
  DownloadFileUtil::Instance()->OnDownloadFile(DownloadFileType::DownloadText, "local://host/", note, {}, -3);
  Wait(6);
  EXPECT_EQ(server.Count("/"), 4);
  // Four attempts and a single failure near second 4 leave about one second for each attempt,
  // although the last argument is negative.
  EXPECT_THAT(failures, testing::ElementsAre(testing::DoubleNear(4, 0.1)));
}

TEST_F(DownloadTest, ACacheNameCannotLeaveThePersistentFolder) {
  server.Answer("/", "bytes");
  DownloadFileUtil::Instance()->OnDownloadFileCheckCacheVersion(DownloadFileType::DownloadBinary,
                                                                server.Url("/"), 1, "../outside", {});
  Wait(1);
  // The file is still downloaded; what must not happen is a copy one level above the persistent
  // folder.
  EXPECT_EQ(server.Count("/"), 1);
  EXPECT_FALSE(exists(dataFolder / "outside"));
}

TEST_F(DownloadTest, AFailedAvatarCanBeAskedForAgainAndServesEveryCaller) {
  std::vector<Vec2> sizes;
  const auto ask = [&] {
    ResourceLoaderManager::Instance()->DownloadSprite(server.Url("/"),
                                                      [&](const Sprite& s) { sizes.push_back(s.Size()); });
  };
  // Nothing is served at the address yet, so this request fails and its callback stays silent. The
  // failure must not be remembered, or the later requests would fail as well.
  ask();
  Wait(1);
  // The second pair of parentheses keeps the macro from splitting its argument at the commas
  // inside the braces.
  ASSERT_TRUE((Picture{{4, 7}, std::vector<std::uint8_t>(4 * 7 * 4)}.SavePng(assetFolder / "a.png")));
  server.Answer("/", *ReadFile(assetFolder / "a.png"));
  ask();
  ask();
  Wait(1);
  // Two requests made together both get the picture, 4 wide and 7 high, as a square sprite of 4 by
  // 4.
  EXPECT_THAT(sizes, testing::ElementsAre(Vec2(4), Vec2(4)));
}

}  // namespace
