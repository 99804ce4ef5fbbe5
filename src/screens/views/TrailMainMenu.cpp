/*
 * Drives the trail from the shared input manager's finger events, which it joins at start. A new
 * touch hides the trail at once, a drag moves and shows it, and a lifted finger hides it after
 * half a second.
 */
#include "screens/views/TrailMainMenu.h"

#include "engine/render/Camera.h"
#include "framework/GUI.h"
#include "framework/input/InputManager.h"
#include "framework/startup/GSystem.h"

namespace {
constexpr float kLingerSeconds = 0.5f;
constexpr float kDepthBeyondNearPlane = 4;
}  // namespace

void TrailMainMenu::OnStart() {
  auto& input = *GSystem::instance()->inputManager;
  input.OnFingerDown.Connect(*this, &TrailMainMenu::OnFingerDown);
  input.OnFingerUp.Connect(*this, &TrailMainMenu::OnFingerUp);
  input.OnFingerDragMove.Connect(*this, &TrailMainMenu::OnFingerDragMove);
}

void TrailMainMenu::OnFingerDown(int /*finger*/, Vec2 /*position*/) { trailHolder->SetActive(false); }

void TrailMainMenu::OnFingerUp(int /*finger*/, Vec2 /*position*/) {
  if (IsLive()) StartRoutine(DelaySetActive(trailHolder, false, kLingerSeconds));
}

void TrailMainMenu::OnFingerDragMove(int /*finger*/, Vec2 position, Vec2 /*movement*/) {
  if (!GUIManager::instance()->IsShowed(GUIName::GUI_UIMainMenuHandler)) return;
  // A finger has only screen coordinates, so a depth is added: with a near plane at 1, the trail
  // lies at 5. It moves before it is shown, so that it does not appear at its old place.
  trails->SetPosition(UICamera->ScreenToWorld({position, UICamera->nearClip + kDepthBeyondNearPlane}));
  trailHolder->SetActive(true);
}

Routine TrailMainMenu::DelaySetActive(Ref<SceneObject> object, bool active, float seconds) {
  co_await Seconds(seconds);
  // The object may have gone during the wait.
  if (object) object->SetActive(active);
}

REGISTER_COMPONENT(TrailMainMenu);
