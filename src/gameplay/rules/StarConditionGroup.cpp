/*
 * Keeps one star condition and shows it as text, with or without progress; a completed one is
 * white with its star shown, any other grey without.
 */
#include "gameplay/rules/StarConditionGroup.h"

#include "engine/ui/Label.h"

void StarConditionGroup::SetData(StarConditionData condition) {
  data = std::move(condition);
  UpdateUI();
}

void StarConditionGroup::UpdateUI() {
  constexpr Color kGrey{0.5f, 0.5f, 0.5f};
  conditionText->SetText(showProgress ? data.LocalizedDescriptionWithProgress()
                                      : data.LocalizedDescription());
  conditionText->color = data.IsCompleted ? colors::kWhite : kGrey;
  starImageObject->SetActive(data.IsCompleted);
}
