/*
 * Shows one song's saved result for each difficulty and hands the chosen mode to the caller's
 * callback. Show stores the callback and the song's id, then InitUI rebuilds the texts and stars
 * from the user data on every opening, so that a new record appears.
 */
#include "screens/views/UISongModeSelection.h"

#include "engine/core/NumberText.h"
#include "engine/ui/Label.h"
#include "framework/localization/LocalizeManager.h"
#include "framework/startup/GSystem.h"
#include "gameplay/level/StarGroup.h"
#include "services/abtest/ABTestManagerBase.h"

using namespace RUverevave::ABTest;

namespace {

// Adds the endless suffix when the player's option is active: "Easy" then reads "Easy - Endless",
// each part translated on its own.
void ShowName(Label& label, const char* mode) {
  const int option = ABTestManagerBase::Instance()->GetABTestOption(ABTestName::ABTEST_ENDLESS_MODE);
  const bool isEndless = option == ABTestOption::ABTEST_ENDLESS_MODE::ACTIVE;
  label.SetText(LocalizeManager::GetText(mode) +
                (isEndless ? " - " + LocalizeManager::GetText("Endless") : ""));
}

void ShowResult(StarGroup& starGroup, int stars, Label& pointText, int points) {
  starGroup.SetupStarActive(stars);
  pointText.SetText(Format(LocalizeManager::GetText("{0} pts"), std::max(points, 0)));
  // The points are hidden unless positive. A record of 0 or less hides the label, whose text was
  // clamped to 0.
  pointText.Object().SetActive(points > 0);
}

}  // namespace

bool UISongModeSelection::Show(const GUIParams& parameters) {
  // A caller that passes anything must pass both values, as each is read without a further count.
  if (!parameters.IsEmpty()) {
    onGameModeChosen = parameters.Get<ModeChosen>(0);
    songDataID = parameters.Get<std::int64_t>(1);
  }
  InitUI();
  return GUIBase::Show(parameters);
}

void UISongModeSelection::InitUI() {
  ShowName(*easyName, "Easy");
  ShowName(*normalName, "Normal");
  ShowName(*hardName, "Nightmare");

  const SessionData* stored = GSystem::instance()->userData->FindSessionData(songDataID);
  // A song without a saved session is shown with the defaults of SessionData.
  const SessionData record = stored ? *stored : SessionData();
  ShowResult(*starGroupEasy, record.starCountEasy, *pointEasy, record.pointEasy);
  ShowResult(*starGroupNormal, record.starCountNormal, *pointNormal, record.pointNormal);
  ShowResult(*starGroupHard, record.starCountHard, *pointHard, record.pointHard);
}

void UISongModeSelection::OnModeChosen(GameMode mode) {
  // The callback runs while this screen is still open; hiding follows, with or without a callback.
  if (onGameModeChosen) onGameModeChosen(mode);
  Hide({});
}

REGISTER_COMPONENT(UISongModeSelection);
REGISTER_COMPONENT(UISongModeSelectionHandler);
