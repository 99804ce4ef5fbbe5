/*
 * Builds the text of a star condition by filling its amount, and if asked its progress, into a
 * localized template, and reads a condition's table row.
 */
#include "gameplay/level/StarConditionData.h"

#include "engine/core/NumberText.h"
#include "framework/localization/LocalizeManager.h"

std::string StarConditionData::LocalizedDescription() const {
  return Format(LocalizeManager::GetText(desc, desc), Format("<color=#FF09BD>{0}</color>", ActualAmount));
}

std::string StarConditionData::LocalizedDescriptionWithProgress() const {
  return LocalizedDescription() + Format(" ({0:N0}/{1:N0})", Progress, ActualAmount);
}

void StarConditionData::Columns(TableRow& row) {
  // Read as text first, so that a refusal can quote it.
  std::string amountText;
  row(id, desc, amountText);
  const auto number = ParseFloat(amountText);
  if (!number) return row.Reject("The amount \"" + amountText + "\" is not a number");
  amount = {*number};
}
