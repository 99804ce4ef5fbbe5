/*
 * Connects a screen's view to its handler and to the back key. Showing and hiding go to the
 * handler, which calls the view back during the transition; the handler's status ends that circle,
 * since a screen already showing or hiding does not start again. The back key is listened to only
 * between the two.
 */
#include "framework/gui/GUIBase.h"

#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DevOverlay.h"
#include "framework/gui/GUIManager.h"

namespace RUverevave::GUI {

bool GUIBase::Show(const GUIParams& parameters) {
  if (!handler) return false;
  selfHide = false;
  CheckScale();
  // A view can be shown twice for one hiding, and must still answer one press only once.
  onBackKeyAndroid.Disconnect(*this, &GUIBase::OnBackKeyAndroid);
  onBackKeyAndroid.Connect(*this, &GUIBase::OnBackKeyAndroid);
  return handler->Show(parameters);
}

void GUIBase::Hide(const GUIParams& parameters) {
  if (!handler) return;
  // Tells the handler's hide routine that this has run already, so that it does not call it a
  // second time.
  selfHide = true;
  onBackKeyAndroid.Disconnect(*this, &GUIBase::OnBackKeyAndroid);
  handler->Hide(parameters);
}

void GUIBase::CheckScale() {
  constexpr float kReferenceAspect = 0.5625f;
  Canvas* canvas = Object().Get<Canvas>();
  if (!isCheckScale || !canvas) return;
  const Vec2 screen = Device::Current().ScreenSize();
  // A screen of 1200 by 1920 has the ratio 0.625 and gets 1, while 1080 by 1920 is exactly the
  // reference and gets 0.
  canvas->SetMatch(screen.x / screen.y > kReferenceAspect ? 1 : 0);
}

void GUIBase::AddActionToAllButton(const Action& action) {
  for (Button* button : Object().GetAllInChildren<Button>(true)) button->onClick.Connect(*this, action);
}

void GUIBase::OnFrame() {
  if (!Input::Current().WasPressed(Key::Back) || !handler || !onBackKeyAndroid.HasListeners()) return;
  if (DevOverlay::Current().HasKeyboard()) return;  // the key only leaves the console's input line
  GUIManager* manager = GUIManager::instance();
  // The press is claimed last, after the check that this screen is on top.
  if (manager && manager->IsGUIOnTop(handler->guiName) && manager->TakeBackKey()) onBackKeyAndroid.Raise();
}

}  // namespace RUverevave::GUI

REGISTER_COMPONENT(RUverevave::GUI::GUIBase);
REGISTER_COMPONENT(RUverevave::GUI::CloneScript);
