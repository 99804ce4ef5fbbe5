// A room: one early reflection, then a tail from parallel combs smeared by all-pass stages.
#include "engine/audio/FilterParts.h"

namespace {

// The lengths differ so that the echoes of the combs seldom coincide, which would make the tail
// ring.
constexpr std::array kCombSeconds{0.0293f, 0.0359f, 0.0409f, 0.0449f};
constexpr std::array kAllPassSeconds{0.0053f, 0.0019f};
constexpr float kLongestStage = 0.1f, kLongestLeadIn = 0.4f;

// Takes hundredths of a decibel: -2000 gives 0.1 and -6000 gives 0.001.
float GainOf(float level) { return std::pow(10.0f, level / 2000); }
float ShareOf(float percent) { return std::clamp(percent / 100, 0.0f, 1.0f); }

ReverbSettings Resolved(const ReverbSettings& settings) {
  switch (settings.reverbPreset) {
    // Fields that a preset does not name take the defaults of ReverbSettings. Here the dry level
    // stays at 0, so the sound itself passes at full gain while reflection and tail all but
    // vanish.
    case ReverbPreset::Off: return {.room = -10000};
    case ReverbPreset::Room: return {.reverbDelay = 0.005f, .decayTime = 0.5f};
    case ReverbPreset::ConcertHall: return {.reverbDelay = 0.03f, .decayTime = 3, .room = -1100};
    case ReverbPreset::Cave: return {.decayHFRatio = 1, .decayTime = 4, .roomHF = 0, .room = -1100};
    case ReverbPreset::User: break;
  }
  return settings;
}

// Gives the sound below and above a frequency a gain each.
class Shelf {
 public:
  void Tune(float frequency, float lowGain, float highGain) {
    smoothing_ = 1 - std::exp(-kFullTurn * std::max(frequency, 20.0f) / kOutputRate);
    lowGain_ = lowGain;
    highGain_ = highGain;
  }
  float Next(float input) {
    low_ = FlushTiny(low_ + smoothing_ * (input - low_));
    // What the smoothed part lacks of the input counts as the high part, so equal gains leave the
    // sound's shape unchanged.
    return low_ * lowGain_ + (input - low_) * highGain_;
  }

 private:
  float smoothing_ = 1, lowGain_ = 1, highGain_ = 1, low_ = 0;
};

// One channel of the room. The filtered input goes into leadIn_, which is read at two ages: once
// for the single reflection and once, later, to feed the combs, whose sum then runs through the
// all-pass stages.
class ReverbChannel {
 public:
  void Tune(const ReverbSettings& given) {
    const ReverbSettings settings = Resolved(given);
    dry_ = GainOf(settings.dryLevel);
    reflection_ = GainOf(settings.room + settings.reflectionsLevel);
    tail_ = GainOf(settings.room + settings.reverbLevel) / kCombSeconds.size();
    reflectionFrames_ = settings.reflectionsDelay * kOutputRate;
    // The tail's delay counts from the reflection, so the defaults start it at 0.01 + 0.02 = 0.03
    // s.
    tailFrames_ = reflectionFrames_ + settings.reverbDelay * kOutputRate;
    // Staying at 0.7 or less keeps the all-pass feedback below 1, so it dies away.
    smear_ = 0.7f * ShareOf(settings.diffusion);
    highs_.Tune(settings.hfReference, 1, GainOf(settings.roomHF));
    lows_.Tune(settings.lfReference, GainOf(settings.roomLF), 1);

    const float decayTime = std::max(settings.decayTime, 0.1f);
    const float highDecayTime = decayTime * std::clamp(settings.decayHFRatio, 0.1f, 2.0f);
    for (std::size_t i = 0; i < combs_.size(); ++i) {
      constexpr float kDecayedLevel = -6000;
      const float seconds = kCombSeconds[i] * (2 - ShareOf(settings.density));
      // Whole frames avoid interpolation, which would dull the treble a little more on each pass.
      combs_[i].frames = std::round(seconds * kOutputRate);
      // Each pass loses its share of 60 dB. A comb of 0.0293 s with a decay time of 1 s loses
      // 1.758 dB per pass, and about 34 passes make up the second.
      combs_[i].loss.Tune(settings.hfReference, GainOf(kDecayedLevel * seconds / decayTime),
                          GainOf(kDecayedLevel * seconds / highDecayTime));
    }
  }

  float Next(float input) {
    leadIn_.Write(lows_.Next(highs_.Next(input)));
    const float late = leadIn_.Read(tailFrames_);
    float tail = 0;
    for (Comb& comb : combs_) {
      const float returned = comb.line.Read(comb.frames);
      comb.line.Write(late + comb.loss.Next(returned));
      tail += returned;
    }
    for (std::size_t i = 0; i < allPasses_.size(); ++i) {
      const float returned = allPasses_[i].Read(std::round(kAllPassSeconds[i] * kOutputRate));
      const float fed = tail + smear_ * returned;
      allPasses_[i].Write(fed);
      // Subtracting the fed signal evens out the feedback's colouring: the stage spreads echoes in
      // time but keeps the balance of frequencies.
      tail = returned - smear_ * fed;
    }
    return input * dry_ + leadIn_.Read(reflectionFrames_) * reflection_ + tail * tail_;
  }

 private:
  struct Comb {
    DelayLine line{kLongestStage};
    Shelf loss;
    float frames = 1;
  };

  float dry_ = 1, reflection_ = 0, tail_ = 0, reflectionFrames_ = 1, tailFrames_ = 1, smear_ = 0;
  Shelf highs_, lows_;
  DelayLine leadIn_{kLongestLeadIn};
  std::array<Comb, kCombSeconds.size()> combs_;
  std::array<DelayLine, kAllPassSeconds.size()> allPasses_{DelayLine(kLongestStage),
                                                           DelayLine(kLongestStage)};
};

}  // namespace

std::shared_ptr<TunableEffect<ReverbSettings>> MakeEffect(const ReverbSettings& settings) {
  return MakeChannelEffect<ReverbChannel>(settings);
}
