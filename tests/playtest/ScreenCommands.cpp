// show, and the state fields that tell what is on the screen.

#include "engine/core/Json.h"
#include "engine/core/ListenerCensus.h"
#include "engine/ui/UiProbe.h"
#include "framework/GUI.h"
#include "playtest/Commands.h"
#include "playtest/SampleScreens.h"
#include "support/game/ABTests.h"

namespace {

std::vector<int> ShownScreens() {
  std::vector<int> numbers;
  const GUIManager* manager = GUIManager::instance();
  // Without a manager the list stays empty, so the field can also be read in a scene that has no
  // screens.
  for (int number = 0; manager && number < GUIName::kCount; ++number) {
    if (manager->IsShowed(number) && manager->GetHandler(number)->guiObject->IsActive())
      numbers.push_back(number);
  }
  return numbers;
}

void Show(Playtest& playtest, int number) {
  GUIManager* manager = GUIManager::instance();
  if (!manager || !manager->GetHandler(number)) throw PlaytestFailure("there is no such screen");
  // The parameters are made before the call, so what SampleParameters changes in the profile is in
  // place when the screen opens.
  manager->ShowGUI(number, SampleParameters(number));
  CompleteSample(number);
  // Runs at least one frame and goes on until the screen is no longer Showing, so the next command
  // does not meet it halfway in.
  do {
    playtest.Frame();
  } while (manager->GetHandler(number)->status == GUIStatus::Showing);
}

}  // namespace

void AddScreenCommands(Playtest& playtest) {
  playtest.AddField("screens", [] { return ToJsonValue(ShownScreens()); });
  playtest.AddField("buttons", [] { return ToJsonValue(ui_probe::VisibleButtonNames()); });
  playtest.AddField("texts", [] { return ToJsonValue(ui_probe::VisibleTexts()); });
  playtest.AddField("overflowing", [] { return ToJsonValue(ui_probe::OverflowingTexts()); });
  playtest.AddField("objects", [] { return Scene::Current().ObjectCount(); });
  playtest.AddField("listeners", LiveListenerCount);
  // Which screens open by themselves depends on the player's A/B options.
  playtest.AddCommand("abtest", [](const Arguments& arguments) {
    PutPlayerInABTest(arguments.Word(0), int(std::clamp(arguments.Number(1), -1.0, 99.0)));
  });
  playtest.AddCommand("show", [&](const Arguments& arguments) {
    // Clamped before the cast, which could not hold a number such as 1e12. Numbers out of range
    // end at -1 or kCount, just outside those that ShownScreens goes through.
    Show(playtest, int(std::clamp<double>(arguments.Number(0), -1, GUIName::kCount)));
  });
}
