// Synthesises a tone mixed with noise into the audio source on its object, behind that object's low-pass
// filter.
#pragma once

#include <memory>

#include "engine/audio/AudioFilters.h"

class ProceduralAudio : public Component {
 public:
  float sampling_frequency = 48000;
  /// 0 is a pure tone, 1 pure noise.
  float noiseRatio = 0.5f;
  /// Added to the noise.
  float offset = 0;
  float cutoffOn = 800, cutoffOff = 100;
  bool cutOff = false;
  float frequency = 440;
  /// Of the tone.
  float gain = 0.05f;

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  struct Generator;

  Ref<LowPassFilter> lowPassFilter;
  std::shared_ptr<Generator> generator_;
};
