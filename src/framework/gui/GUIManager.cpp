/*
 * Passes requests for a screen number on to that screen's handler and decides which screen may
 * answer the back key. IsGUIOnTop compares the sorting orders of the canvases, while TakeBackKey
 * lets one caller through per frame. For a number without a handler, show and hide do nothing and
 * the queries return false.
 */
#include "framework/gui/GUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Preferences.h"
#include "engine/ui/Canvas.h"
#include "framework/utils/CheckScreenAPI.h"

namespace RUverevave::GUI {

void GUIManagerBase::ShowGUI(int index, const GUIParams& parameters) {
  if (GUIHandlerBase* handler = GetHandler(index)) handler->Show(parameters);
}

void GUIManagerBase::HideGUI(int index, const GUIParams& parameters) {
  if (GUIHandlerBase* handler = GetHandler(index)) handler->Hide(parameters);
}

bool GUIManagerBase::IsShowed(int index) const {
  const GUIHandlerBase* handler = GetHandler(index);
  return handler && handler->IsShowed();
}

bool GUIManagerBase::IsGUI(int index, const GUIBase& view) const {
  const GUIHandlerBase* handler = GetHandler(index);
  return handler && view.handler == handler;
}

bool GUIManagerBase::IsGUIOnTop(std::string_view guiName) const {
  if (guiName.empty()) return false;
  int own = 0, highest = 0;
  for (const auto& handler : listHandler) {
    if (!handler || !handler->guiCanvas) continue;
    const int order = handler->guiCanvas->sortingOrder;
    if (handler->guiName == guiName) own = order;
    // The bottom bar switches screens off without hiding them; those cannot answer the key.
    const bool takesKey = handler->IsShowed() && handler->processBackKey && handler->guiObject->IsActive();
    if (takesKey) highest = std::max(highest, order);
  }
  // With own at 5, another key-taking screen at 8 gives false; without that screen 5 equals 5 and
  // the answer is true.
  if (own != highest) return false;
  Log::Info("--layer gui on top : {}", own);
  return true;
}

// The exchange stores this frame and returns the one of the last call: in frame 40 the first call
// gets an older number and returns true, the second gets 40 and returns false.
bool GUIManagerBase::TakeBackKey() { return std::exchange(backKeyFrame_, Time::Frame()) != Time::Frame(); }

}  // namespace RUverevave::GUI

void GUIManager::OnStart() {
  if (Preferences::GetInt("SettingEffect") == 1) CheckScreenAPI::Instance()->SettingEffect();
}

REGISTER_COMPONENT(RUverevave::GUI::GUIManagerBase);
REGISTER_COMPONENT(GUIManager);
