/*
 * Generates sound sample by sample in a callback attached to the audio source while the component
 * is enabled. OnFrame copies the public settings into the generator's atomics, from which the
 * audio side reads them, so changes take effect without a lock. The values are stored one by one,
 * so a buffer may briefly mix old and new ones.
 */
#include "framework/sound/ProceduralAudio.h"

#include <atomic>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

struct ProceduralAudio::Generator : AudioEffect {
  void Process(const AudioBuffer& buffer) override {
    // In stereo both channels of a frame get the same sample; other layouts are filled one value
    // at a time.
    const std::size_t stride = buffer.channels == 2 ? 2 : 1;
    for (std::size_t i = 0; i + stride <= buffer.samples.size(); i += stride) {
      phase += increment;
      if (phase > kFullTurn) phase = 0;
      // Maps a random number from [0, 1) to [-1, 1) and then shifts it by the offset.
      const auto noise = float(2 * std::uniform_real_distribution()(rand) - 1 + offset);
      const float sample = noiseRatio * noise + (1 - noiseRatio) * (gain * std::sin(phase));
      std::ranges::fill(buffer.samples.subspan(i, stride), sample);
    }
  }

  // Set by the main thread.
  std::atomic<float> increment = 0, noiseRatio = 0, offset = 0, gain = 0;

  float phase = 0;
  std::mt19937_64 rand{Random::Bits()};
};

void ProceduralAudio::OnCreate() {
  sampling_frequency = kOutputRate;
  lowPassFilter = Object().Get<LowPassFilter>();
  generator_ = std::make_shared<Generator>();
  // Fills in the generator's values, which start at 0, before OnEnable attaches it.
  OnFrame();
}

void ProceduralAudio::OnEnable() {
  if (auto* source = Object().Get<AudioSource>()) source->SetBufferCallback(generator_);
}

void ProceduralAudio::OnFrame() {
  if (lowPassFilter) lowPassFilter->cutoffFrequency = cutOff ? cutoffOn : cutoffOff;
  // The phase step per sample in radians: 440 Hz at 48000 samples per second gives about 0.0576.
  generator_->increment = frequency * kFullTurn / sampling_frequency;
  generator_->noiseRatio = noiseRatio;
  generator_->offset = offset;
  generator_->gain = gain;
}

void ProceduralAudio::OnDisable() {
  if (auto* source = Object().Get<AudioSource>()) source->SetBufferCallback(nullptr);
}

REGISTER_COMPONENT(ProceduralAudio);
