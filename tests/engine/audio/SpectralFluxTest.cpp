/*
 * Tests onset detection on a synthetic click track and tempo detection on the songs among the
 * level assets. The analyzer needs the engine to run until it reports that it is done, while the
 * tempo test hands samples straight to the flux.
 */
#include "engine/audio/OnsetAnalyzer.h"
#include "engine/audio/SpectralFlux.h"
#include "engine/core/JsonValue.h"
#include "engine/device/Resources.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

namespace {

using SpectralFluxTest = EngineTest;

TEST_F(SpectralFluxTest, TheAnalyzerFindsEachClickOnce) {
  auto& analyzer = NewObject().Add<OnsetAnalyzer>();
  analyzer.Analyze(ClickTrack(3, 0.7), 5);
  EXPECT_FALSE(analyzer.IsDone());
  ASSERT_TRUE(RunUntil([&] { return analyzer.IsDone(); }));
  EXPECT_THAT(analyzer.Onsets(),
              testing::Pointwise(testing::FloatNear(0.015f), {0.f, .7f, 1.4f, 2.1f, 2.8f}));

  // No clip means done at once, with the earlier onsets cleared.
  analyzer.Analyze(nullptr, 5);
  EXPECT_TRUE(analyzer.IsDone());
  EXPECT_THAT(analyzer.Onsets(), testing::IsEmpty());
}

TEST_F(SpectralFluxTest, FindsTheTempoOfTheShippedSongs) {
  constexpr int kFromSecond = 15, kSeconds = 25;
  const auto songs = Resources::List("LevelAssets/Musics");
  ASSERT_EQ(songs.size(), 12u);
  std::vector<std::string> missed;
  for (const std::string& song : songs) {
    const auto clip = AudioClip::Load(song);
    const auto level = JsonValue::Parse(*Resources::Read("LevelAssets/Levels/" + clip->name + ".json"));
    const float truth = float((*level)["gameData"]["BPM"].AsInt());

    auto reader = clip->Open();
    // Samples are interleaved, so the size includes the channels, whereas Seek below counts
    // frames.
    std::vector<float> excerpt(kSeconds * clip->SampleRate() * clip->Channels());
    ASSERT_TRUE((*reader)->Seek(kFromSecond * clip->SampleRate()));
    (*reader)->Read(excerpt);
    SpectralFlux flux(clip->Channels(), clip->SampleRate());
    flux.Add(excerpt);

    const float found = flux.Tempo();
    const auto matches = [&](float factor) { return std::abs(found / (truth * factor) - 1) <= 0.02f; };
    // Half and double tempo count as found, since the same beat can be counted either way: for
    // 120, results within 2% of 60 or 240 pass too.
    if (!matches(1) && !matches(0.5f) && !matches(2)) missed.push_back(fmt::format("{}: {}", song, found));
  }
  EXPECT_THAT(missed, testing::SizeIs(testing::Le(2)));
}

}  // namespace
