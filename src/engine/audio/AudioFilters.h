// The filters: components that change the sound of the source on their object, in the order of adding.
// The fields of a filter's settings are its own fields, and may be changed at any time.
#pragma once

#include <memory>
#include <utility>

#include "engine/audio/FilterEffects.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

class AudioFilter : public Component {
 public:
  /// Sends changed settings to the sound thread, and returns the effect that runs there.
  virtual std::shared_ptr<AudioEffect> Send(Mixer& mixer, std::int64_t frame) = 0;
};

template <class Settings>
class FilterWith : public AudioFilter, public Settings {
 public:
  void Set(const Settings& settings) { static_cast<Settings&>(*this) = settings; }

  std::shared_ptr<AudioEffect> Send(Mixer& mixer, std::int64_t frame) override {
    const Settings& settings = *this;
    if (!effect_) {
      effect_ = MakeEffect(settings);
    } else if (settings != sent_) {
      mixer.Post(frame, [effect = effect_, settings](std::int64_t) { effect->Tune(settings); });
    }
    sent_ = settings;
    return effect_;
  }

 private:
  std::shared_ptr<TunableEffect<Settings>> effect_;
  Settings sent_;
};

using LowPassFilter = FilterWith<LowPassSettings>;
using HighPassFilter = FilterWith<HighPassSettings>;
using DistortionFilter = FilterWith<DistortionSettings>;
using EchoFilter = FilterWith<EchoSettings>;
using ChorusFilter = FilterWith<ChorusSettings>;
using ReverbFilter = FilterWith<ReverbSettings>;
