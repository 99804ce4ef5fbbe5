// Runs the canvases: fits them to the screen, hands them the touches, lays them out and draws them.
#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/ui/LayoutQueue.h"
#include "engine/ui/PointerRouter.h"

class Canvas;
class Painter;

class UiSystem : public Service<UiSystem>, public Tracked {
 public:
  UiSystem();

  /// The topmost widget that takes a touch at that screen point; none while a developer panel has the finger.
  SceneObject* HitTest(Vec2 screenPoint) const;
  /// Those at the top of a tree, active or not.
  const std::vector<Ref<Canvas>>& Canvases() const { return canvases_; }

  // The engine's calls.
  void Register(Canvas& canvas);
  void RouteInput();
  void FinishFrame();

 private:
  void FitCanvases();
  void Draw(Painter& painter) const;

  std::vector<Ref<Canvas>> canvases_;
  Vec2 screenSize_{0};
  LayoutQueue layouts_;
  PointerRouter router_;
};
