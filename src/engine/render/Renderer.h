// Draws a frame: the cameras by their depth, then the overlays.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/core/Service.h"
#include "engine/render/Picture.h"

class Painter;

class Renderer : public Service<Renderer> {
 public:
  Renderer();
  ~Renderer();

  /// Draws the scene as it is now. With no window, the first call makes an off-screen graphics context.
  Result<> Draw();
  /// Draws, and returns the pixels.
  Result<Picture> Screenshot();
  Result<> SaveScreenshot(const std::filesystem::path& pngFile);

  /// Raised after the cameras, in screen pixels from the bottom left: where the canvases draw.
  Event<Painter&> onOverlay;
  /// The same, above everything else.
  Event<Painter&> onDeveloperOverlay;
  /// Raised before anything is drawn: the moment to set `camerasHidden`.
  Event<> onBeforeDraw;
  /// Set while an opaque overlay fills the screen: cameras that draw to the screen are then skipped.
  bool camerasHidden = false;
};
