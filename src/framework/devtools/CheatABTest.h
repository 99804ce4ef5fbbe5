// The cheat screen's row for one A/B test.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "services/abtest/ABTestModel.h"

class Image;
class Label;
class Toggle;
class UICheat;

class CheatABTest : public Component {
 public:
  using Model = RUverevave::ABTest::ABTestModel;

  Ref<Label> abTestName, abOptionA_Name, abOptionB_Name, abOptionC_Name;
  Ref<Label> abOptionA_Data, abOptionB_Data, abOptionC_Data, percentUser, state, focusOpIdx;
  Ref<Toggle> currentToggle, overrideToggle, toggleChooseA, toggleChooseB, toggleChooseC;
  // The background's colours: the first for the player's own stored test, the second for any
  // other.
  Color currentOptionColor, originalOptColor;
  Ref<Image> backGroundImg;
  // Holds the option toggles; visible only while this row's override is on.
  Ref<SceneObject> gOChooseOverrideAB;
  // Choosing one of these switches off the rest of the list.
  std::vector<Ref<Toggle>> listChooseToggles;

  // SetDataForUI reads the first two names with at(), which throws if either is missing, so check
  // this before Init.
  static bool CanShow(const Model& model) { return model.listOptName.size() >= 2; }
  void Init(UICheat& uiCheat, std::shared_ptr<Model> model);
  void SetDataForUI(const Model& model);
  void SetOverrideToggle(const Model& model);
  void SetOptionToChooseAB();
  /// Marks the row if the player is in its test.
  void SetCurrentChoiceOfABTest(const Model& model);

  void OnToggleOverrideChange();
  // The options are kept as the strings "0", "1" and "2", for A, B and C.
  void OnToggleOptionAChange() { Choose(*toggleChooseA, "0"); }
  void OnToggleOptionBChange() { Choose(*toggleChooseB, "1"); }
  void OnToggleOptionCChange() { Choose(*toggleChooseC, "2"); }

 private:
  void Choose(const Toggle& toggle, const char* option);

  std::string cachedOptC_Name;
  Ref<UICheat> _uiCheat;
  // Shared, as UICheat keeps the same model once the override is switched on.
  std::shared_ptr<Model> _cachedLocalModel;
};
