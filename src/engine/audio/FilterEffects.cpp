/*
 * Turns the settings of five filters into effects that keep one processor per output channel.
 * ChannelEffect deals the interleaved samples out to each processor's Next and passes new settings
 * to its Tune. Tune replaces parameters only, so filter memories, delay lines and the sweep phase
 * carry on through a change.
 */
#include "engine/audio/FilterEffects.h"

#include "engine/audio/FilterParts.h"

namespace {

constexpr float kFramesPerMs = kOutputRate / 1000.0f;

// A two-pole state-variable filter, which stays stable while its cutoff moves.
class PassChannel {
 public:
  void Tune(const LowPassSettings& settings) { Tune(settings.cutoffFrequency, false); }
  void Tune(const HighPassSettings& settings) { Tune(settings.cutoffFrequency, true); }

  float Next(float input) {
    constexpr float kDamping = std::numbers::sqrt2_v<float>;
    // High, band and low depend on one another within the same sample. Solving high = input -
    // kDamping * band - low for high gives this quotient, so the loop needs no extra sample of
    // delay.
    const float high = (input - (kDamping + gain_) * band_ - low_) / (1 + gain_ * (kDamping + gain_));
    const float band = band_ + gain_ * high;
    const float low = low_ + gain_ * band;
    band_ = FlushTiny(band + gain_ * high);
    low_ = FlushTiny(low + gain_ * band);
    return passesHigh_ ? high : low;
  }

 private:
  void Tune(float cutoff, bool passesHigh) {
    constexpr float kLowest = 10, kHighest = 22000;
    // The tangent makes the cutoff land on the requested frequency, but it grows without bound
    // towards half the output rate, hence the upper limit.
    gain_ = std::tan(kFullTurn / 2 * std::clamp(cutoff, kLowest, kHighest) / kOutputRate);
    passesHigh_ = passesHigh;
  }

  float gain_ = 0, band_ = 0, low_ = 0;
  bool passesHigh_ = false;
};

class DistortionChannel {
 public:
  void Tune(const DistortionSettings& settings) {
    const float level = std::clamp(settings.level, 0.0f, 0.99f);
    // A level of 0.5 gives a drive of 2, which lifts an input of 0.5 to 3 * 0.5 / 2 = 0.75 and
    // leaves 1 at 1. The cap of 0.99 keeps the divisor above zero.
    drive_ = 2 * level / (1 - level);
  }
  float Next(float input) const { return (1 + drive_) * input / (1 + drive_ * std::abs(input)); }

 private:
  float drive_ = 0;
};

class EchoChannel {
 public:
  void Tune(const EchoSettings& settings) { settings_ = settings; }

  float Next(float input) {
    // Read before the write, so that an age of 1 means the previous sample. The echo is written
    // back too and returns scaled by decayRatio.
    const float echo = line_.Read(settings_.delay * kFramesPerMs);
    line_.Write(input + echo * std::clamp(settings_.decayRatio, 0.0f, 1.0f));
    return input * settings_.dryMix + echo * settings_.wetMix;
  }

 private:
  static constexpr float kLongestDelay = 5;

  EchoSettings settings_;
  DelayLine line_{kLongestDelay};
};

// Three copies of the sound whose delays swing a quarter of a turn apart.
class ChorusChannel {
 public:
  void Tune(const ChorusSettings& settings) { settings_ = settings; }

  float Next(float input) {
    line_.Write(input);
    phase_ = std::fmod(phase_ + kFullTurn * settings_.rate / kOutputRate, kFullTurn);
    float output = input * settings_.dryMix;
    float phase = phase_;
    for (const float mix : {settings_.wetMix1, settings_.wetMix2, settings_.wetMix3}) {
      // A delay of 40 ms with a depth of 0.03 swings between 38.8 and 41.2 ms.
      output += mix * line_.Read(settings_.delay * kFramesPerMs * (1 + settings_.depth * std::sin(phase)));
      phase += kFullTurn / 4;
    }
    return output;
  }

 private:
  static constexpr float kLongestDelay = 0.2f;

  ChorusSettings settings_;
  DelayLine line_{kLongestDelay};
  float phase_ = 0;
};

}  // namespace

std::shared_ptr<TunableEffect<LowPassSettings>> MakeEffect(const LowPassSettings& settings) {
  return MakeChannelEffect<PassChannel>(settings);
}

std::shared_ptr<TunableEffect<HighPassSettings>> MakeEffect(const HighPassSettings& settings) {
  return MakeChannelEffect<PassChannel>(settings);
}

std::shared_ptr<TunableEffect<DistortionSettings>> MakeEffect(const DistortionSettings& settings) {
  return MakeChannelEffect<DistortionChannel>(settings);
}

std::shared_ptr<TunableEffect<EchoSettings>> MakeEffect(const EchoSettings& settings) {
  return MakeChannelEffect<EchoChannel>(settings);
}

std::shared_ptr<TunableEffect<ChorusSettings>> MakeEffect(const ChorusSettings& settings) {
  return MakeChannelEffect<ChorusChannel>(settings);
}
