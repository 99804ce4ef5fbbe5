/*
 * Makes tones and click tracks at a fixed clip rate, and measures recordings made at the output's
 * rate. Recordings are interleaved, so the timing functions step by whole frames and look at the
 * first channel, with SecondsAt turning an index into time.
 */
#include "support/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Wav.h"

namespace {

// Not the output's rate, so that every test also goes through the resampler.
constexpr int kClipRate = 22050;

void WriteTone(std::span<float> samples, double hertz, float amplitude) {
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = amplitude * float(std::sin(2 * std::numbers::pi * hertz * double(i) / kClipRate));
  }
}

// The integer division gives all samples of a frame the same time: with two channels, indices 6
// and 7 both belong to frame 3.
double SecondsAt(std::size_t index) { return double(index / kOutputChannels) / kOutputRate; }

}  // namespace

std::string ClickTrackWav(double seconds, double interval) {
  std::vector<float> samples(std::lround(seconds * kClipRate));
  // Only clicks that end before the track does are written: 1 s at an interval of 0.5 has clicks
  // at 0 and 0.5. The interval must be above zero, or the loop would not end.
  for (int click = 0; click * interval + kClickSeconds < seconds; ++click) {
    const std::size_t start = std::lround(click * interval * kClipRate);
    WriteTone(std::span(samples).subspan(start, std::size_t(kClickSeconds * kClipRate)), kClickHertz, 0.8f);
  }
  return EncodeWav(samples, 1, kClipRate);
}

std::shared_ptr<AudioClip> ClickTrack(double seconds, double interval) {
  return *AudioClip::Decode(ClickTrackWav(seconds, interval), "Clicks");
}

std::shared_ptr<AudioClip> Tone(double hertz, double seconds, float amplitude) {
  std::vector<float> samples(std::lround(seconds * kClipRate));
  WriteTone(samples, hertz, amplitude);
  return AudioClip::FromSamples(std::move(samples), 1, kClipRate, "Tone");
}

std::vector<double> FindClicks(std::span<const float> recording, float threshold) {
  // A tone passes through zero within a click, so only a gap of more than 40 ms counts as silence.
  constexpr double kShortestSilence = 0.04;
  std::vector<double> clicks;
  // Far enough before 0 that a click on the very first sample is found.
  double lastSound = -1;
  for (std::size_t i = 0; i < recording.size(); i += kOutputChannels) {
    if (std::abs(recording[i]) < threshold) continue;
    if (SecondsAt(i) - lastSound > kShortestSilence) clicks.push_back(SecondsAt(i));
    lastSound = SecondsAt(i);
  }
  return clicks;
}

std::span<const float> Between(std::span<const float> recording, double fromSeconds, double toSeconds) {
  const auto indexOf = [&](double seconds) {
    // Rounds down to a whole frame, so a slice starts on the first channel, and stops at the
    // recording's end.
    return std::min(std::size_t(seconds * kOutputRate) * kOutputChannels, recording.size());
  };
  return recording.first(indexOf(toSeconds)).subspan(indexOf(fromSeconds));
}

float PeakOf(std::span<const float> recording) {
  float peak = 0;
  for (const float sample : recording) peak = std::max(peak, std::abs(sample));
  return peak;
}

double HertzOf(std::span<const float> recording) {
  std::vector<double> risings;
  for (std::size_t i = kOutputChannels; i < recording.size(); i += kOutputChannels) {
    if (recording[i - kOutputChannels] < 0 && recording[i] >= 0) risings.push_back(SecondsAt(i));
  }
  // Crossings at 0.1, 0.2 and 0.3 s enclose two periods in 0.2 s, which makes 10 Hz. Fewer than
  // two give 0.
  return risings.size() < 2 ? 0 : double(risings.size() - 1) / (risings.back() - risings.front());
}
