/*
 * Checks on two bare buttons that the one for the current mode is disabled, with Home as the first
 * mode.
 */
#include "engine/ui/Button.h"
#include "screens/discovery/ExploreButtonsBottom.h"
#include "support/game/SystemTest.h"

namespace {

using ExploreButtonsTest = SystemTest;

TEST_F(ExploreButtonsTest, TheButtonOfTheCurrentModeCannotBePressed) {
  auto& pair = NewObject().Add<ExploreButtonsBottom>();
  pair.btn_Home = NewObject().Add<Button>();
  pair.btn_Explore = NewObject().Add<Button>();
  const auto usable = [&] {
    return std::pair(pair.btn_Home->IsInteractable(), pair.btn_Explore->IsInteractable());
  };
  // The pair needs a frame to set up its buttons; a click takes effect at once.
  Frames();
  EXPECT_EQ(usable(), std::pair(false, true));
  pair.OnClick_Btn_Explore();
  EXPECT_EQ(usable(), std::pair(true, false));
}

}  // namespace
