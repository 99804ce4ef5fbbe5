/*
 * Renders one track offline into an interleaved buffer of fixed length. Each call builds its own
 * FluidSynth instance, so no sound or controller state passes from one track to the next. Notes
 * become a sorted list of starts and ends, and the synth alternates between rendering up to the
 * next event and applying it.
 */
#include "Synthesizer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace songs {
namespace {

constexpr int kChannel = 0;
constexpr int kKitBank = 128;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;

// The defaulted comparison follows the order of the fields, so frame must stay first and velocity
// second. When a pitch repeats without a gap, the old note's end then comes before the new start
// and can't cut it off.
struct Event {
  size_t frame;
  int velocity;  // 0 ends the note, and so sorts before a start in the same frame
  int pitch;

  auto operator<=>(const Event&) const = default;
};

std::vector<Event> Events(const std::vector<PlayedNote>& notes) {
  std::vector<Event> events;
  for (const PlayedNote& note : notes) {
    events.push_back({FrameAt(note.start), note.velocity, note.pitch});
    events.push_back({FrameAt(note.start + note.length), 0, note.pitch});
  }
  std::ranges::sort(events);
  return events;
}

// Must run before the synth is created, which takes its sample rate from these settings.
void Configure(fluid_settings_t* settings) {
  fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setnum(settings, "synth.gain", 1);
  fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings, "synth.lock-memory", 0);
  fluid_settings_setint(settings, "synth.chorus.active", 0);
  fluid_settings_setnum(settings, "synth.reverb.room-size", 0.65);
  fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
  fluid_settings_setnum(settings, "synth.reverb.width", 1);
  fluid_settings_setnum(settings, "synth.reverb.level", 0.8);
}

}  // namespace

Audio Synthesize(const Track& track, const std::vector<PlayedNote>& notes, double seconds) {
  const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                     delete_fluid_settings);
  Configure(settings.get());
  // Declared after the settings so that it is destroyed before them; the synth needs them for as
  // long as it lives.
  const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> owner(new_fluid_synth(settings.get()),
                                                                            delete_fluid_synth);
  fluid_synth_t* synth = owner.get();
  const int font = fluid_synth_sfload(synth, SOUND_FONT, 0);
  if (font == FLUID_FAILED) throw std::runtime_error("cannot load " SOUND_FONT);
  if (fluid_synth_program_select(synth, kChannel, font, track.isKit ? kKitBank : 0, track.program) ==
      FLUID_FAILED) {
    throw std::runtime_error("the sound font has no program " + std::to_string(track.program));
  }
  fluid_synth_set_interp_method(synth, kChannel, FLUID_INTERP_HIGHEST);
  // Maps pan -1, 0 and 1 to 1, 64 and 127, which keeps the centre exact.
  fluid_synth_cc(synth, kChannel, kPanControl, static_cast<int>(64 + 63 * track.pan));
  fluid_synth_cc(synth, kChannel, kReverbControl, static_cast<int>(127 * track.reverb));

  Audio audio(FrameAt(seconds) * kChannels);
  size_t done = 0;
  const auto renderUpTo = [&](size_t frame) {
    // Events past the end are clamped to it and add no sound. As events are sorted, frame never
    // falls below done and the unsigned subtraction can't wrap: frames 100, 100 and 250 render
    // 100, 0 and 150.
    frame = std::min(frame, Frames(audio));
    float* out = audio.data() + done * kChannels;
    fluid_synth_write_float(synth, static_cast<int>(frame - done), out, 0, kChannels, out, 1, kChannels);
    done = frame;
  };
  for (const Event& event : Events(notes)) {
    renderUpTo(event.frame);
    // FluidSynth treats a start with velocity 0 as the end of the note, so one call serves both
    // kinds of event.
    fluid_synth_noteon(synth, kChannel, event.pitch, event.velocity);
  }
  // Fills the rest of the buffer with whatever still rings after the last event.
  renderUpTo(Frames(audio));
  return audio;
}

}  // namespace songs
