/*
 * Finds the first joystick that can rumble and runs its motors for a given time. Without one,
 * controller_ stays empty and Start does nothing.
 */
#include "engine/device/Rumble.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Engine.h"

struct Rumble::Controller {
  ~Controller() {
    // If SDL has already shut the subsystem down, the joystick went with it and must not be closed
    // again.
    if (!SDL_WasInit(SDL_INIT_JOYSTICK)) return;
    if (joystick) SDL_JoystickClose(joystick);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  SDL_Joystick* joystick = nullptr;
};

Rumble::Rumble() {
  if (Engine::Current().IsVirtual() || SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
  // Made before the search, so that its destructor ends the subsystem again when no joystick fits.
  auto controller = std::make_unique<Controller>();
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    SDL_Joystick* joystick = SDL_JoystickOpen(i);
    if (!joystick) continue;
    if (SDL_JoystickHasRumble(joystick)) {
      controller->joystick = joystick;
      controller_ = std::move(controller);
      return;
    }
    SDL_JoystickClose(joystick);
  }
}

// Defined here because unique_ptr needs the complete Controller to delete it.
Rumble::~Rumble() = default;

void Rumble::Start(double seconds) {
  if (!controller_) return;
  constexpr double kLongestSeconds = 60;
  const Uint16 strength = seconds > 0 ? 0xA000 : 0;
  // Clamped before the conversion, as a negative or huge number would not fit: 90 seconds become
  // 60000 milliseconds. Zero goes out with strength 0, which stops the motors.
  const auto milliseconds = Uint32(std::clamp(seconds, 0.0, kLongestSeconds) * 1000);
  SDL_JoystickRumble(controller_->joystick, strength, strength, milliseconds);
}
