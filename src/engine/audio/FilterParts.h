// What the filters are built from.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/FilterEffects.h"

inline constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// Feedback that dies away would end in denormal numbers, which are very slow.
inline float FlushTiny(float value) { return std::abs(value) < 1e-15f ? 0 : value; }

class DelayLine {
 public:
  explicit DelayLine(float mostSeconds) : samples_(std::size_t(mostSeconds * kOutputRate) + 2) {}

  /// What was written that many frames ago; 1 is the latest.
  float Read(float frames) const {
    frames = frames > 1 ? std::min(frames, float(samples_.size() - 1)) : 1;
    const auto whole = std::size_t(frames);
    return std::lerp(At(whole), At(whole + 1), frames - float(whole));
  }
  void Write(float sample) {
    samples_[next_] = FlushTiny(sample);
    next_ = (next_ + 1) % samples_.size();
  }

 private:
  float At(std::size_t age) const { return samples_[(next_ + samples_.size() - age) % samples_.size()]; }

  std::vector<float> samples_;
  std::size_t next_ = 0;
};

/// An effect that treats each channel alike. A Channel has `Tune(settings)` and `float Next(float)`.
template <class Channel, class Settings>
class ChannelEffect final : public TunableEffect<Settings> {
 public:
  explicit ChannelEffect(const Settings& settings) { Tune(settings); }

  void Tune(const Settings& settings) override {
    for (Channel& channel : channels_) channel.Tune(settings);
  }
  void Process(const AudioBuffer& buffer) override {
    for (std::size_t i = 0; i < buffer.samples.size(); ++i) {
      buffer.samples[i] = channels_[i % kOutputChannels].Next(buffer.samples[i]);
    }
  }

 private:
  std::array<Channel, kOutputChannels> channels_;
};

template <class Channel, class Settings>
std::shared_ptr<TunableEffect<Settings>> MakeChannelEffect(const Settings& settings) {
  return std::make_shared<ChannelEffect<Channel, Settings>>(settings);
}
