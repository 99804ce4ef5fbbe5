#include "playtest/SampleScreens.h"

#include "framework/gui/GUIName.h"
#include "framework/localization/LocalizeManager.h"

GUIParams SampleParameters(int screen) {
  switch (screen) {
    case GUIName::GUI_UIMainGameHandler: return {2};
    case GUIName::GUI_UIResultHandler: return {nullptr, 12};
    case GUIName::GUI_UITouchToContinue: return {nullptr, 128, 1};
    case GUIName::GUI_UIDialogPopupHandler: return {LocalizeManager::GetText("No_ads_available_right_now")};
    default: return {};
  }
}
