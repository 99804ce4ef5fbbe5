/*
 * Fills one prepared row for each star condition, and shows the countdown as a number and a circle
 * besides the base class's sliders.
 */
#include "screens/core/UIContinue_NewStarCondition.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "gameplay/level/StarConditionGroup.h"

void UIContinue_NewStarCondition::ShowProgress(const GUIParams& parameters) {
  starConditionDatas = parameters.Get<std::vector<StarConditionData>>(2);
  for (std::size_t i = 0; i < starConditionGroups.size(); ++i) {
    StarConditionGroup& row = *starConditionGroups[i];
    // With three rows and two conditions the third row is switched off.
    row.Object().SetActive(i < starConditionDatas.size());
    if (i >= starConditionDatas.size()) continue;
    row.showProgress = true;
    row.SetData(starConditionDatas[i]);
  }
}

void UIContinue_NewStarCondition::ShowTimeLeft(float share) {
  ReviveScreen::ShowTimeLeft(share);
  // Rounded up, so 2.1 shows 3 and 0 appears only when the time is up.
  countdown->SetText(std::to_string(std::max(0, int(std::ceil(countDownTime)))));
  countdownCircle->fillAmount = share;
}

REGISTER_COMPONENT(UIContinue_NewStarCondition);
REGISTER_COMPONENT(UIContinue_NewStarConditionHandler);
