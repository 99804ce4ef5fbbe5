/*
 * Feeds a clip to a SpectralFlux one second of sound per frame, then turns its peaks into times;
 * until that last step the list of onsets stays empty.
 */
#include "gameplay/analysis/OnsetAnalyzer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SpectralFlux.h"
#include "engine/core/Log.h"

void OnsetAnalyzer::Analyze(std::shared_ptr<AudioClip> clip, int spacing) {
  // The old routine must end first, or it could add its onsets to the new list.
  work_.Stop();
  onsets_.clear();
  work_ = StartRoutine(Work(std::move(clip), spacing));
}

Routine OnsetAnalyzer::Work(std::shared_ptr<AudioClip> clip, int spacing) {
  const auto reader = clip->Open();
  if (!reader) {
    Log::Error("{} cannot be analysed: {}", clip->name, reader.Error());
    co_return;
  }
  SpectralFlux flux(clip->Channels());
  std::vector<float> second(std::size_t(clip->SampleRate()) * clip->Channels());
  while (const auto frames = (*reader)->Read(second)) {
    // The last read may fill only part of the buffer, and the rest still holds older samples.
    flux.Feed(std::span(second).first(frames * clip->Channels()));
    co_await NextFrame();
  }
  const float stepSeconds = float(SpectralFlux::kHop) / float(clip->SampleRate());
  for (const int peak : flux.Peaks(spacing)) onsets_.push_back(float(peak) * stepSeconds);
}
