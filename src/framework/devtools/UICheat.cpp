/*
 * Builds the rows afresh at each showing, after emptying the list and both toggle collections so
 * that nothing of the old rows remains in them. The cached override is left as it was.
 */
#include "framework/devtools/UICheat.h"

#include "framework/devtools/CheatABTest.h"
#include "services/abtest/ABTestManagerBase.h"

// The list may have arrived since the last showing.
void UICheat::OnBeginShowing() {
  rowList->DestroyChildren();
  overrideToggleLists.clear();
  overrideGOLists.clear();
  _listAbTestModel.listABTest = RUverevave::ABTest::ABTestManagerBase::Instance()->GetListAllABTest();
  for (const auto& test : _listAbTestModel.listABTest) {
    if (test && CheatABTest::CanShow(*test))
      Instantiate(rowTemplate, rowList.Get()).Get<CheatABTest>()->Init(*this, test);
  }
}

REGISTER_COMPONENT(UICheat);
REGISTER_COMPONENT(UICheatHandler);
