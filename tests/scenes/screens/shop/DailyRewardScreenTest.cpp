#include <algorithm>

#include "engine/text/TextBlock.h"
#include "framework/GUI.h"
#include "framework/localization/LocalizeDataData.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "profile/economy/UIDailyReward.h"
#include "scenes/kit/Buttons.h"
#include "support/game/GameTest.h"

namespace {

using DailyRewardScreenTest = GameTest;

bool FitsOneLineAt(const Label& label, float size) {
  TextStyle style = label.Style();
  style.size = size;
  style.wrap = false;
  style.shrinkToFit = false;
  return !TextBlock(label.Text(), style).Overflows(label.Box().Size());
}

float ShownSize(const Label& label) { return label.Block().FittedSize(label.Box().Size()); }

// The languages change while the game runs, so that each pair of captions follows from the last.
TEST_F(DailyRewardScreenTest, BothButtonsReadAtOneSizeOnOneLineInEveryLanguage) {
  LaunchGame();
  std::optional<float> fullSize;
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    GSystem::instance()->userData->language = std::string(language.name);
    LocalizeManager::RefeshAllText();
    Play("show 21\nwait 0.3");
    const auto& view = *GUIManager::instance()->GetGUI<UIDailyReward>(GUIName::GUI_UIDailyRewardHandler);
    const Label &receive = kit::CaptionOf(*view.receiveButton), &twice = kit::CaptionOf(*view.doubleButton);
    ASSERT_TRUE(view.doubleButton->Object().IsActive());

    const float size = ShownSize(receive);
    EXPECT_EQ(ShownSize(twice), size);
    EXPECT_TRUE(FitsOneLineAt(receive, size) && FitsOneLineAt(twice, size));
    // English fits at the full size; elsewhere, only the longer caption may hold the pair back.
    if (!fullSize) fullSize = size;
    EXPECT_LE(size, *fullSize);
    if (size < *fullSize) EXPECT_FALSE(FitsOneLineAt(receive, size + 1) && FitsOneLineAt(twice, size + 1));
    GUIManager::instance()->HideGUI(GUIName::GUI_UIDailyRewardHandler);
    Play("wait 0.3");
  }
  EXPECT_EQ(kLanguages.front().name, "English");
}

// On a day whose reward is an item there is no Double, so nothing holds Receive back.
TEST_F(DailyRewardScreenTest, ALoneReceiveTakesTheSizeOfItsOwnCaption) {
  LaunchGame();
  UserData& profile = *GSystem::instance()->userData;
  const auto showDay = [&](int day) {
    profile.dailyLoginUnlocked.assign(profile.dailyLoginUnlocked.size(), 0);
    std::fill_n(profile.dailyLoginUnlocked.begin(), day - 1, 1);
    profile.dailyLoginLastDays = 0;
    Play("show 21\nwait 0.3");
  };
  const auto hide = [&] {
    GUIManager::instance()->HideGUI(GUIName::GUI_UIDailyRewardHandler);
    Play("wait 0.3");
  };
  std::optional<float> fullSize;
  for (const Language& language : kLanguages) {
    SCOPED_TRACE(language.name);
    profile.language = std::string(language.name);
    LocalizeManager::RefeshAllText();
    // A day of diamonds first, so that the hidden Double holds this language's caption.
    showDay(1);
    hide();
    showDay(3);
    const auto& view = *GUIManager::instance()->GetGUI<UIDailyReward>(GUIName::GUI_UIDailyRewardHandler);
    const Label& receive = kit::CaptionOf(*view.receiveButton);
    ASSERT_FALSE(view.doubleButton->Object().IsActive());

    const float size = ShownSize(receive);
    if (!fullSize) fullSize = size;
    EXPECT_TRUE(FitsOneLineAt(receive, size));
    if (size < *fullSize) EXPECT_FALSE(FitsOneLineAt(receive, size + 1));
    hide();
  }
}

}  // namespace
