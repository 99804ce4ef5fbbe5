#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "gameplay/content/NoteGeneration.h"
#include "support/Midi.h"

using namespace Quendral::Data;

namespace {

// From the enciphered bytes to the notes, with the log line. The time should grow as the notes do.
void ReadNoteFile(benchmark::State& state) {
  constexpr int kTracks = 4;
  const BenchEngine engine;
  std::vector<std::string> tracks(kTracks);
  for (int i = 0; i < state.range(0); ++i) {
    const int key = 60 + i % 60;
    tracks[i % kTracks] += Bytes({1 + i % 7, 0x90, key, 100, 5, 0x80, key, 0});
  }
  const std::string file = NoteFile(MidiFile(tracks));

  for (auto _ : state) {
    NoteGeneration::LoadFileContent(file, Difficulty::All, [&](const std::vector<NoteData>& notes) {
      if (std::ssize(notes) != state.range(0)) state.SkipWithError("Notes were lost");
    });
  }
}
BENCHMARK(ReadNoteFile)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
