// The revive screen that lists the song's star conditions. Parameter 2 is a std::vector<StarConditionData>.
#pragma once

#include "gameplay/level/StarConditionData.h"
#include "screens/core/ReviveScreen.h"

class Image;
class StarConditionGroup;

class UIContinue_NewStarCondition : public ReviveScreen {
 public:
  std::vector<Ref<StarConditionGroup>> starConditionGroups;
  /// As the opener gave them.
  std::vector<StarConditionData> starConditionDatas;
  Ref<Label> countdown;
  Ref<Image> countdownCircle;

 private:
  void ShowProgress(const GUIParams& parameters) override;
  void ShowTimeLeft(float share) override;
};

using UIContinue_NewStarConditionHandler = HandlerOf<UIContinue_NewStarCondition>;
