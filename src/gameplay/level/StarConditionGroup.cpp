#include "gameplay/level/StarConditionGroup.h"

#include "engine/ui/Label.h"

void StarConditionGroup::SetData(StarConditionData condition) {
  data = std::move(condition);
  UpdateUI();
}

void StarConditionGroup::UpdateUI() {
  // Light enough to be read on the dark plate of a row, and still apart from the white of a met one.
  constexpr Color kGrey{0.72f, 0.72f, 0.72f};
  conditionText->SetText(showProgress ? data.LocalizedDescriptionWithProgress()
                                      : data.LocalizedDescription());
  conditionText->color = data.IsCompleted ? colors::kWhite : kGrey;
  starImageObject->SetActive(data.IsCompleted);
}

REGISTER_COMPONENT(StarConditionGroup);
