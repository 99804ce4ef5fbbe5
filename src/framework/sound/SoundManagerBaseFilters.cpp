// The filters of the sound channels, and the developer buttons that try them out.
#include <fmt/format.h>
#include <imgui.h>

#include <cmath>
#include <string_view>

#include "engine/audio/AudioFilters.h"
#include "engine/core/EnumName.h"
#include "framework/sound/SoundManagerBase.h"

namespace RUverevave::Sound {

namespace {

using enum SoundManagerBase::FilterEnum;

// One pair of debug buttons: the filter kind, and the value that its Set button hands to
// ApplyFilter.
struct FilterSample {
  SoundManagerBase::FilterEnum kind;
  SoundManagerBase::FilterValue value;
};

// The echo figures stand in the order of ApplyEcho: a delay of 500, a decay ratio of 0.5, then the
// dry and wet mix at 1. The reverb sample names only its preset and leaves the other fields at
// their defaults.
constexpr FilterSample kFilterSamples[] = {
    {LOWPASS, 200.0f},
    {HIGHPASS, 10.0f},
    {DISTORTION, 0.0f},
    {ECHO, EchoSettings{500, 0.5f, 1, 1}},
    {CHORUS, ChorusSettings{0.5f, 0.5f, 0.5f, 0.5f, 40, 0.8f, 0.03f}},
    {REVERB, ReverbSettings{.reverbPreset = ReverbPreset::ConcertHall}},
};

// A removed filter stays on the object until the frame ends, and must not be taken up again.
template <class Filter>
Filter* FindFilter(const SceneObject& object) {
  // A disabled filter counts as absent, even while it is still attached. Of several enabled ones,
  // the first found is used.
  for (Filter* filter : object.GetAllInChildren<Filter>()) {
    if (filter->IsEnabled()) return filter;
  }
  return nullptr;
}

void WriteNumber(float& field, float number) { field = number; }

// Only a number that names a preset can stand for one.
void WriteNumber(ReverbPreset& field, float number) {
  // 2.0 is taken and becomes the preset with value 2, while 2.5, -1 and anything above User leave
  // the field as it was. The range is tested before the cast because converting a float that does
  // not fit an int is undefined.
  if (number == std::floor(number) && number >= 0 && number <= float(ReverbPreset::User)) {
    field = ReverbPreset(int(number));
  }
}

// A number goes to every field; a record gives the fields of the same name, and the others stay.
template <class Settings>
void Write(Settings& settings, const SoundManagerBase::FilterValue& value) {
  // The kind of value is settled at compile time for each alternative, so each pairing of a
  // settings type with a value type gets its own code.
  std::visit(
      [&settings]<class Given>(const Given& given) {
        settings.Fields([&given](std::string_view name, auto& field) {
          if constexpr (std::is_same_v<Given, float>) {
            WriteNumber(field, given);
          } else {
            // Fields is called on a copy because `given` is const and the visitor takes its fields
            // by non-const reference.
            Given source = given;
            source.Fields([&](std::string_view sourceName, auto& sourceField) {
              // Fields of different types are skipped before the assignment is compiled, so a
              // float is never assigned to a preset, even under the same name.
              if constexpr (std::is_same_v<decltype(field), decltype(sourceField)>) {
                if (sourceName == name) field = sourceField;
              }
            });
          }
        });
      },
      value);
}

// Starts from the filter's present settings, overlays the given value and sets the result in one
// call. Fields that the value does not name therefore keep what an earlier call gave them.
template <class Settings>
void Apply(SceneObject& object, const SoundManagerBase::FilterValue& value) {
  auto* filter = FindFilter<FilterWith<Settings>>(object);
  if (!filter) filter = &object.Add<FilterWith<Settings>>();
  Settings settings = *filter;
  Write(settings, value);
  filter->Set(settings);
}

template <class Filter>
void Remove(const SceneObject& object) {
  Filter* filter = FindFilter<Filter>(object);
  if (!filter) return;
  // Disabling takes effect for FindFilter at once, while the destruction waits for the end of the
  // frame. An Apply later in the same frame thus adds a new filter instead of writing to one about
  // to vanish.
  filter->SetEnabled(false);
  filter->DestroyComponent();
}

}  // namespace

void SoundManagerBase::ApplyEcho(int channel, float delay, float decayRatio, float dryMix, float wetMix) {
  ApplyFilter(channel, ECHO, EchoParam{delay, decayRatio, dryMix, wetMix});
}

// Whatever preset the caller put in the record is replaced by User. The record is taken by value,
// so the caller's own stays unchanged.
void SoundManagerBase::ApplyReverb(int channel, ReverbParam param) {
  param.reverbPreset = ReverbPreset::User;
  ApplyFilter(channel, REVERB, param);
}

// The record is of the filter's own settings type, so its default values also overwrite any
// numbers that an earlier call had set.
void SoundManagerBase::ApplyReverb(int channel, ReverbPreset preset) {
  ApplyFilter(channel, REVERB, ReverbParam{.reverbPreset = preset});
}

void SoundManagerBase::ApplyFilter(int channel, FilterEnum kind, const FilterValue& value) {
  AudioSource* source = GetAudioSource(channel);
  if (!source) return;
  SceneObject& object = source->Object();
  switch (kind) {
    case LOWPASS: return Apply<LowPassSettings>(object, value);
    case HIGHPASS: return Apply<HighPassSettings>(object, value);
    case DISTORTION: {
      // Only a plain number is clamped: 1.7 becomes 1 and -0.2 becomes 0. A record goes on
      // unchanged.
      const float* level = std::get_if<float>(&value);
      return Apply<DistortionSettings>(object, level ? FilterValue(std::clamp(*level, 0.0f, 1.0f)) : value);
    }
    case ECHO: return Apply<EchoSettings>(object, value);
    case CHORUS: return Apply<ChorusSettings>(object, value);
    case REVERB: return Apply<ReverbSettings>(object, value);
  }
}

void SoundManagerBase::RemoveFilter(int channel, FilterEnum kind) {
  const AudioSource* source = GetAudioSource(channel);
  if (!source) return;
  switch (kind) {
    case LOWPASS: return Remove<LowPassFilter>(source->Object());
    case HIGHPASS: return Remove<HighPassFilter>(source->Object());
    case DISTORTION: return Remove<DistortionFilter>(source->Object());
    case ECHO: return Remove<EchoFilter>(source->Object());
    case CHORUS: return Remove<ChorusFilter>(source->Object());
    case REVERB: return Remove<ReverbFilter>(source->Object());
  }
}

// Kinds that the channel does not have are passed over by Remove, so this can be called on a
// channel with no filters.
void SoundManagerBase::RemoveAllFilters(int channel) {
  for (const FilterEnum kind : {LOWPASS, HIGHPASS, DISTORTION, ECHO, CHORUS, REVERB}) {
    RemoveFilter(channel, kind);
  }
}

// The buttons act on channel 0 only, through the same public calls that game code uses.
void SoundManagerBase::DrawDebugButtons() {
  if (!enableDebugButton) return;
  if (ImGui::Begin("Sound filters", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    for (const auto& [kind, value] : kFilterSamples) {
      if (ImGui::Button(fmt::format("Set {0}", EnumName(kind)).c_str())) ApplyFilter(0, kind, value);
      ImGui::SameLine();
      if (ImGui::Button(fmt::format("Remove {0}", EnumName(kind)).c_str())) RemoveFilter(0, kind);
    }
  }
  // ImGui needs End after every Begin, even when Begin returns false for a collapsed window.
  ImGui::End();
}

}  // namespace RUverevave::Sound
