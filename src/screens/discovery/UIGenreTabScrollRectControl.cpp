/*
 * Waits for the strip to stay slow for a moment after a touch ends, then asks the top bar to snap
 * it.
 */
#include "screens/discovery/UIGenreTabScrollRectControl.h"

#include "engine/core/Time.h"
#include "engine/device/Input.h"
#include "engine/ui/ScrollView.h"
#include "screens/views/TopUIIcon.h"

namespace {
constexpr float kSlowSpeed = 50, kSettleSeconds = 0.15f;
}

void UIGenreTabScrollRectControl::OnFrame() {
  // Each fast frame restarts the wait, so the 0.15 seconds run from the last one.
  if (glm::length(scrollRect->Velocity()) >= kSlowSpeed) {
    timeCount = Time::RealNow();
  } else if (mouseUpEvent && Time::RealNow() - timeCount > kSettleSeconds) {
    mouseUpEvent = false;
    topUIIcon->CheckPositionGenreTab2();
  }
  for (const Touch& touch : Input::Current().Touches()) {
    if (touch.IsOver()) mouseUpEvent = true;
    if (touch.phase == TouchPhase::Began) mouseUpEvent = false;
  }
}

REGISTER_COMPONENT(UIGenreTabScrollRectControl);
