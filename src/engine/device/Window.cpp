/*
 * Shows the game's screen in a desktop window and turns SDL's events into input for the game.
 * Measure reads the window's size, places the screen within it and tells the Device. FromPoints
 * and FromShares map positions by those figures, so they must be measured again whenever the size
 * changes. PollEvents passes each event to Handle, which feeds the Input or steers the Engine, and
 * Present draws and swaps.
 */
#include "engine/device/Window.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/device/Resources.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Renderer.h"

namespace {

// Width divided by height: 0.5625 and 0.45.
constexpr float kWidestShape = 9.0f / 16, kNarrowestShape = 9.0f / 20;
constexpr float kShareOfDesktop = 0.9f;
constexpr glm::ivec2 kSmallestSize{180, 320};
constexpr const char* kIconPath = "art/app_icon.svg";

// One factor for both sides keeps the shape, and the limit of 1 prevents enlarging. For 720 by
// 1280 on a usable 1920 by 1000, the room is 2.4 and 0.703, so the window becomes 506 by 900. If
// the bounds are unknown, the size stays as asked.
glm::ivec2 FittedToDesktop(glm::ivec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(size);
  return glm::round(Vec2(size) * std::min({room.x, room.y, 1.0f}));
}

void SetIcon(SDL_Window* window) {
  const auto file = Resources::Read(kIconPath);
  auto icon = Picture::Decode(file ? *file : "");
  if (!icon) return;
  // The surface borrows the icon's pixels without copying them, so the icon must outlive it. A row
  // takes 4 bytes a pixel, 256 for a width of 64.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->rgba.data(), icon->size.x, icon->size.y, 32,
                                                            icon->size.x * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}

void PressKey(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // Stands before the repeat check, so that a held Backspace goes on deleting. The other keys
  // count once for each press.
  if (key == SDLK_BACKSPACE) Input::Current().Press(Key::Backspace);
  if (event.repeat) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::Current().Press(Key::Back);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Current().Press(Key::Enter);
}

// The mouse is finger 0.
int FingerOf(const SDL_TouchFingerEvent& event) { return 1 + int(event.fingerId & 0xFFFFFF); }

}  // namespace

Result<std::unique_ptr<Window>> Window::Open() {
  // Otherwise SDL would also report each touch as a mouse event, and one finger would arrive as
  // two.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Keeps SDL from asking an X11 window manager to switch its compositor off for this window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  auto context = GraphicsContext::OpenOnDesktop(Device::Current().appName);
  if (!context) return Failure{context.Error()};
  return std::unique_ptr<Window>(new Window(std::move(*context)));
}

Window::Window(std::unique_ptr<GraphicsContext> context) : context_(std::move(context)) {
  SDL_Window* window = context_->SystemWindow();
  const glm::ivec2 size = FittedToDesktop(Device::Current().screenSize);
  SDL_SetWindowSize(window, size.x, size.y);
  SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SetIcon(window);
  SDL_ShowWindow(window);
  // A late frame is better shown at once than a whole refresh later, where the driver can do that.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  // Measured last, since the window system may have granted another size than the one asked for.
  Measure();
}

Window::~Window() = default;

Rect Window::ScreenWithin(glm::ivec2 windowSize) {
  // At least 1 each way, so that a window without area still gives a screen.
  const Vec2 window = glm::max(windowSize, 1);
  // Shapes between the two limits fill the window. A wider one loses width: 1920 by 1080 allows
  // ceil(607.5) = 608 pixels, and the screen starts at (1920 - 608) / 2 = 656. A narrower one
  // loses height in the same way.
  const Vec2 size = glm::min(window, glm::ceil(Vec2(window.y * kWidestShape, window.x / kNarrowestShape)));
  return Rect::FromSize(glm::floor((window - size) / 2.0f), size);
}

void Window::Measure() {
  SDL_GetWindowSize(context_->SystemWindow(), &points_.x, &points_.y);
  SDL_GL_GetDrawableSize(context_->SystemWindow(), &pixels_.x, &pixels_.y);
  screen_ = ScreenWithin(pixels_);
  // Replaces the described size, so from now on the Device reports the area between the bars.
  Device::Current().screenSize = screen_.Size();
}

Vec2 Window::FromShares(Vec2 shares) const {
  // Shares grow downwards but the game's heights grow upwards, hence 1 - y. Taking off the
  // screen's corner makes positions relative to it: in a window 1920 wide whose screen starts at
  // 656, the share 0.5 gives 960 - 656 = 304. A position on a black bar falls outside the screen
  // and may be negative.
  return Vec2(shares.x, 1 - shares.y) * Vec2(pixels_) - screen_.min;
}

Vec2 Window::FromPoints(int x, int y) const {
  // Goes by way of shares because a point can cover several pixels. The half aims at the point's
  // centre: at two pixels a point, x = 10 becomes 21.
  return FromShares((Vec2(x, y) + 0.5f) / Vec2(glm::max(points_, 1)));
}

void Window::PollEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  Input& input = Input::Current();
  switch (event.type) {
    case SDL_QUIT: Engine::Current().RequestQuit(); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Measure();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::Current().SetPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Current().SetPaused(false);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        input.FingerDown(FromPoints(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.FingerUp();
      break;
    case SDL_MOUSEMOTION:
      // Only a drag counts, as a finger cannot hover.
      if (event.motion.state & SDL_BUTTON_LMASK) input.FingerMove(FromPoints(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      input.Scroll(FromPoints(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      break;
    case SDL_FINGERDOWN:
      input.FingerDown(FromShares({event.tfinger.x, event.tfinger.y}), FingerOf(event.tfinger));
      break;
    case SDL_FINGERMOTION:
      input.FingerMove(FromShares({event.tfinger.x, event.tfinger.y}), FingerOf(event.tfinger));
      break;
    case SDL_FINGERUP: input.FingerUp(FingerOf(event.tfinger)); break;
    case SDL_KEYDOWN: PressKey(event.key); break;
    // Characters come from here rather than from key events, so that the keyboard layout and input
    // methods have been applied.
    case SDL_TEXTINPUT: input.Type(event.text.text); break;
    default: break;
  }
}

void Window::Present() {
  // Returns before the swap too, so a minimised window does not hold the caller to the display's
  // pace here.
  if (SDL_GetWindowFlags(context_->SystemWindow()) & SDL_WINDOW_MINIMIZED) return;
  // A failed draw is logged and the swap still follows.
  if (const auto drawn = Renderer::Current().DrawToWindow(screen_.min); !drawn) Log::Error(drawn.Error());
  SDL_GL_SwapWindow(context_->SystemWindow());
}

int Window::SyncedRefreshRate() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(context_->SystemWindow());
  // An interval of -1, the late-frame mode asked for at the start, counts as synced as well. If
  // the display's mode cannot be read the answer is 0, just as without syncing.
  return SDL_GL_GetSwapInterval() != 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate
                                                                                         : 0;
}
