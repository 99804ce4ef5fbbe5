// Renders the scores into the game's music, levels and song tables.
#include <algorithm>
#include <cstdio>
#include <set>

#include "Catalogue.h"
#include "Mixer.h"
#include "ScoreReader.h"

namespace {

using namespace songs;
namespace fs = std::filesystem;

std::vector<Score> ReadScores(const fs::path& folder) {
  std::vector<Score> scores;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".score") scores.push_back(ReadScore(entry.path()));
  }
  // Directory order is unspecified; sorting by id makes the order of rendering and of the
  // catalogue repeatable.
  std::ranges::sort(scores, {}, &Score::id);
  return scores;
}

void Render(const Score& score, const fs::path& assets) {
  try {
    const Performance performance = Arrange(score);
    const Chart chart = MakeChart(score, performance.melody);
    WriteOgg(assets / MusicPath(score), Mix(score, performance));
    WriteLevel(assets, score, chart);

    // Measures the file as decoded again, not the mix, because lossy encoding can shift the peaks.
    const Audio encoded = ReadOgg(assets / MusicPath(score));
    std::printf("%2d %-18s %5.1f s  %3zu notes  %.2f per s  %3d segments  %.1f LUFS  peak %.1f dB\n",
                score.id, score.title.c_str(), performance.seconds, chart.size(), NotesPerSecond(chart),
                CountSegments(chart), Loudness(encoded), TruePeak(encoded));
  } catch (const std::exception& error) {
    throw std::runtime_error(score.title + ": " + error.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: songs SCORES_FOLDER ASSETS_FOLDER [SONG_ID...]\n", stderr);
    return 2;
  }
  try {
    // Reads all scores even when a few are chosen, so a mistake in any of them stops the run
    // before anything is written.
    const std::vector<Score> scores = ReadScores(argv[1]);
    // Stays empty when no ids are given, which means every song. All ids are checked before the
    // first render, so a wrong last one costs no work.
    std::set<int> chosen;
    for (int i = 3; i < argc; ++i) {
      const int id = std::stoi(argv[i]);
      if (std::ranges::count(scores, id, &Score::id) == 0)
        throw std::runtime_error("no song " + std::to_string(id));
      chosen.insert(id);
    }
    for (const Score& score : scores) {
      if (chosen.empty() || chosen.contains(score.id)) Render(score, argv[2]);
    }
    // Takes all scores, not just the chosen ones, so a partial run still lists every song. A
    // failed render throws past this call.
    WriteCatalogue(argv[2], scores);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "songs: %s\n", error.what());
    return 1;
  }
}
