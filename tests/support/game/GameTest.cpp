/*
 * Launches the game inside the test engine and reads what its screens show.
 */
#include "support/game/GameTest.h"

#include "app/Launch.h"
#include "engine/core/JsonValue.h"
#include "engine/ui/UiProbe.h"
#include "framework/GUI.h"
#include "framework/startup/GSystem.h"

void GameTest::LaunchGame(const std::function<void()>& beforeLaunch, int framesPerSecond) {
  // The old playtest goes before its engine is restarted; a new one is made before Launch, ready
  // for the first frames.
  playtest.reset();
  Restart();
  if (beforeLaunch) beforeLaunch();
  playtest = std::make_unique<Playtest>(printed, framesPerSecond);
  Launch();
  // Has to follow Launch, which provides the user data.
  if (!meetsSongOffer) GSystem::instance()->userData->alreadyShownSongOffer = true;
  const GUIHandlerBase& loading = *GUIManager::instance()->GetHandler(GUIName::GUI_UILoadingHandler);
  // A failed assertion returns from here at once, skipping the wait below.
  ASSERT_TRUE(RunUntil([&] { return loading.status == GUIStatus::Hidden; }, 120));
  Wait(0.2);
}

bool GameTest::Shows(int screen) const {
  const JsonValue screens = playtest->Read("screens");
  return std::ranges::count(screens.Items(), JsonValue(screen)) > 0;
}

bool GameTest::Reads(std::string_view text) const {
  return std::ranges::any_of(ui_probe::VisibleTexts(),
                             [&](const auto& each) { return each.find(text) != each.npos; });
}
