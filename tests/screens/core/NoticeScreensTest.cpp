/*
 * Drives the dialog, the loading overlay and the toast in a launched game, and checks what stays
 * on screen as time passes. The fixture launches in its constructor, so the tests can show screens
 * at once.
 */
#include "engine/ui/UiRect.h"
#include "framework/GUI.h"
#include "screens/core/UIDialogPopup.h"
#include "screens/core/UILoadingOverlay.h"
#include "support/game/GameTest.h"

class NoticeScreensTest : public GameTest {
 protected:
  static constexpr int kOverlay = GUIName::GUI_UILoadingOverlayHandler;

  NoticeScreensTest() { LaunchGame(); }

  GUIManager& Screens() { return *GUIManager::instance(); }
};

TEST_F(NoticeScreensTest, TheDialogKeepsItsFirstMessageAndClosesByButtonOrBackKey) {
  // The string is both the message and the step that closes the dialog. The second round also
  // shows that a new message is taken once the old one is closed.
  for (const char* way : {"tap OK", "back"}) {
    UIDialogPopup::Tell(way);
    UIDialogPopup::Tell("second");
    Play("until screens 6");
    EXPECT_TRUE(Reads(way));
    Play(way);
    Wait(0.3);
    EXPECT_FALSE(Reads(way));
  }
}

TEST_F(NoticeScreensTest, OnlyAPositiveFloatMakesTheOverlayHideItself) {
  // The type counts as well as the value: 2.0f is a time to hide after, while the int 2 leaves the
  // overlay up. Looking at 1.9 and again at 2.1 seconds brackets the two seconds.
  const std::pair<GUIParams, bool> cases[] = {{{2.0f}, false}, {{0.0f}, true}, {{2}, true}, {{}, true}};
  for (const auto& [parameters, stays] : cases) {
    Screens().ShowGUI(kOverlay, parameters);
    Wait(1.9);
    EXPECT_TRUE(Shows(kOverlay));
    Wait(0.2);
    EXPECT_EQ(Shows(kOverlay), stays);
    Screens().HideGUI(kOverlay);
  }
}

TEST_F(NoticeScreensTest, TheOverlaysLoweredEdgeNeverCarriesOver) {
  const auto top = [&] { return Screens().GetGUI<UILoadingOverlay>(kOverlay)->rect->OffsetMax().y; };
  // Shown again at once and after a full second, so the edge must be reset whether or not hiding
  // had time to finish.
  for (const double pause : {0.0, 1.0}) {
    Screens().ShowGUI(kOverlay, {true});
    EXPECT_NEAR(top(), -502.15f, 0.01f);
    Screens().HideGUI(kOverlay);
    Wait(pause);
    Screens().ShowGUI(kOverlay);
    EXPECT_NEAR(top(), 0, 0.01f);
    Screens().HideGUI(kOverlay);
  }
}

TEST_F(NoticeScreensTest, TheToastLeavesByItselfAndBlocksNothing) {
  // Close is tapped while the toast is up, which works only if the toast lets the tap through. The
  // toast still shows after half a second and is gone 0.7 later.
  Play("show 22\nshow 30\ntap Close\nwait 0.5");
  EXPECT_FALSE(Shows(GUIName::GUI_UINoAdsHandler));
  EXPECT_TRUE(Shows(GUIName::GUI_UIToastHandler));
  Wait(0.7);
  EXPECT_FALSE(Shows(GUIName::GUI_UIToastHandler));
}
