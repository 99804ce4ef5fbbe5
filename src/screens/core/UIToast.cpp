/*
 * Starts a 1.2 second wait at each showing, then hides the notice.
 */
#include "screens/core/UIToast.h"

bool UIToast::Show(const GUIParams& parameters) {
  StartRoutine(HideSoon());
  return GUIBase::Show(parameters);
}

Routine UIToast::HideSoon() {
  co_await Seconds(1.2);
  Hide({});
}

REGISTER_COMPONENT(UIToast);
REGISTER_COMPONENT(UIToastHandler);
