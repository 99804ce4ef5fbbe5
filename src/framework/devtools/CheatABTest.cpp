/*
 * Fills one row of the cheat screen from a test's model and lets the tester override that test and
 * its option. The chosen test and option live in UICheat, shared by all rows, together with the
 * toggles and choosers of the running tests. Through these lists a row that is switched on
 * switches the others off.
 */
#include "framework/devtools/CheatABTest.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/devtools/UICheat.h"
#include "services/abtest/ABTestManagerBase.h"

namespace {

std::string EntryOf(const std::vector<std::string>& list, std::size_t index) {
  return index < list.size() ? list[index] : "";
}

std::string OrNone(const std::string& text) { return text.empty() ? "None" : text; }

template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& item) {
  // Compares the objects referred to, so filling a row again does not list it twice.
  if (std::ranges::find(list, item.Get(), &Ref<T>::Get) == list.end()) list.push_back(item);
}

}  // namespace

void CheatABTest::Init(UICheat& uiCheat, std::shared_ptr<Model> model) {
  _uiCheat = uiCheat;
  _cachedLocalModel = std::move(model);
  SetDataForUI(*_cachedLocalModel);
  // Must precede SetOptionToChooseAB, which shows the chooser according to the override toggle.
  SetOverrideToggle(*_cachedLocalModel);
  SetOptionToChooseAB();
  SetCurrentChoiceOfABTest(*_cachedLocalModel);
}

void CheatABTest::SetDataForUI(const Model& model) {
  // Empty for a test with two options; OnToggleOverrideChange later uses it to disable choice C.
  cachedOptC_Name = EntryOf(model.listOptName, 2);
  abOptionC_Name->Object().Parent()->SetActive(!cachedOptC_Name.empty());
  abTestName->SetText("Name: " + model.abName);
  abOptionA_Name->SetText("Option A: " + model.listOptName.at(0));
  abOptionB_Name->SetText("Option B: " + model.listOptName.at(1));
  abOptionC_Name->SetText("Option C: " + OrNone(cachedOptC_Name));

  const auto& data = model.listOptData;
  abOptionA_Data->SetText(data.empty() ? "Data A: None" : data[0]);
  abOptionB_Data->SetText(data.empty() ? "Data B: None" : EntryOf(data, 1));
  abOptionC_Data->SetText(data.empty() ? "Data C: None" : OrNone(EntryOf(data, 2)));
  percentUser->SetText(fmt::format("Percent User: {}%", model.percentUser));
  state->SetText("State: " + model.state);
  focusOpIdx->SetText(fmt::format("FocusOpIdx: {}", model.focusOpIdx));
}

void CheatABTest::SetOverrideToggle(const Model& model) {
  const bool isRunning = model.state == "RUN";
  overrideToggle->SetInteractable(isRunning);
  // Only a running test can be overridden, so other rows stay out of the shared lists.
  if (isRunning) {
    AddOnce(_uiCheat->overrideToggleLists, overrideToggle);
    AddOnce(_uiCheat->overrideGOLists, gOChooseOverrideAB);
  } else {
    overrideToggle->SetOn(false);
  }
  const auto chosen = _uiCheat->cachedOverrideABTestModel;
  // Matched by name, since the remembered model may be a different object for the same test.
  if (chosen && chosen->abName == model.abName) overrideToggle->SetOn(true);
}

void CheatABTest::SetOptionToChooseAB() {
  gOChooseOverrideAB->SetActive(overrideToggle->IsOn());
  const std::string option = _uiCheat->cachedOverrideFocusOptIdx;
  // With "2" or nothing chosen, toggles A and B are left as they are.
  if (option != "0" && option != "1") return;
  toggleChooseA->SetOn(option == "0");
  toggleChooseB->SetOn(option == "1");
}

void CheatABTest::SetCurrentChoiceOfABTest(const Model& model) {
  const auto stored =
      FromJson<Model>(Preferences::GetString(RUverevave::ABTest::ABTestManagerBase::kStoredTestKey));
  // Without a stored test the row keeps its mark and colour.
  if (!stored) return;
  const bool isCurrent = stored->abName == model.abName;
  currentToggle->SetOn(isCurrent);
  backGroundImg->color = isCurrent ? currentOptionColor : originalOptColor;
}

void CheatABTest::OnToggleOverrideChange() {
  if (!overrideToggle->IsOn()) return gOChooseOverrideAB->SetActive(false);

  _uiCheat->cachedOverrideABTestModel = _cachedLocalModel;
  for (const auto& toggle : _uiCheat->overrideToggleLists) {
    if (toggle.Get() != overrideToggle.Get()) toggle->SetOn(false);
  }
  // Hides this row's chooser too; SetOptionToChooseAB shows it again because the override toggle
  // is on.
  for (const auto& chooser : _uiCheat->overrideGOLists) chooser->SetActive(false);
  toggleChooseC->SetInteractable(!cachedOptC_Name.empty());
  SetOptionToChooseAB();
  if (_uiCheat->cachedOverrideFocusOptIdx != "2") return;
  toggleChooseA->SetOn(false);
  toggleChooseB->SetOn(false);
}

void CheatABTest::Choose(const Toggle& toggle, const char* option) {
  // Switching a toggle off changes nothing, so the last chosen option stays in force.
  if (!toggle.IsOn()) return;
  for (const auto& other : listChooseToggles) {
    if (other.Get() != &toggle) other->SetOn(false);
  }
  _uiCheat->cachedOverrideFocusOptIdx = option;
}

REGISTER_COMPONENT(CheatABTest);
