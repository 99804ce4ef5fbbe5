/*
 * Runs localization from a small table held in memory, through the player's stored language, to
 * the texts and images on screen. Launch sets up the system object and the configuration entry;
 * the tests then call Init themselves, because what happens before and after it differs. Choosing
 * a language writes it to the user data and refreshes the registered labels. The last test goes
 * the other way and collects texts from a screen into a file.
 */
#include "engine/device/Files.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/config/ConfigManager.h"
#include "framework/localization/LocalizeCollectText.h"
#include "framework/localization/LocalizeDataCollection.h"
#include "framework/localization/LocalizeEngLishOrElse.h"
#include "framework/localization/LocalizeFlag.h"
#include "framework/localization/LocalizeFlagSetting.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "support/EngineTest.h"

namespace {

class LocalizeTest : public EngineTest {
 protected:
  LocalizeTest() { Launch(); }

  // Kept apart from the constructor so that a test can set the scene up again after Restart.
  void Launch() {
    NewObject().Add<GSystem>();
    auto& entries = NewObject().Add<ConfigManager>().listCofData;
    // Pads the list with empty entries so that the table lands exactly at index
    // CONFIG_LocalizeData.
    entries.resize(ConfigName::CONFIG_LocalizeData);
    entries.push_back(RUverevave::Config::ConfigData::Of<LocalizeDataCollection>("Localize"));
    // The rows cover a repeated id, of which the first must win, a text without translations, and
    // a row whose commas are escaped and whose tags and line breaks contain stray spaces.
    SetRows({"go,Go,行く,走,去", "go,Second,二,二,二", "only,Only English,,,",
             R"(Hi\; you\ nthere,Hi\; <color = RED>you</ color>\ nthere,,,)"});
  }

  /// Each row gives the id, English, Japanese and both kinds of Chinese.
  static void SetRows(std::initializer_list<std::string> rows) {
    // Two heading lines come before the data, and the extra commas fill the columns that a short
    // row leaves out.
    std::string text = "names\ntypes\n";
    for (const std::string& row : rows) text += row + ",,,,,,,,,,,\n";
    ASSERT_TRUE(LocalizeDataCollection::Registered()->SetDataFromText(text));
  }

  static void Choose(std::string language) {
    // The language is written straight into the user data, so the refresh is needed for existing
    // labels to notice.
    GSystem::instance()->userData->language = std::move(language);
    LocalizeManager::RefeshAllText();
  }

  Label& NewLabel(std::string_view id) {
    Label& label = NewObject().Add<Label>();
    LocalizeUnit::Localize(label, id);
    return label;
  }
};

TEST_F(LocalizeTest, AnswersInThePlayersLanguageOrFallsBack) {
  LocalizeManager::Init();
  // A missing translation gives the fallback, or the id when that is empty, not the English text.
  // A language name that matches no column gives English: "Chinese" answers "Go", because the
  // column's name includes three tabs. The last case shows the cleaned-up row, with RED turned
  // into #FF0000.
  const struct {
    const char *language, *id, *fallback, *expected;
  } cases[] = {
      {"English", "go", "x", "Go"},
      {"Japanese", "go", "", "行く"},
      {"ChineseSimplified", "go", "", "走"},
      {"Chinese\t\t\t", "go", "", "去"},
      {"Chinese", "go", "", "Go"},
      {"Japanese", "only", "Fallback", "Fallback"},
      {"Japanese", "only", "", "only"},
      {"English", "absent", "Fallback", "Fallback"},
      {"English", "absent", "", "absent"},
      {"English", "Hi, you\nthere", "", "Hi, <color=#FF0000>you</color>\nthere"},
  };
  for (const auto& c : cases) {
    Choose(c.language);
    EXPECT_EQ(LocalizeManager::GetText(c.id, c.fallback), c.expected) << c.language << " " << c.id;
  }
}

TEST_F(LocalizeTest, DetectsTheLanguageOnlyForAPlayerWithoutOne) {
  for (const auto& [device, expected] : {std::pair{"French", "English"}, {"Korean", "Korean"}}) {
    // Empties the stored language, without which detection would keep the earlier result. French
    // has no column here and becomes English.
    Choose("");
    Device::Current().language = device;
    LocalizeManager::DetectLanguage();
    EXPECT_EQ(LocalizeManager::PlayerLanguage(), expected);
  }
  // The device now says Japanese, but the Korean stored by the loop survives the restart and wins.
  // The ideograph font has to follow it.
  options.device.language = "Japanese";
  Restart();
  Launch();
  LocalizeManager::Init();
  EXPECT_EQ(LocalizeManager::PlayerLanguage(), "Korean");
  EXPECT_THAT(Fonts::IdeographFamily(), testing::EndsWith("KR"));
}

TEST_F(LocalizeTest, LabelsFollowTheLanguageEvenWhenEarlyOrHidden) {
  Choose("Japanese");
  Label &early = NewLabel("go"), &hidden = NewLabel("go"), &doomed = NewLabel("go");
  LocalizeManager::Init();
  EXPECT_EQ(early.Text(), "行く");

  // Subscribing twice must not add a second entry. The hidden label leaves the list when
  // deactivated and the destroyed one when it goes, so one entry remains.
  early.Object().Get<LocalizeUnit>()->Subscribe();
  hidden.Object().SetActive(false);
  doomed.Object().DestroyNow();
  EXPECT_EQ(LocalizeManager::Instance()->listText.size(), 1);

  Choose("English");
  EXPECT_EQ(early.Text(), "Go");
  // The hidden label missed the refresh and has to fetch the current text when it is activated.
  hidden.Object().SetActive(true);
  EXPECT_EQ(hidden.Text(), "Go");
}

TEST_F(LocalizeTest, ACloudCopyCountsUntilInitAndNoLonger) {
  const Label& loading = NewLabel("go");
  Frames();
  EXPECT_EQ(loading.Text(), "Go");
  // Rows replaced before Init are the ones Init takes up; those set afterwards no longer change
  // the answers.
  SetRows({"go,Newer,,,"});
  LocalizeManager::Init();
  SetRows({"go,Too late,,,"});
  EXPECT_EQ(LocalizeManager::GetText("go"), "Newer");
}

TEST_F(LocalizeTest, FlagsPickerAndGroupsShowTheLanguage) {
  LocalizeManager::Init();
  SceneObject &flag = NewObject(), &english = NewObject(), &other = NewObject();
  flag.Add<LocalizeFlag>().imgFlag = flag.Add<Image>();
  other.SetActive(false);
  Choose("German");

  const SceneObject& picker = Build([&](SceneObject& root) {
    // The picker matches its buttons to languages by object name, so the children must exist
    // before CollectButtons runs.
    for (const char* name : {"English", "German"}) root.AddChild(name).Add<Image>().Object().Add<Button>();
    auto& setting = root.Add<LocalizeFlagSetting>();
    setting.spr_active = Sprite::White();
    setting.CollectButtons();
    auto& groups = root.Add<LocalizeEngLishOrElse>();
    // Both groups hold a null entry, which must be skipped without stopping the rest from
    // switching.
    groups.englishGroup = {english, nullptr};
    groups.otherGroup = {nullptr, other};
  });
  Frames();

  EXPECT_EQ(flag.Get<Image>()->sprite.Name(), "flag_German");
  EXPECT_FALSE(picker.FindChild("English")->Get<Image>()->sprite);
  EXPECT_TRUE(picker.FindChild("German")->Get<Image>()->sprite);
  EXPECT_FALSE(english.IsActive());
  EXPECT_TRUE(other.IsActive());
}

TEST_F(LocalizeTest, TheCollectorListsNewTextsAndFindsKnownOnes) {
  SceneObject& screen = NewObject("Screen");
  // "12.5" and the blank hold nothing to translate and are left out, and the repeated text is
  // written once. The id drops punctuation and joins words with underscores; the content is quoted
  // because it has a comma.
  for (const char* text : {"Ready, set: go?", "12.5", " ", "Only Englishmen", "Ready, set: go?"}) {
    screen.AddChild("Label").Add<Label>(text);
  }
  auto& collector = screen.Add<LocalizeCollectText>();
  collector.FindAllText();
  ASSERT_TRUE(collector.SaveToFile(options.dataFolder));
  EXPECT_EQ(*ReadFile(options.dataFolder / "Localize_RAW.csv"),
            "id,content\nReady_set_go,\"Ready, set: go?\"\nOnly_Englishmen,Only Englishmen\n");

  collector.DetectID();
  // The label says "Only Englishmen" while the row says "Only English", so a match does not need
  // identical texts.
  EXPECT_EQ(screen.Child(3).Get<LocalizeUnit>()->info.id, "only");

  // This different text yields the same id, Ready_set_go, and such a clash makes saving fail.
  screen.AddChild("Clash").Add<Label>("Ready set go");
  collector.FindAllText();
  EXPECT_FALSE(collector.SaveToFile(options.dataFolder));
}

}  // namespace
