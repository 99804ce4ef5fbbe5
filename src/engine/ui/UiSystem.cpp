/*
 * Before drawing, fits the canvases to a changed screen and hides the cameras if a widget covers
 * everything. The overlay signal then draws the graphics that show, under their widgets' clips.
 * Hit tests and drawing each build a new WidgetList, so nothing about the widgets is kept between
 * them.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DevOverlay.h"
#include "engine/ui/WidgetList.h"

UiSystem::UiSystem() {
  Renderer::Current().onBeforeDraw.Connect(*this, [this] {
    FitCanvases();
    Renderer::Current().camerasHidden = WidgetList().CoversScreen();
  });
  Renderer::Current().onOverlay.Connect(*this, &UiSystem::Draw);
}

SceneObject* UiSystem::HitTest(Vec2 screenPoint) const {
  return DevOverlay::Current().HasPointer() ? nullptr : WidgetList().HitTest(screenPoint);
}

void UiSystem::Register(Canvas& canvas) {
  // A canvas registered again moves to the end, and references to dead canvases are dropped here.
  std::erase_if(canvases_, [&](const Ref<Canvas>& known) { return !known || known == &canvas; });
  canvases_.emplace_back(canvas);
}

void UiSystem::RouteInput() {
  FitCanvases();
  router_.Step();
}

void UiSystem::FinishFrame() { layouts_.Flush(); }

void UiSystem::FitCanvases() {
  const Vec2 size = Device::Current().ScreenSize();
  if (std::exchange(screenSize_, size) == size) return;
  // Iterates over a copy, so that a registration during FitScreen cannot invalidate the loop.
  for (const Ref<Canvas>& canvas : std::vector(canvases_)) {
    if (canvas) canvas->FitScreen();
  }
}

void UiSystem::Draw(Painter& painter) const {
  const WidgetList widgets;
  Rect clip = painter.Clip();
  painter.PushClip(clip);
  for (const WidgetList::Entry& entry : widgets.Uncovered()) {
    for (const Ref<Graphic>& graphic : entry.Graphics()) {
      if (!graphic || !graphic->IsLive() || graphic->color.a <= 0) continue;
      if (entry.ShownBounds(graphic->Overhang()).IsEmpty()) continue;
      // One clip of this method is on the stack at any time, replaced only when the next graphic
      // needs another.
      if (std::exchange(clip, entry.clip) != entry.clip) {
        painter.PopClip();
        painter.PushClip(clip);
      }
      graphic->Draw(painter, entry.tint);
    }
  }
  painter.PopClip();
}
