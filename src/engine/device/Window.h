// The desktop window that stands in for the phone: the mouse is a finger, Escape the back key, and loss of
// focus a pause. A window of another shape than a phone's shows the screen between black bars.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Result.h"

class GraphicsContext;
union SDL_Event;

class Window {
 public:
  static Result<std::unique_ptr<Window>> Open();
  ~Window();

  /// The part of a window of that many pixels that is the game's screen.
  static Rect ScreenWithin(glm::ivec2 windowSize);

  /// Hands what has happened to the input, the device and the engine.
  void PollEvents();
  /// Draws the frame and shows it.
  void Present();
  /// Presents a second where each waits for the display; otherwise 0.
  int SyncedRefreshRate() const;

 private:
  explicit Window(std::unique_ptr<GraphicsContext> context);

  void Handle(const SDL_Event& event);
  void Measure();
  /// Both from the window's top left: in its points, and in shares of its size.
  Vec2 FromPoints(int x, int y) const;
  Vec2 FromShares(Vec2 shares) const;

  std::unique_ptr<GraphicsContext> context_;
  glm::ivec2 points_{1}, pixels_{1};
  Rect screen_;
};
