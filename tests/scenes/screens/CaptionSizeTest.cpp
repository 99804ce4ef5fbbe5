// Captions stay readable on the smallest screens and in the longest languages: none shrinks far below its
// neighbours, and the Loadout's two modes read as a pair.
#include <fmt/format.h>

#include <map>

#include "engine/text/TextBlock.h"
#include "engine/ui/Label.h"
#include "framework/GUI.h"
#include "framework/localization/LocalizeDataData.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "profile/economy/UIShopAP.h"
#include "scenes/kit/Buttons.h"
#include "support/game/GameTest.h"

namespace {

/// On a 384 by 512 screen a tile's caption is 8.5 pixels high at its full size.
constexpr float kLeastPixels = 7;

// The parameter is the screen size. It goes into the options in the constructor because the tests
// launch the game in their bodies, by which time the device must have its size.
class CaptionSizeTest : public GameTest, public testing::WithParamInterface<Vec2> {
 protected:
  CaptionSizeTest() { options.device.screenSize = GetParam(); }

  // Changes the language of a running game: the profile is set first, then the texts are refreshed
  // from it. The game must have been launched, since the profile is reached through the running
  // system.
  static void Speak(const Language& language) {
    GSystem::instance()->userData->language = std::string(language.name);
    LocalizeManager::RefeshAllText();
  }
  void Open(int screen) { Play(fmt::format("show {}\nwait 0.5", screen)); }
  void Close(int screen) {
    GUIManager::instance()->HideGUI(screen);
    Play("wait 0.3");
  }
  static SceneObject& Screen(int screen) { return *GUIManager::instance()->GetHandler(screen)->guiObject; }
};

// The size the text really gets once it is fitted to its box, in the label's own units. Pixels
// multiplies it by the world scale, so a fitted size of 20 at a scale of 0.5 is 10 pixels.
float ShownSize(const Label& label) { return label.Block().FittedSize(label.Box().Size()); }
float Pixels(const Label& label) { return ShownSize(label) * label.Object().WorldScale().x; }
// Lays the text out again at its shown size with shrinking off, so that a caption too long for its
// box overflows instead of being made smaller. A style that wraps fails outright.
bool IsOneLine(const Label& label) {
  TextStyle style = label.Style();
  style.size = ShownSize(label);
  style.shrinkToFit = false;
  return !style.wrap && !TextBlock(label.Text(), style).Overflows(label.Box().Size());
}

/// Where the label is in its screen, the same in every language.
std::string PlaceOf(const SceneObject& object) {
  // Builds a path of sibling indices, free of any text: the second child of the top object's first
  // child is "/0/1". The top object itself adds nothing.
  return object.Parent() ? PlaceOf(*object.Parent()) + "/" + std::to_string(object.SiblingIndex()) : "";
}

// English is the yardstick: a caption shrinks for a longer language, but not to much less than that.
TEST_P(CaptionSizeTest, EveryCaptionOfTheMenuTheDailyRewardAndTheLoadoutCanBeRead) {
  constexpr float kLeastShare = 0.8f;
  LaunchGame();
  std::map<std::string, float> english;
  // The first language fills the map of yardsticks, so English has to lead the list.
  ASSERT_EQ(kLanguages.front().name, "English");
  for (const Language& language : kLanguages) {
    Speak(language);
    for (const int screen :
         {GUIName::GUI_UIMainMenuHandler, GUIName::GUI_UIDailyRewardHandler, GUIName::GUI_UIShopAPHandler}) {
      // The main menu is already up after the launch, so it is neither opened nor closed here.
      if (screen != GUIName::GUI_UIMainMenuHandler) Open(screen);
      for (const Label* label : Screen(screen).GetAllInChildren<Label>()) {
        if (!label->Object().IsActive() || !label->IsEnabled() || label->Text().empty()) continue;
        const float pixels = Pixels(*label);
        // emplace stores a size just for a place not yet in the map and otherwise hands back the
        // stored one. A label first seen in a later language thus becomes its own yardstick. Where
        // English has 10 pixels another language needs 8; where it has 8.5 the share would allow
        // 6.8, so the floor of 7 decides.
        const auto [yardstick, isEnglish] = english.emplace(PlaceOf(label->Object()), pixels);
        const std::string what = fmt::format("{}, screen {}: {}", language.name, screen, label->Text());
        EXPECT_GE(pixels, kLeastPixels) << what;
        if (!isEnglish) EXPECT_GE(pixels, kLeastShare * yardstick->second) << what;
      }
      if (screen != GUIName::GUI_UIMainMenuHandler) Close(screen);
    }
  }
}

TEST_P(CaptionSizeTest, TheLoadoutsTwoModesReadAtOneSizeOnOneLine) {
  LaunchGame();
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    Speak(language);
    Open(GUIName::GUI_UIShopAPHandler);
    const auto& view = *GUIManager::instance()->GetGUI<UIShopAP>(GUIName::GUI_UIShopAPHandler);
    std::vector<const Label*> shown;
    for (const auto& mode :
         {view.btnNormal_On, view.btnNormal_Off, view.btnEndless_On, view.btnEndless_Off}) {
      // A mode has an On and an Off button, and the inactive ones are passed over. The count of
      // two asserted below also guards the indexing of the pair.
      if (mode->IsActive()) shown.push_back(&kit::CaptionOf(*mode->Get<Button>()));
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(ShownSize(*shown[0]), ShownSize(*shown[1]));
    for (const Label* caption : shown) EXPECT_TRUE(IsOneLine(*caption)) << caption->Text();
    Close(GUIName::GUI_UIShopAPHandler);
  }
}

// Runs both tests once for each size, with a suffix such as 384x512 to tell the runs apart.
INSTANTIATE_TEST_SUITE_P(Screens, CaptionSizeTest,
                         testing::Values(Vec2{384, 512}, Vec2{360, 640}, Vec2{720, 1280}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
