/*
 * Tests how a stage name becomes a theme and how that theme is put under its holder. The first
 * test runs a table of names and profile settings through GetThemeIndex. The second loads a
 * registered theme and then an unregistered one, and follows the outcome through the holder's
 * children, the driver, the active theme and the error log.
 */
#include "themes/StageTest.h"
#include "themes/colors/ColorControllerThemes5To8.h"
#include "themes/stage/EnvironmentHolder.h"

namespace {

using enum ThemeIndex;
using EnvironmentHolderTest = StageTest;

TEST_F(EnvironmentHolderTest, ChoosesByNameSwitchSeasonAndForcedTheme) {
  struct Case {
    const char* name;
    bool visual;
    ThemeIndex expected;
    bool halloween = false, christmas = false;
    int forced = 0;
  };
  // With visuals off, china_v gives its plain twin china_n, and a name that fits nothing gives
  // sword. Matching minds the case, so "China_v" counts as unknown. Christmas wins when both
  // seasons are on, and a forced theme beats the season and the visual switch.
  const Case cases[] = {{"china_v", true, china_v},
                        {"china_v", false, china_n},
                        {"china_n", false, china_n},
                        {"scifi_v", false, sword},
                        {"first", false, first},
                        {"17", false, novisual_5in1},
                        {"abc", true, square_v},
                        {"China_v", false, sword},
                        {"25", true, ThemeIndex(25)},
                        {"25", false, sword},
                        {"17", false, halloween_n, true},
                        {"city_v", true, xmas_v, true, true},
                        {"city_v", false, xmas_n, true, true},
                        {"city_v", false, rock_v, false, true, 8}};
  for (const Case& c : cases) {
    // Each pass writes all four settings, so nothing carries over from the case before.
    Profile().isEnableVisualScene = c.visual;
    Profile().isEnableHalloweenEvent = c.halloween;
    Profile().isEnableXmasEvent = c.christmas;
    Profile().forceTheme = c.forced;
    EXPECT_EQ(EnvironmentHolder::GetThemeIndex(c.name), c.expected) << c.name << " " << c.visual;
  }
  EXPECT_TRUE(log.Has("LoadScene themeVisual 25"));
  // 13 of the 14 cases log a choice.
  EXPECT_EQ(log.Count("LoadScene themeVisual "), std::ssize(cases) - 1);
}

TEST_F(EnvironmentHolderTest, StartsEmptyLoadsUnderItsHolderAndFallsBackToThePlainStage) {
  Scene::Current().RegisterTemplate("Theme/theme_china_v",
                                    {"China", [](SceneObject& root) { root.Add<ColorControllerTheme7>(); }});
  Scene::Current().RegisterTemplate("Theme/theme_novisual_tamrel_cat", {"Plain", [](SceneObject&) {}});
  auto& loader = *Build([](SceneObject& root) {
                    root.Add<EnvironmentHolder>().holder = root;
                    root.AddChild("Left over");
                  }).Get<EnvironmentHolder>();
  // The child named "Left over" was added during the build and must be gone before the first load.
  EXPECT_EQ(loader.holder->ChildCount(), 0);

  loader.LoadScene("china_v");
  EXPECT_EQ(Constants().themeActive, china_v);
  EXPECT_EQ(Driver().colorControllerTheme7, loader.holder->Child(0).Get<ColorControllerTheme7>());
  EXPECT_THAT(log.errors, testing::IsEmpty());

  // No template is registered for 25, so the plain one takes its place and the error names the
  // path that was tried.
  loader.LoadScene("25");
  EXPECT_EQ(loader.currentTheme->name, "Plain");
  EXPECT_EQ(Constants().themeActive, novisual_tamrel_cat);
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Theme/theme_25")));
}

}  // namespace
