// What must be true of all screens alike: their labels are translated, and they fit.

#include <regex>

#include "engine/core/Strings.h"
#include "engine/device/Files.h"
#include "engine/ui/UiProbe.h"
#include "framework/GUI.h"
#include "framework/localization/LocalizeDataData.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/localization/LocalizeUnit.h"
#include "framework/startup/GSystem.h"
#include "support/game/GameTest.h"
#include "themes/tm_DBTheme.h"

using testing::IsEmpty;

class EveryScreenTest : public GameTest {
 protected:
  // Calls look on the menu's two views and then on each screen id that has a handler, waiting for
  // screens to come and go. The game must be launched and at its menu, where the taps find Songs
  // and Animals. A screen is hidden before the next is shown, so that they do not pile up.
  void OnEachScreen(const std::function<void(int screen)>& look) {
    GUIManager& screens = *GUIManager::instance();
    for (const char* view : {"Songs", "Animals"}) {
      Play(fmt::format("tap {}\nwait 0.6", view));
      look(GUIName::GUI_UIMainMenuHandler);
      Play("back");
    }
    for (int screen = 0; screen < GUIName::kCount; ++screen) {
      if (!screens.GetHandler(screen)) continue;
      Play(fmt::format("show {}\nwait 1", screen));
      look(screen);
      screens.HideGUI(screen);
      Wait(0.3);
    }
  }

  static bool HasRow(const std::string& id) { return LocalizeManager::Instance()->dic.contains(id); }
};

TEST_F(EveryScreenTest, EveryLabelAndEveryBioHasARow) {
  LaunchGame();
  std::set<std::string> ids;
  OnEachScreen([&](int) {
    for (const auto& root : Scene::Current().Roots()) {
      for (const LocalizeUnit* unit : root->GetAllInChildren<LocalizeUnit>(true)) ids.insert(unit->info.id);
    }
  });
  for (const auto& pair : tm_DBTheme::Instance()->GetAllThemes()) {
    const std::string& bio = pair.value.m_Bio;
    // A bio such as "Hobby: sleeping" needs a row for the whole and one for "Hobby". Without a
    // colon both are the whole bio, and the set keeps one.
    ids.insert({bio, bio.substr(0, bio.find(':'))});
  }
  ids.erase("");  // labels that code writes
  // Keeps the test from passing because nothing was collected.
  EXPECT_GT(ids.size(), 100u);
  // Leaves the ids without a row, which a failure then lists.
  std::erase_if(ids, HasRow);
  EXPECT_THAT(ids, IsEmpty());
}

TEST_F(EveryScreenTest, EveryTextThatTheSourcesAskForHasARow) {
  LaunchGame();
  // Matches a call whose first argument is a single string literal: GetText("Play") gives Play,
  // GetText(name) nothing.
  const std::regex call(R"re(^(?:GetText|Tell)\(\s*"((?:[^"\\]|\\.)+)"\s*[,)])re");
  std::set<std::string> ids;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TestFile("../src"))) {
    if (!entry.is_regular_file()) continue;
    const std::string source = *ReadFile(entry.path());
    for (const char* function : {"GetText(", "Tell("}) {
      for (auto at = source.find(function); at != source.npos; at = source.find(function, at + 1)) {
        // Starts at the call because the expression is anchored there.
        const std::string text = source.substr(at, 200);
        if (std::smatch match; std::regex_search(text, match, call))
          ids.insert(Strings::Replace(match[1].str(), "\\n", "\n"));
      }
    }
  }
  EXPECT_GT(ids.size(), 15u);
  std::erase_if(ids, HasRow);
  EXPECT_THAT(ids, IsEmpty());
}

// The parameter picks the language; the three shapes of screen take turns.
class EveryLanguageTest : public EveryScreenTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(EveryLanguageTest, NoLabelRunsOutOfItsBox) {
  constexpr struct {
    glm::ivec2 size;
    int notch;
  } kShapes[] = {{{720, 1280}, 0}, {{1080, 2340}, 110}, {{768, 1024}, 0}};
  // Languages 0 and 3 get the first shape, 1 the second. Set before the launch, so that the game
  // starts on that screen.
  options.device.screenSize = kShapes[GetParam() % 3].size;
  options.device.topInset = kShapes[GetParam() % 3].notch;
  LaunchGame();
  const std::string language(kLanguages[GetParam()].name);
  GSystem::instance()->userData->language = language;
  // Labels made at launch take the new language here.
  LocalizeManager::RefeshAllText();

  OnEachScreen([&](int screen) {
    EXPECT_THAT(ui_probe::OverflowingTexts(), IsEmpty()) << language << ", screen " << screen;
  });
}

INSTANTIATE_TEST_SUITE_P(All, EveryLanguageTest, testing::Range<std::size_t>(0, std::size(kLanguages)));
