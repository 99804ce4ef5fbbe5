/*
 * Builds an AudioInfo for the clip and reports the begin time of each merged window as a note, or
 * a reason for failing, all within the call.
 */
#include "gameplay/analysis/NoteGenerator.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "gameplay/analysis/AudioInfo.h"

namespace Quendral::Audio {

void NoteGenerator::GetNoteData(const std::shared_ptr<AudioClip>& clip, const OnComplete& onComplete,
                                const OnError& onError) {
  const auto fail = [&](const std::string& reason) {
    if (onError) onError(reason + (clip ? clip->name : ""));
  };
  if (!clip || clip->Frames() == 0) return fail("Clip is null: ");
  AudioInfo info(*clip);
  if (info.Data.empty()) return fail("Init audio info error: ");
  // Silence has no tempo either, but it rightly has no notes.
  const bool isSilent = std::ranges::all_of(info.Data, [](float sample) { return sample == 0; });
  // A silent clip passes this check with a BPM of 0, gets no windows and so completes with an
  // empty list.
  if (info.BPM <= 0 && !isSilent) return fail("No tempo was found: ");

  std::vector<float> times;
  // `false` starts the windows at the first audible sample, not at the first jump in level.
  for (const auto& window : info.GeneratePeaks(info.Data, info.Channels, false)) {
    times.push_back(float(window.begin.timeAppear));
  }
  if (onComplete) onComplete(clip, times);
}

}  // namespace Quendral::Audio
