#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "gameplay/play/AutoDetectLatency.h"
#include "support/game/LevelTest.h"

namespace {

/// No fault that the tests provoke is a whole number of these.
constexpr double kClickPeriod = 0.7;

std::shared_ptr<AudioClip> ClickTrack() {
  constexpr int kClicks = 14, kClickFrames = kOutputRate / 25;
  std::vector<float> samples(std::size_t((kClicks + 1) * kClickPeriod * kOutputRate));
  for (int click = 1; click <= kClicks; ++click) {
    const auto start = std::size_t(click * kClickPeriod * kOutputRate);
    for (int i = 0; i < kClickFrames; ++i) samples[start + i] = 0.8f * std::sin(float(i) * 0.2f);
  }
  return AudioClip::FromSamples(std::move(samples), 1, kOutputRate);
}

class MusicSyncTest : public LevelTest {
 protected:
  MusicSyncTest() {
    LaunchGame();
    Wait(3);  // for the latency to be measured
    Levels().currentLevel.audio = ClickTrack();
  }

  /// Plays on, and checks in the mixed output that every click sounds as the clock passes its time.
  void ExpectInStep() {
    const double speed = Loop().speedMultiplier, clockAtStart = ThePlayer().playerTime;
    Audio::Current().StartRecording();
    PlayTo(std::max(clockAtStart, 0.0) + 2.2 * kClickPeriod);
    const std::vector<float> mix = Audio::Current().StopRecording();

    int clicks = 0;
    double lastLoud = 0;
    for (std::size_t i = 0; i < mix.size(); i += kOutputChannels) {
      if (std::abs(mix[i]) < 0.2f) continue;
      const double time = double(i) / kOutputChannels / kOutputRate;
      if (time - std::exchange(lastLoud, time) < 0.1) continue;
      const double offBy = std::remainder(clockAtStart + time * speed, kClickPeriod) / speed;
      EXPECT_LE(std::abs(offBy), kFrame + double(Audio::Current().BufferFrames()) / kOutputRate)
          << "at " << time;
      ++clicks;
    }
    EXPECT_GE(clicks, 2);
  }
};

TEST_F(MusicSyncTest, AtTheStartAndAfterAHitch) {
  StartChart({{30}});
  ExpectInStep();
  Play("hitch 0.5");
  ExpectInStep();
}

TEST_F(MusicSyncTest, WhileTheLatencyProbeIsStillRunning) {
  LaunchGame();
  Levels().currentLevel.audio = ClickTrack();
  StartChart({{30}});
  PlayTo(-0.3);
  ASSERT_FALSE(AutoDetectLatency::isDetectCompleted());
  ExpectInStep();  // a pulse of the probe would count as a click out of step
  EXPECT_TRUE(AutoDetectLatency::isDetectCompleted());
}

TEST_F(MusicSyncTest, AfterAHitchOverTheEndOfTheLeadIn) {
  StartChart({{30}});
  PlayTo(-0.2);
  Play("hitch 0.5");
  ExpectInStep();
}

TEST_F(MusicSyncTest, AfterAPauseAndAfterAContinue) {
  StartChart({{5.2, 0}, {30}});
  PlayTo(0.3);
  for (const char* length : {"0.25", "1.1"}) {
    Play(fmt::format("tap Pause\nwait {}\ntap Resume", length));
    ExpectInStep();
  }
  Play("until buttons Continue\ntap Continue");
  ExpectInStep();
}

TEST_F(MusicSyncTest, InTheFifthPass) {
  StartChart({{4}});
  Play("until pass 5");
  PlayTo(0);  // the fourth pass's music rings on through the lead-in
  ExpectInStep();
  ExpectInStep();
}

}  // namespace
