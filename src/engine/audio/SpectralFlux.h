// How much new sound each moment of a clip brings. Its peaks are the onsets, and its period is the beat.
#pragma once

#include <memory>
#include <span>
#include <vector>

struct kiss_fftr_state;

class SpectralFlux {
 public:
  SpectralFlux(int channels, int sampleRate);

  /// Takes the clip's next frames, in pieces of any size.
  void Add(std::span<const float> interleaved);

  /// In seconds. An onset is the highest value within `spacing` steps of about 10 ms on either side.
  std::vector<float> Onsets(int spacing) const;
  /// Beats per minute; 0 when nothing repeats.
  float Tempo() const;

 private:
  void AddStep();
  std::vector<float> AboveLocalMean() const;

  int channels_, framesPerSample_;
  double stepSeconds_;
  std::unique_ptr<kiss_fftr_state, void (*)(void*)> transform_;
  std::vector<float> taper_, window_, levels_, curve_;
  float sum_ = 0, energy_ = 0;
  int summed_ = 0;
};
