// The settings of the six filters, and the signal processing behind them.
#pragma once

#include <memory>

#include "engine/audio/AudioEffect.h"

// Each record calls `field(name, value)` for every one of its fields, in the order declared.

struct LowPassSettings {
  float cutoffFrequency = 5000;
  template <class Field>
  void Fields(Field&& field) {
    field("cutoffFrequency", cutoffFrequency);
  }
  bool operator==(const LowPassSettings&) const = default;
};

struct HighPassSettings {
  float cutoffFrequency = 5000;
  template <class Field>
  void Fields(Field&& field) {
    field("cutoffFrequency", cutoffFrequency);
  }
  bool operator==(const HighPassSettings&) const = default;
};

struct DistortionSettings {
  float level = 0.5f;  // 0 to 1
  template <class Field>
  void Fields(Field&& field) {
    field("level", level);
  }
  bool operator==(const DistortionSettings&) const = default;
};

struct EchoSettings {
  float delay = 500;  // milliseconds
  float decayRatio = 0.5f, dryMix = 1, wetMix = 1;
  template <class Field>
  void Fields(Field&& field) {
    field("delay", delay);
    field("decayRatio", decayRatio);
    field("dryMix", dryMix);
    field("wetMix", wetMix);
  }
  bool operator==(const EchoSettings&) const = default;
};

struct ChorusSettings {
  float dryMix = 0.5f, wetMix1 = 0.5f, wetMix2 = 0.5f, wetMix3 = 0.5f;
  float delay = 40;     // milliseconds
  float rate = 0.8f;    // hertz
  float depth = 0.03f;  // share of the delay
  template <class Field>
  void Fields(Field&& field) {
    field("dryMix", dryMix);
    field("wetMix1", wetMix1);
    field("wetMix2", wetMix2);
    field("wetMix3", wetMix3);
    field("delay", delay);
    field("rate", rate);
    field("depth", depth);
  }
  bool operator==(const ChorusSettings&) const = default;
};

enum class ReverbPreset { Off, Room, ConcertHall, Cave, User };

/// Levels are in hundredths of a decibel, times in seconds, density and diffusion in per cent.
/// Any preset but User takes the place of all the other fields.
struct ReverbSettings {
  float hfReference = 5000, density = 100, diffusion = 100;
  float reverbDelay = 0.02f, reverbLevel = 0, reflectionsDelay = 0.01f, reflectionsLevel = -1200;
  float decayHFRatio = 0.6f, decayTime = 1;
  float roomHF = -400, room = -800, dryLevel = 0;
  ReverbPreset reverbPreset = ReverbPreset::User;
  float roomLF = 0, lfReference = 250;
  template <class Field>
  void Fields(Field&& field) {
    field("hfReference", hfReference);
    field("density", density);
    field("diffusion", diffusion);
    field("reverbDelay", reverbDelay);
    field("reverbLevel", reverbLevel);
    field("reflectionsDelay", reflectionsDelay);
    field("reflectionsLevel", reflectionsLevel);
    field("decayHFRatio", decayHFRatio);
    field("decayTime", decayTime);
    field("roomHF", roomHF);
    field("room", room);
    field("dryLevel", dryLevel);
    field("reverbPreset", reverbPreset);
    field("roomLF", roomLF);
    field("lfReference", lfReference);
  }
  bool operator==(const ReverbSettings&) const = default;
};

template <class Settings>
class TunableEffect : public AudioEffect {
 public:
  /// Keeps the sound that is under way, and allocates nothing.
  virtual void Tune(const Settings& settings) = 0;
};

std::shared_ptr<TunableEffect<LowPassSettings>> MakeEffect(const LowPassSettings& settings);
std::shared_ptr<TunableEffect<HighPassSettings>> MakeEffect(const HighPassSettings& settings);
std::shared_ptr<TunableEffect<DistortionSettings>> MakeEffect(const DistortionSettings& settings);
std::shared_ptr<TunableEffect<EchoSettings>> MakeEffect(const EchoSettings& settings);
std::shared_ptr<TunableEffect<ChorusSettings>> MakeEffect(const ChorusSettings& settings);
std::shared_ptr<TunableEffect<ReverbSettings>> MakeEffect(const ReverbSettings& settings);
