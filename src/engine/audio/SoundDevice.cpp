/*
 * Opens the default sound device through SDL, which then pulls samples by calling the caller's
 * Fill. SDL keeps the address of fill_, so Start stores it before opening the device, and the
 * destructor closes the device before fill_ goes.
 */
#include "engine/audio/SoundDevice.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "engine/audio/AudioEffect.h"

namespace {

/// On a machine without a sound card the drivers fill the terminal; the failure goes to the log instead.
class QuietTerminal {
 public:
  QuietTerminal() {
    // terminal_ is initialised before this body runs, so it already holds the real error stream.
    // If that copy failed, the stream is left as it is.
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (terminal_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  ~QuietTerminal() {
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
  }

 private:
  int terminal_ = dup(STDERR_FILENO);
};

class SystemSoundDevice final : public SoundDevice {
 public:
  ~SystemSoundDevice() override { Stop(); }

  Result<> Start(int bufferFrames, Fill fill) override {
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Failure{SDL_GetError()};
    fill_ = std::move(fill);

    SDL_AudioSpec format{};
    format.freq = kOutputRate;
    format.format = AUDIO_F32SYS;
    format.channels = kOutputChannels;
    format.samples = Uint16(bufferFrames);
    format.userdata = &fill_;
    format.callback = [](void* fill, Uint8* bytes, int size) {
      (*static_cast<Fill*>(fill))({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    // No changes to the format are allowed, so SDL converts for the hardware and the callback gets
    // floats at kOutputRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) {
      const Failure failure{SDL_GetError()};
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return failure;
    }
    SDL_PauseAudioDevice(device_, 0);
    return {};
  }

  void Stop() override {
    if (device_ == 0) return;
    // Clearing device_ makes a second Stop, such as the destructor's, do nothing.
    SDL_CloseAudioDevice(std::exchange(device_, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 private:
  Fill fill_;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<SoundDevice> SoundDevice::OfSystem() { return std::make_unique<SystemSoundDevice>(); }
