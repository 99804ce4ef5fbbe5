// The sound thread's side of an audio source. Once the mixer has it, only mixer commands change it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioEffect.h"
#include "engine/audio/Playback.h"

struct Voice {
  static constexpr std::size_t kMostOneShots = 8;

  /// Adds the voice to the mix. `work` is as long as `mix`; what it held is lost.
  void AddTo(std::span<float> mix, const AudioBuffer& work);

  std::shared_ptr<Playback> playback;
  std::array<std::shared_ptr<Playback>, kMostOneShots> oneShots;
  std::vector<std::shared_ptr<AudioEffect>> effects;
  /// The gain glides to its target, because a jump would click.
  float gain = 0, targetGain = 0;
};
