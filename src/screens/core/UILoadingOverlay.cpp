/*
 * Sets the overlay's upper edge on each show and can close it by a timer, held in _cHide.
 */
#include "screens/core/UILoadingOverlay.h"

#include "engine/ui/UiRect.h"

namespace {
constexpr float kUncoveredTop = 502.15f;
}

bool UILoadingOverlay::Show(const GUIParams& parameters) {
  if (const float* seconds = parameters.Find<float>(0); seconds && *seconds > 0) {
    // A new time replaces the one still running; a show without a time leaves the old timer in
    // force.
    _cHide.Stop();
    _cHide = StartRoutine(HideAfter(*seconds));
  }
  // Set both ways, since a show just after a hide finds the same object again.
  const bool* lowered = parameters.Find<bool>(0);
  rect->SetOffsetMax({rect->OffsetMax().x, lowered && *lowered ? -kUncoveredTop : 0});
  return GUIBase::Show(parameters);
}

void UILoadingOverlay::Hide(const GUIParams& parameters) {
  // A timer left running would close a later show too early.
  _cHide.Stop();
  GUIBase::Hide(parameters);
}

Routine UILoadingOverlay::HideAfter(float seconds) {
  co_await Seconds(seconds);
  Hide({});
}

REGISTER_COMPONENT(UILoadingOverlay);
REGISTER_COMPONENT(UILoadingOverlayHandler);
