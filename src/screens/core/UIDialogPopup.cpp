/*
 * Tell looks the text up and passes it as parameter 0 to Show, which writes it before the base
 * class opens the dialog.
 */
#include "screens/core/UIDialogPopup.h"

#include "engine/ui/Label.h"
#include "framework/GUI.h"
#include "framework/localization/LocalizeManager.h"

void UIDialogPopup::Tell(const std::string& id, const std::string& defaultText) {
  // Without a GUI manager the message is dropped.
  if (GUIManager* screens = GUIManager::instance()) {
    screens->ShowGUI(GUIName::GUI_UIDialogPopupHandler, {LocalizeManager::GetText(id, defaultText)});
  }
}

bool UIDialogPopup::Show(const GUIParams& parameters) {
  if (!parameters.IsEmpty()) messageText->SetText(parameters.Get<std::string>(0));
  return GUIBase::Show(parameters);
}

REGISTER_COMPONENT(UIDialogPopup);
REGISTER_COMPONENT(UIDialogPopupHandler);
