/*
 * Shapes interleaved stereo sound in place, sample by sample or frame by frame. Where the gain
 * varies over time, both channels of a frame get the same one, so the stereo image does not shift.
 * Filters, echoes and gains start afresh on each call, so a sound has to be passed whole, not in
 * pieces.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace songs {
namespace {

// 20 dB is a factor of 10, and -6 dB about one half.
double Factor(double decibels) { return std::pow(10, decibels / 20); }

void ScaleFrame(Audio& audio, size_t frame, double gain) {
  for (int channel = 0; channel < kChannels; ++channel) audio[frame * kChannels + channel] *= gain;
}

}  // namespace

void Amplify(Audio& audio, double decibels) {
  const double gain = Factor(decibels);
  for (float& sample : audio) sample *= gain;
}

void CutBelow(Audio& audio, double hertz) {
  // A one-pole low-pass tracks the slow movement of each channel, which is then subtracted. This
  // is the share of the remaining distance it covers per sample, about 0.0036 at 25 Hz.
  const double rate = 1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate);
  double lows[kChannels] = {};
  for (size_t i = 0; i < audio.size(); ++i) {
    double& low = lows[i % kChannels];
    low += rate * (audio[i] - low);
    audio[i] -= low;
  }
}

void Echo(Audio& audio, double seconds, double amount) {
  constexpr double kBrightness = 0.35;
  // Counting whole frames first keeps the delay even, so left samples line up with left ones.
  const size_t delay = FrameAt(seconds) * kChannels;
  Audio repeats(audio.size());
  double dulled = 0;
  for (size_t left = delay; left < audio.size(); left += kChannels) {
    const size_t earlier = left - delay;
    // The left repeat takes the centred sound plus the right repeat from one delay earlier, and
    // the right takes the earlier left one. That makes the bounce; the smoothing dulls the sound
    // on each return to the left.
    dulled += kBrightness * ((audio[earlier] + audio[earlier + 1]) / 2 + repeats[earlier + 1] - dulled);
    repeats[left] = amount * dulled;
    repeats[left + 1] = amount * repeats[earlier];
  }
  std::ranges::transform(audio, repeats, audio.begin(), std::plus());
}

void Pump(Audio& audio, double periodSeconds, double depth) {
  constexpr double kSwellEnd = 0.6;  // shares of the period
  constexpr double kDuckStart = 0.97;
  for (size_t frame = 0; frame < Frames(audio); ++frame) {
    const double phase = std::fmod(frame / (periodSeconds * kSampleRate), 1);
    // Swelling falls from 1 to 0 over the first 60% of the period; ducking climbs back to 1 in the
    // last 3%, which avoids a jump at the next beat. At depth 0.5 the gain is 0.5 at phase 0, 0.75
    // at 0.3 and 1 at 0.6.
    const double swelling = (1 + std::cos(std::numbers::pi * std::min(phase / kSwellEnd, 1.0))) / 2;
    const double ducking = (phase - kDuckStart) / (1 - kDuckStart);
    ScaleFrame(audio, frame, 1 - depth * std::max(swelling, ducking));
  }
}

void Limit(Audio& audio, double ceilingDecibels) {
  constexpr double kAttackPerFrame = 1 / (0.004 * kSampleRate);
  constexpr double kReleasePerFrame = 1 / (0.08 * kSampleRate);
  const double ceiling = Factor(ceilingDecibels);

  // Walking backwards makes the gain come down ahead of each peak.
  std::vector<double> gains(Frames(audio) + 1, 1);
  for (size_t frame = Frames(audio); frame-- > 0;) {
    const double peak = std::max(std::abs(audio[frame * kChannels]), std::abs(audio[frame * kChannels + 1]));
    // With a ceiling of 0.7, a peak of 1.4 needs a gain of 0.5, and the slope starts 2 ms before
    // it. The extra entry at the end gives the last frame a neighbour.
    gains[frame] = std::min(ceiling / std::max(peak, ceiling), gains[frame + 1] + kAttackPerFrame);
  }
  double gain = 1;
  for (size_t frame = 0; frame < Frames(audio); ++frame) {
    // The gain recovers gradually, with a time constant of 80 ms, but never above what this frame
    // allows.
    gain = std::min(gains[frame], gain + (1 - gain) * kReleasePerFrame);
    ScaleFrame(audio, frame, gain);
  }
}

void FadeOut(Audio& audio, double seconds) {
  const size_t length = std::min(FrameAt(seconds), Frames(audio));
  for (size_t left = 0; left < length; ++left) {
    // Counting from the end, the last frame becomes silent and the middle of the fade keeps a
    // quarter of its level.
    ScaleFrame(audio, Frames(audio) - 1 - left, std::pow(static_cast<double>(left) / length, 2));
  }
}

}  // namespace songs
