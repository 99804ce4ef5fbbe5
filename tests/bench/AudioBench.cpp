/*
 * Times two costs of playing a song at 1.8 times its speed: creating a playback at position 40,
 * and mixing one second of output. Both pass the reciprocal of the rate as the pitch.
 */
#include <benchmark/benchmark.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Playback.h"
#include "engine/device/Resources.h"

namespace {

constexpr float kRate = 1.8f;

std::shared_ptr<AudioClip> FirstSong() {
  const Resources resources({Resources::ShippedFolder()});
  return AudioClip::Load(Resources::List("LevelAssets/Musics").at(0));
}

// All that the main thread does to start a sped-up song in its middle.
void StartSong(benchmark::State& state) {
  // Loaded outside the timed loop, so reading the clip doesn't count.
  const auto song = FirstSong();
  for (auto _ : state) {
    Playback playback(std::move(*song->Open()), {.position = 40, .rate = kRate, .pitch = 1 / kRate});
    benchmark::DoNotOptimize(playback);
  }
}
BENCHMARK(StartSong)->Unit(benchmark::kMillisecond);

void MixOneSecondOfSpedUpSong(benchmark::State& state) {
  // Looping keeps the song from running out, however many iterations are run.
  Playback playback(std::move(*FirstSong()->Open()), {.rate = kRate, .pitch = 1 / kRate, .loop = true});
  for (auto _ : state) playback.Skip(kOutputRate);
}
BENCHMARK(MixOneSecondOfSpedUpSong)->Unit(benchmark::kMillisecond);

}  // namespace
