// One message and an OK button.
#pragma once

#include "framework/GUI.h"

class Label;

class UIDialogPopup : public GUIBase {
 public:
  /// Opens the dialog with the localized text of `id`. A dialog that is open already keeps its message.
  static void Tell(const std::string& id, const std::string& defaultText = "");

  Ref<Label> messageText;

  /// Parameter 0 is the message.
  bool Show(const GUIParams& parameters) override;
  void OnOKButton() { Hide({}); }
  void OnBackKeyAndroid() override { Hide({}); }
};

using UIDialogPopupHandler = HandlerOf<UIDialogPopup>;
