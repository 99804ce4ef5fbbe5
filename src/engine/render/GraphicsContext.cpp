/*
 * Opens SDL's video system, a hidden window and an OpenGL ES context, in that order, and closes
 * them in reverse. Both public ways of opening meet in `Open`, which gives up at the first step
 * that fails. The id of the open context is shared by the whole process: GPU objects compare it
 * with their own to learn whether their names still hold.
 */
#include "engine/render/GraphicsContext.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace {

constexpr int kFirstWindowSide = 64;
unsigned contextsMade = 0;
unsigned currentId = 0;

Failure Unusable(std::string_view reason) {
  // Keeps only the first line of the reason; without a line break, `find` gives npos and the whole
  // text stays.
  return {fmt::format("No usable graphics context (OpenGL ES 3): {}", reason.substr(0, reason.find('\n')))};
}

// Asked first, because SDL's search for a display would print complaints of its own.
bool HasNowhereToLookForADisplay() {
  // A driver chosen through the hint is left for SDL to try, even when none of these variables is
  // set.
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
         std::ranges::none_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}, SDL_getenv);
}

// With no display SDL may fall back on a driver that shows nothing.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Result<std::unique_ptr<GraphicsContext>> GraphicsContext::OpenOnDesktop(const std::string& title) {
  if (HasNowhereToLookForADisplay()) return Unusable("there is no display");
  return Open(title, false);
}

Result<std::unique_ptr<GraphicsContext>> GraphicsContext::OpenOffscreen() {
  // The override priority beats a driver named in the environment. The hint is reset after
  // opening, so that a later desktop attempt does not take it for a choice of the user's.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
  auto context = Open("", true);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return context;
}

Result<std::unique_ptr<GraphicsContext>> GraphicsContext::Open(const std::string& title, bool offscreen) {
  if (currentId != 0) return Unusable("one is already open");
  // From here on an early return destroys `self`, whose destructor undoes just the steps that
  // succeeded.
  std::unique_ptr<GraphicsContext> self(new GraphicsContext);
  self->videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!self->videoStarted_) return Unusable(SDL_GetError());
  if (!offscreen && FellBackToNoDisplay()) return Unusable("there is no display");

  // The attributes must be set before the window is made, since its pixel format depends on them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  self->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kFirstWindowSide, kFirstWindowSide, flags);
  if (!self->window_) return Unusable(SDL_GetError());
  self->context_ = SDL_GL_CreateContext(self->window_);
  if (!self->context_) return Unusable(SDL_GetError());
  // Ids count up and are not reused after closing, so a name from context 1 is not mistaken for
  // one from context 2.
  currentId = ++contextsMade;
  return self;
}

GraphicsContext::~GraphicsContext() {
  if (context_) {
    // Cleared first, so that GPU objects destroyed later make no calls into a context that is
    // gone.
    currentId = 0;
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned GraphicsContext::CurrentId() { return currentId; }
