/*
 * Turns a clip into a curve with one value per step, about 10 ms at usual rates, that says how
 * much the frequencies have grown since the step before. Add thins the samples and hands each full
 * window to AddStep, which appends to curve_. Onsets and Tempo both start from AboveLocalMean and
 * cover just what was added so far, so the whole clip goes in first.
 */
#include "engine/audio/SpectralFlux.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>

namespace {

// The clip is thinned to mono at about this rate, which keeps everything that marks a beat.
constexpr int kAnalysisRate = 11025;
constexpr int kWindow = 256, kStep = 128, kBins = kWindow / 2 + 1;

// The values up to `reach` places to either side of `index`, cut short at the ends: in a long
// list, index 2 with reach 16 gives items 0 to 18. `index` must lie inside `values`, so the result
// is never empty.
std::span<const float> Around(const std::vector<float>& values, std::size_t index, std::size_t reach) {
  const std::size_t end = std::min(index + reach + 1, values.size());
  return std::span(values).first(end).subspan(index - std::min(index, reach));
}

}  // namespace

SpectralFlux::SpectralFlux(int channels, int sampleRate)
    : channels_(channels),
      framesPerSample_(std::max(sampleRate / kAnalysisRate, 1)),
      stepSeconds_(double(kStep) * framesPerSample_ / sampleRate),
      transform_(kiss_fftr_alloc(kWindow, 0, nullptr, nullptr), std::free),
      window_(kWindow / 2),  // centres the first window on the start of the clip
      levels_(kBins) {
  for (int i = 0; i < kWindow; ++i) {
    taper_.push_back(float(std::pow(std::sin(std::numbers::pi * i / kWindow), 2)));
  }
}

void SpectralFlux::Add(std::span<const float> interleaved) {
  for (const float sample : interleaved) {
    sum_ += sample;
    // The count runs over the samples of all channels and survives between calls, so a piece may
    // even end inside a frame.
    if (++summed_ < channels_ * framesPerSample_) continue;
    window_.push_back(sum_ / float(summed_));
    sum_ = 0;
    summed_ = 0;
    if (window_.size() == kWindow) AddStep();
  }
}

void SpectralFlux::AddStep() {
  std::array<float, kWindow> tapered;
  std::ranges::transform(window_, taper_, tapered.begin(), std::multiplies());
  std::array<kiss_fft_cpx, kBins> spectrum;
  kiss_fftr(transform_.get(), tapered.data(), spectrum.data());

  float rise = 0;
  for (int bin = 0; bin < kBins; ++bin) {
    const float level = std::log1p(std::hypot(spectrum[bin].r, spectrum[bin].i));
    rise += std::max(level - levels_[bin], 0.0f);
    levels_[bin] = level;
  }
  // A sound that is cut off also splashes over the spectrum, but the energy falls.
  const float energy = std::inner_product(tapered.begin(), tapered.end(), tapered.begin(), 0.0f);
  // A fall in energy from 4 to 1 keeps a quarter of the rise. In that branch energy_ is the larger
  // of the two, hence not 0.
  curve_.push_back(energy < energy_ ? rise * energy / energy_ : rise);
  energy_ = energy;
  window_.erase(window_.begin(), window_.begin() + kStep);
}

std::vector<float> SpectralFlux::AboveLocalMean() const {
  constexpr std::size_t kReach = 16;
  std::vector<float> above;
  for (std::size_t i = 0; i < curve_.size(); ++i) {
    const auto near = Around(curve_, i, kReach);
    const float mean = std::accumulate(near.begin(), near.end(), 0.0f) / float(near.size());
    above.push_back(std::max(curve_[i] - mean, 0.0f));
  }
  return above;
}

std::vector<float> SpectralFlux::Onsets(int spacing) const {
  // A peak must be well above its surroundings, and no mere ripple beside the clip's strongest.
  constexpr float kLeastShareOfValue = 0.4f, kLeastShareOfStrongest = 0.08f;
  const std::vector<float> above = AboveLocalMean();
  const float floor = above.empty() ? 0 : kLeastShareOfStrongest * std::ranges::max(above);

  std::vector<float> onsets;
  for (std::size_t i = 0; i < above.size(); ++i) {
    // With a curve value of 10 and a mean of 7, 3 is left, which is not above 4, so the step is
    // dropped. In silence 0 is not above 0 either.
    if (above[i] <= std::max(floor, kLeastShareOfValue * curve_[i])) continue;
    const auto near = Around(above, i, std::max(spacing, 1));
    if (&*std::ranges::max_element(near) == &above[i]) onsets.push_back(float(double(i) * stepSeconds_));
  }
  return onsets;
}

float SpectralFlux::Tempo() const {
  constexpr int kSlowest = 60, kFastest = 200, kTriesPerBpm = 4, kBeatsCompared = 8;
  // A tempo and its half repeat equally well; the one nearer to a walking pace wins.
  constexpr double kLikeliest = 120, kSpreadInOctaves = 1.5;
  const auto stepsPerBeat = [this](double bpm) { return 60 / bpm / stepSeconds_; };

  std::vector<float> pulse = AboveLocalMean();
  if (pulse.empty()) return 0;
  const float mean = std::accumulate(pulse.begin(), pulse.end(), 0.0f) / float(pulse.size());
  for (float& value : pulse) value -= mean;

  // The longest lag is eight beats at 60 BPM, 750 steps at 48000 Hz; the two extra places keep
  // whole + 1 inside. Lags longer than the clip stay 0.
  std::vector<double> likeness(std::size_t(kBeatsCompared * stepsPerBeat(kSlowest)) + 2);
  for (std::size_t lag = 0; lag < std::min(likeness.size(), pulse.size()); ++lag) {
    likeness[lag] = std::inner_product(pulse.begin() + lag, pulse.end(), pulse.begin(), 0.0);
  }

  double bestBpm = 0, bestScore = 0;
  for (int attempt = kSlowest * kTriesPerBpm; attempt <= kFastest * kTriesPerBpm; ++attempt) {
    const double bpm = double(attempt) / kTriesPerBpm;
    double score = 0;
    for (int beats = 1; beats <= kBeatsCompared; ++beats) {
      const double lag = beats * stepsPerBeat(bpm);
      const auto whole = std::size_t(lag);
      score += std::lerp(likeness[whole], likeness[whole + 1], lag - double(whole));
    }
    // At 60 BPM, one octave below 120, the weight is about 0.8.
    score *= std::exp(-std::pow(std::log2(bpm / kLikeliest) / kSpreadInOctaves, 2) / 2);
    // A score must exceed 0 to win, so a clip without repetition leaves the tempo at 0.
    if (score <= bestScore) continue;
    bestScore = score;
    bestBpm = bpm;
  }
  return float(bestBpm);
}
