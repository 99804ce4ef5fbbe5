/*
 * Hands the clip to the analyzer and waits across frames in a routine until the onsets can be
 * reported.
 */
#include "gameplay/analysis/NoteGeneratorBase.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OnsetAnalyzer.h"
#include "engine/core/Log.h"

void NoteGeneratorBase::GetNoteData(const std::shared_ptr<AudioClip>& clip, OnComplete onComplete,
                                    const std::function<void(const std::string&)>& onError) {
  // A rejected clip leaves a running analysis and the stored callback as they were.
  if (!clip || clip->Frames() == 0) {
    if (onError) onError("Clip is null: " + (clip ? clip->name : ""));
    return;
  }
  if (onComplete) onCompleteEvent = std::move(onComplete);
  // Stopping the earlier routine while it waits keeps it from reporting the new clip's onsets as
  // those of its own clip.
  StopAllRoutines();
  StartRoutine(Analyze(clip));
}

Routine NoteGeneratorBase::Analyze(std::shared_ptr<AudioClip> clip) {
  constexpr int kOnsetSpacing = 5;
  analyzer->Analyze(clip, kOnsetSpacing);
  co_await Until([this] { return analyzer->IsDone(); });

  // Copies, because the callback may ask for another analysis.
  const std::vector<float> onsets = analyzer->Onsets();
  const OnComplete report = onCompleteEvent;
  Log::Error("onSetTrack: {}", onsets.size());
  if (report) report(clip, onsets);
}

REGISTER_COMPONENT(NoteGeneratorBase);
