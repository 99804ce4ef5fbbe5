#include "playtest/SampleScreens.h"

#include "framework/gui/GUIName.h"
#include "framework/localization/LocalizeManager.h"

GUIParams SampleParameters(int screen) {
  switch (screen) {
    case GUIName::GUI_UIDialogPopupHandler: return {LocalizeManager::GetText("No_ads_available_right_now")};
    default: return {};
  }
}
