// One row of a list of star conditions: its text and, once it is met, its star.
#pragma once

#include "engine/scene/Component.h"
#include "gameplay/level/StarConditionData.h"

class Label;

class StarConditionGroup : public Component {
 public:
  StarConditionData data;
  Ref<SceneObject> starImageObject;
  Ref<Label> conditionText;
  bool showProgress = false;

  void SetData(StarConditionData condition);
  void UpdateUI();
};
