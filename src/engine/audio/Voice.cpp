/*
 * Renders playback and one-shots into `work`, runs the effects over their sum in order, then adds
 * the result to the mix under a gliding gain.
 */
#include "engine/audio/Voice.h"

#include <algorithm>

void Voice::AddTo(std::span<float> mix, const AudioBuffer& work) {
  std::ranges::fill(work.samples, 0.0f);
  if (playback) playback->AddTo(work.samples);
  for (const auto& oneShot : oneShots) {
    if (oneShot) oneShot->AddTo(work.samples);
  }
  for (const auto& effect : effects) effect->Process(work);

  constexpr float kGlideSeconds = 0.005f;
  constexpr float kMostGainStep = 1 / (kGlideSeconds * kOutputRate);
  for (std::size_t i = 0; i < mix.size(); i += kOutputChannels) {
    // The gain moves at most one step per frame, so going from 0 to 1 takes 5 ms.
    gain = std::clamp(targetGain, gain - kMostGainStep, gain + kMostGainStep);
    for (int c = 0; c < kOutputChannels; ++c) mix[i + c] += work.samples[i + c] * gain;
  }
}
