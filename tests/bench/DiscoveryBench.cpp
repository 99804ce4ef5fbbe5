// Browsing a catalogue of 10,000 songs: a search, and the slowest frame, without drawing, of each way through
// the discovery screens. Frames are timed by the thread's own clock, which other programs do not disturb.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <ctime>

#include "bench/BenchGame.h"
#include "catalogue/tables/SongDataCollection.h"
#include "engine/scene/Scene.h"
#include "framework/config/ConfigManager.h"
#include "screens/discovery/UIDiscoverySearch.h"

namespace {

// 2,500 is a multiple of the four name words, so songs i and i + 2,500 share both word and number:
// 2,500 different singers with four songs each.
constexpr int kSongs = 10'000, kSingers = 2'500;

// Half of the names are not in Latin letters.
std::shared_ptr<SongDataCollection> LargeCatalogue() {
  constexpr std::array kWords{"Midnight Garden", "Полночный Сад", "Paper Rocket", "Χάρτινος Πύραυλος"};
  constexpr std::array kGenres{"Electro Pop", "Hard Rock", "House EDM", "Trap HipHop", "Acoustic Blues"};
  auto catalogue = std::make_shared<SongDataCollection>();
  for (int i = 0; i < kSongs; ++i) {
    catalogue->records.push_back(std::make_shared<SongDataData>(
        SongDataData{.ID = 100 + i,
                     .songName = fmt::format("{} No. {}", kWords[i % kWords.size()], i),
                     .unlockType = 1 + i % 3,
                     .coinToUnlock = 50,
                     .singer = fmt::format("{} Band {}", kWords[i % kWords.size()], i % kSingers),
                     .genre = kGenres[i % kGenres.size()],
                     .Difficulty = 1 + i % 3}));
  }
  return catalogue;
}

struct BrowsingGame : BenchGame {
  // The large catalogue replaces the loaded one after the launch script and before a benchmark
  // opens discovery, so the screens are first filled from it.
  BrowsingGame() {
    playtest.Run("until screens 24\nwait 1");
    ConfigManager::Instance()->SetConfig(LargeCatalogue());
  }
};

// Processor time of the calling thread alone; work that a frame hands to other threads is not
// counted.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

std::string Flings(const char* fling) {
  std::string script;
  for (int i = 0; i < 10; ++i) script += fling;
  return script;
}

const std::string kOpen = "tap Discovery\nwait 2.5\n";
const std::string kUp = Flings("down 20 400\nmove 20 600\nmove 20 1000\nup\nwait 0.5\n");
const std::string kSideways = Flings("down 650 850\nmove 500 850\nmove 150 850\nup\nwait 0.5\n");

// `before` runs untimed; only the frames of `measured` compete for the slowest.
void SlowestDiscoveryFrame(benchmark::State& state, const std::string& before, const std::string& measured) {
  for ([[maybe_unused]] auto _ : state) {
    BrowsingGame game;
    game.playtest.Run(before);
    double slowest = 0, frameStart = ThreadMilliseconds();
    // Each call closes the frame before it: exchange returns the old start and stores the new one.
    // Starts at 10, 14 and 23 ms give frames of 4 and 9 ms, so 9 is kept.
    game.playtest.beforeFrame.Connect(game.playtest, [&] {
      const double now = ThreadMilliseconds();
      slowest = std::max(slowest, now - std::exchange(frameStart, now));
    });
    // A frame is measured only when the next one begins, so the short wait closes the last frame
    // of the script.
    game.playtest.Run(measured + "wait 0.1");
    state.SetIterationTime(slowest / 1e3);
  }
}

void Measured(benchmark::internal::Benchmark* bench) {
  // Manual time makes the slowest frame the reported figure, in place of the whole iteration with
  // its launch.
  bench->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(SlowestDiscoveryFrame, Opening, "", kOpen)->Apply(Measured);
BENCHMARK_CAPTURE(SlowestDiscoveryFrame, Scrolling, kOpen, kSideways + kUp)->Apply(Measured);
BENCHMARK_CAPTURE(SlowestDiscoveryFrame, Genre, kOpen, "tap Rock\n" + kUp)->Apply(Measured);
BENCHMARK_CAPTURE(SlowestDiscoveryFrame, AllSongs, kOpen, "tap All songs\nwait 0.3\n" + kUp)->Apply(Measured);
// "Band" is in every singer's name, and "Midnight Garden Band 0" is the singer of song 0.
BENCHMARK_CAPTURE(SlowestDiscoveryFrame, Searching, kOpen,
                  "tap Search\nwait 0.3\ntype Band\nwait 1\ntap Midnight Garden Band 0\nback\n" + kUp)
    ->Apply(Measured);

// With the refilling of the rows.
void CatalogueSearch(benchmark::State& state, const char* key) {
  BrowsingGame game;
  game.playtest.Run("tap Discovery\ntap Search\nwait 0.66");
  // The script must have opened the search screen first, as the result of the lookup is used
  // unchecked.
  auto& search = *Scene::Current().FindFirst<UIDiscoverySearch>();
  for ([[maybe_unused]] auto _ : state) search.OnEnd_Edit_Search(key);
  state.counters["found"] = double(search.searchList_Song.size());
}
// The three keys span the range of results: "band" is in every singer's name but for its case, the
// Cyrillic words are in every fourth song, and "paper rockets" differs from a real name only by
// its last letter.
BENCHMARK_CAPTURE(CatalogueSearch, Everything, "band")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CatalogueSearch, Cyrillic, "полночный")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CatalogueSearch, Nothing, "paper rockets")->Unit(benchmark::kMillisecond);

}  // namespace
