/*
 * Feeds a clip to SpectralFlux in a routine, at most a second of sound per frame, so that a long
 * clip does not stall the game. Analyze stops the old routine before it clears the results, as
 * both write the same fields.
 */
#include "engine/audio/OnsetAnalyzer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SpectralFlux.h"
#include "engine/core/Log.h"

void OnsetAnalyzer::Analyze(std::shared_ptr<AudioClip> clip, int spacing) {
  StopAllRoutines();
  done_ = false;
  onsets_.clear();
  StartRoutine(Run(std::move(clip), spacing));
}

Routine OnsetAnalyzer::Run(std::shared_ptr<AudioClip> clip, int spacing) {
  auto opened = clip ? clip->Open() : Failure{"There is no clip"};
  if (opened) {
    ClipReader& reader = **opened;
    const int channels = reader.format.channels;
    SpectralFlux flux(channels, reader.format.sampleRate);
    std::vector<float> second(reader.format.sampleRate * channels);
    while (const std::size_t frames = reader.Read(second)) {
      flux.Add(std::span(second).first(frames * channels));
      co_await NextFrame();
    }
    onsets_ = flux.Onsets(spacing);
  } else {
    Log::Error("The clip cannot be analysed: {}", opened.Error());
  }
  // Set after a failure too, so that whoever polls IsDone does not wait for ever.
  done_ = true;
}

REGISTER_COMPONENT(OnsetAnalyzer);
