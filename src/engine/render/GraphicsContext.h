// An OpenGL ES 3 context and the system window that it belongs to. There is at most one at a time.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"

struct SDL_Window;

class GraphicsContext {
 public:
  /// With a window that is still hidden.
  static Result<std::unique_ptr<GraphicsContext>> OpenOnDesktop(const std::string& title);
  /// Needs no display.
  static Result<std::unique_ptr<GraphicsContext>> OpenOffscreen();
  GraphicsContext(const GraphicsContext&) = delete;
  ~GraphicsContext();

  /// Different for each context of the process; 0 while there is none.
  static unsigned CurrentId();
  SDL_Window* SystemWindow() const { return window_; }

 private:
  GraphicsContext() = default;
  static Result<std::unique_ptr<GraphicsContext>> Open(const std::string& title, bool offscreen);

  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};
