// Draws a frame: the cameras by their depth, then the overlays.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/core/Service.h"
#include "engine/render/Picture.h"
#include "engine/render/View.h"

class Camera;
class Drawable;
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
  /// Draws into the open window, with the screen's bottom left corner at that pixel of it.
  Result<> DrawToWindow(glm::ivec2 corner);

  /// Raised after the cameras, in screen pixels from the bottom left: where the canvases draw.
  Event<Painter&> onOverlay;
  /// The same, above everything else.
  Event<Painter&> onDeveloperOverlay;
  /// Raised before anything is drawn: the moment to set `camerasHidden`.
  Event<> onBeforeDraw;
  /// Set while an opaque overlay fills the screen: cameras that draw to the screen are then skipped.
  bool camerasHidden = false;

  Fog fog;
  Lighting lighting;

 private:
  friend class Camera;
  friend class Drawable;
  struct Graphics;

  Result<> DrawFrame(std::optional<glm::ivec2> windowCorner);
  void DrawCamera(Camera& camera);
  void DrawOverlays();

  std::unique_ptr<Graphics> graphics_;
  std::vector<Camera*> cameras_;
  std::vector<Drawable*> drawables_;
  std::uint64_t drawablesMade_ = 0;
};
