// The developers' screen, with a row for each A/B test. The override chosen there stays on this screen.
#pragma once

#include "framework/gui/GUIHandlerBase.h"
#include "services/abtest/ABTestModel.h"

class Toggle;

class UICheat : public GUIBase {
 public:
  RUverevave::ABTest::ListABTestModel _listAbTestModel;
  /// The override toggles and the option choosers of the running tests.
  std::vector<Ref<Toggle>> overrideToggleLists;
  std::vector<Ref<SceneObject>> overrideGOLists;
  std::shared_ptr<RUverevave::ABTest::ABTestModel> cachedOverrideABTestModel;
  /// "0", "1" or "2".
  std::string cachedOverrideFocusOptIdx;

  /// Has a CheatABTest.
  Template rowTemplate;
  Ref<SceneObject> rowList;

  void OnBeginShowing() override;
  void OnBackKeyAndroid() override { Hide({}); }
};

using UICheatHandler = HandlerOf<UICheat>;
