/*
 * Feeds made-up sound clips to NoteGenerator and AudioInfo and compares the note times, tempo text
 * and errors with known answers. NotesOf turns the two callbacks into one Outcome, so a test can
 * look at either the times or the error. The last two tests call the static helpers behind the
 * tempo and the first strong sound directly.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "gameplay/analysis/AudioInfo.h"
#include "gameplay/analysis/NoteGenerator.h"

using Quendral::Audio::AudioInfo;
using Quendral::Audio::NoteGenerator;

namespace {

constexpr int kRate = 11000;

struct Outcome {
  std::optional<std::vector<float>> times;
  std::string error;
};

// Both callbacks write to a local by reference, so this relies on GetNoteData reporting before it
// returns.
Outcome NotesOf(const std::shared_ptr<AudioClip>& clip) {
  Outcome outcome;
  NoteGenerator::GetNoteData(
      clip, [&](const auto&, const std::vector<float>& times) { outcome.times = times; },
      [&](const std::string& error) { outcome.error = error; });
  return outcome;
}

TEST(NoteGeneratorTest, EachStruckNoteGivesOneTimeHoweverLongItRings) {
  // Stereo at 120 BPM from 0.3 s on, with the fourth beat left out. Each note rings for a whole beat.
  std::vector<float> samples(2 * 5 * kRate), expected;
  for (const int beat : {0, 1, 2, 4, 5, 6, 7}) {
    // Whole-number steps: beat 0 starts at frame 3300 and beat 7 at 3300 + 38500 = 41800, so the
    // last note ends at 47300 of 55000 frames.
    const int start = kRate * 3 / 10 + beat * kRate / 2;
    expected.push_back(float(start) / kRate);
    for (int i = 0; i < kRate / 2; ++i) {
      const float sample = 0.8f * std::exp(-8.0f * i / kRate) * std::cos(0.5f * i);
      // Frames are interleaved, so frame f fills places 2f and 2f + 1, the same sound in both
      // channels.
      samples[2 * (start + i)] = samples[2 * (start + i) + 1] = sample;
    }
  }
  const auto clip = AudioClip::FromSamples(samples, 2, kRate, "Bells");
  EXPECT_EQ(AudioInfo(*clip).ToString(),
            "Channels: 2, Samples: 55000, Frequency: 11000, Duration: 5, BPM: 120, FilePath: Bells");
  EXPECT_THAT(NotesOf(clip).times,
              testing::Optional(testing::Pointwise(testing::FloatNear(1e-4f), expected)));
}

TEST(NoteGeneratorTest, ClipsWithoutSamplesOrTempoAreErrorsAndSilenceHasNoNotes) {
  EXPECT_EQ(NotesOf(nullptr).error, "Clip is null: ");
  EXPECT_EQ(NotesOf(AudioClip::FromSamples({}, 1, kRate, "Empty")).error, "Clip is null: Empty");
  EXPECT_EQ(NotesOf(AudioClip::FromSamples({1, -1, 1}, 1, kRate, "Tick")).error, "No tempo was found: Tick");
  EXPECT_THAT(NotesOf(AudioClip::FromSamples(std::vector<float>(kRate), 1, kRate)).times,
              testing::Optional(testing::IsEmpty()));
}

TEST(NoteGeneratorTest, ATempoOutsideTheRangeIsFoldedOnce) {
  // 201 gives 100 by whole-number halving, and 30 gives 60, still below 80, because the doubling
  // isn't repeated.
  for (const auto& [found, folded] :
       {std::pair{240, 120}, {201, 100}, {200, 200}, {80, 80}, {79, 158}, {30, 60}}) {
    EXPECT_EQ(AudioInfo::FoldTempo(found), folded);
  }
}

TEST(AudioInfoTest, TheFirstStrongSegmentIsWhereTheLevelJumpsOrElseTheFirstSound) {
  std::vector<float> samples(10, 0.f);
  samples.resize(70, 0.1f);
  samples.resize(130, -0.6f);
  // Sound begins at index 10, and steps of 30 from there reach 70, where the level goes from 0.1
  // to 0.6 in magnitude. With 2 as the last argument that jump isn't found, and the answer is the
  // first sound.
  EXPECT_EQ(AudioInfo::GetFirstBPM(samples, 30, 3), 70);
  EXPECT_EQ(AudioInfo::GetFirstBPM(samples, 30, 2), 10);
}

}  // namespace
