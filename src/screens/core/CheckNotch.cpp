/*
 * Both components do their work in one pass at start, and only where the safe area's height calls
 * for it. CheckNotch turns the safe area into shares of the screen and scales them by the canvas
 * height, because the panel is laid out in canvas units and not in pixels. CheckNotch2 needs no
 * canvas and applies its fields as they stand.
 */
#include "screens/core/CheckNotch.h"

#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"

namespace {

void Grow(UiRect& rect, float height) { rect.SetSizeDelta(rect.SizeDelta() + Vec2(0, height)); }
void Lift(UiRect& rect, float height) { rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, height)); }

}  // namespace

bool CheckNotch::IsNotch() {
  return Device::Current().SafeArea().Height() != Device::Current().ScreenSize().y;
}

// Only a safe area shorter than the screen counts here.
bool CheckNotch2::IsNotch() {
  return Device::Current().ScreenSize().y - Device::Current().SafeArea().Height() > 0;
}

void CheckNotch::OnCreate() { rtransform = RectOf(*this); }

void CheckNotch::OnStart() {
  const Canvas* canvas = Object().GetInParents<Canvas>();
  if (!IsNotch() || !canvas) return;
  const Device& device = Device::Current();
  const Rect safeShare{device.SafeArea().min / device.ScreenSize(),
                       device.SafeArea().max / device.ScreenSize()};
  const float canvasHeight = canvas->Box().Size().y;

  UiRect& rect = *rtransform;
  // The vertical anchors alone choose the case; a pair other than these three leaves the panel as
  // it is.
  const Vec2 anchors{rect.AnchorMin().y, rect.AnchorMax().y};
  if (anchors == Vec2(0, 0)) {
    Grow(rect, safeShare.min.y * canvasHeight + heightOffset);
  } else if (anchors == Vec2(1, 1)) {
    // With a safe top at 0.95 of the screen, a canvas 2000 high and no heightOffset, the band is
    // 100 units.
    const float band = (1 - safeShare.max.y) * canvasHeight + heightOffset;
    rect.Pivot().y == 0 ? Lift(rect, -band) : Grow(rect, band);
  } else if (anchors == Vec2(0, 1)) {
    rect.SetAnchors(safeShare.min, safeShare.max);
    Grow(rect, heightOffset);
    Lift(rect, yOffset);
  }
}

void CheckNotch2::OnStart() {
  if (!IsNotch()) return;
  UiRect& rect = *rtransfrom;
  Lift(rect, offset);
  if (topoffset != 0) rect.SetOffsetMax({rect.OffsetMax().x, -topoffset});
  Grow(rect, offsetHeight);
}

REGISTER_COMPONENT(CheckNotch);
REGISTER_COMPONENT(CheckNotch2);
