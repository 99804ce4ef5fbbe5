/*
 * Plays generated tones and click tracks through one source and judges the recorded mixer output
 * by its peaks, pitch and click times. Engine time moves on through Wait or Step, so the expected
 * times follow from the source's position when a recording starts. The source keeps its position
 * and settings between recordings, so later checks in a test build on the earlier ones.
 */
#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

using testing::DoubleNear;
using testing::Pointwise;

namespace {

class AudioSourceTest : public EngineTest {
 protected:
  std::vector<float> Record(double seconds) {
    Audio::Current().StartRecording();
    Wait(seconds);
    return Audio::Current().StopRecording();
  }
  void Play(std::shared_ptr<AudioClip> clip, float from = 0) {
    source.SetClip(std::move(clip));
    source.Seek(from);
    source.Play();
  }
  // Expected times count from the start of this recording, not from the start of the clip; an
  // empty list means that no click may be heard.
  void ExpectClicks(double seconds, const std::vector<double>& expected, double tolerance = 0.001) {
    EXPECT_THAT(FindClicks(Record(seconds)), Pointwise(DoubleNear(tolerance), expected));
  }
  float PeakThroughFilters(double hertz) {
    Play(Tone(hertz, 1));
    // Only the last 0.1 s is measured, when the filter has settled after the tone's onset. An
    // unfiltered tone peaks at 0.5.
    return PeakOf(Between(Record(0.3), 0.2, 0.3));
  }

  AudioSource& source = NewObject().Add<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsToGameTimeThroughSeeksPausesAndHitches) {
  // A negative start puts 0.25 s of silence before the clip, so its clicks at 0 and 0.5 come at
  // 0.25 and 0.75, and the position ends at 0.75.
  Play(ClickTrack(20, 0.5), -0.25f);
  ExpectClicks(1, {0.25, 0.75});

  source.Pause();
  ExpectClicks(1, {});
  EXPECT_NEAR(source.Position(), 0.75, 1e-4);
  source.Play();
  ExpectClicks(0.5, {0.25});

  // Pausing all audio holds the position as well: it stays at 1.25, so after resuming the click at
  // 1.5 comes 0.25 s later.
  Audio::Current().SetPaused(true);
  ExpectClicks(0.7, {});
  Audio::Current().SetPaused(false);
  ExpectClicks(0.5, {0.25});

  source.Seek(10.4f);
  Wait(3);  // unheard
  Audio::Current().StartRecording();
  // One long half-second step must sound the same as many short frames. The position is 13.4 here,
  // so the clicks at 13.5 and 14.0 fall at 0.1 and 0.6.
  engine->Step(0.5);
  Wait(0.5);
  EXPECT_THAT(FindClicks(Audio::Current().StopRecording()), Pointwise(DoubleNear(0.001), {0.1, 0.6}));
}

TEST_F(AudioSourceTest, EndsWithItsClipUnlessItLoops) {
  source.loop = true;
  Play(ClickTrack(0.4, 1));
  // The clip lasts 0.4 s with a single click at its start, so each pass gives one click, and after
  // 1 s the third pass is at 0.2.
  ExpectClicks(1, {0, 0.4, 0.8});
  EXPECT_NEAR(source.Position(), 0.2, 1e-4);

  // Clearing the flag lets the current pass run out: the remaining 0.2 s hold no click, then the
  // source stops.
  source.loop = false;
  EXPECT_TRUE(source.IsPlaying());
  ExpectClicks(1, {});
  EXPECT_FALSE(source.IsPlaying());

  Play(ClickTrack(0.4, 1), 7);
  EXPECT_FALSE(source.IsPlaying());
  ExpectClicks(0.2, {});
}

TEST_F(AudioSourceTest, RateRaisesThePitchUnlessTheGroupTakesItBack) {
  source.output = std::make_shared<MixerGroup>();
  source.SetRate(1.2f);
  Play(Tone(440, 4));
  // A rate of 1.2 raises 440 Hz to 528; the group's pitch of 1/1.2 then brings it back to 440.
  EXPECT_NEAR(HertzOf(Record(0.5)), 528, 2);
  source.output->pitch = 1 / 1.2f;
  EXPECT_NEAR(HertzOf(Record(0.5)), 440, 2);
}

TEST_F(AudioSourceTest, StretchedClicksComeWhereTheRatePutsThem) {
  constexpr double kInterval = 0.37;
  const auto clicks = ClickTrack(60, kInterval);
  source.output = std::make_shared<MixerGroup>();
  for (const float rate : {1.2f, 1.8f}) {
    for (const float from : {0.0f, 41.2f}) {
      SCOPED_TRACE(fmt::format("rate {} from {}", rate, from));
      source.SetRate(rate);
      source.output->pitch = 1 / rate;
      Play(clicks, from);
      std::vector<double> expected;
      // Starts at the first click not before the start point. From 41.2, n is 112, whose click at
      // 41.44 s comes 0.24 s later in the clip, or 0.2 s later at rate 1.2.
      for (double n = std::ceil(from / kInterval); expected.size() < 20; ++n) {
        expected.push_back((n * kInterval - from) / rate);
      }
      ExpectClicks(expected.back() + 0.1, expected, 0.01);
    }
  }
}

TEST_F(AudioSourceTest, VolumeAndMuteScaleTheClipAndItsOneShots) {
  source.volume = 0.5f;
  Play(Tone(440, 4, 0.4f));
  source.PlayOneShot(Tone(440, 0.2, 0.8f), 0.5f);
  const auto recording = Record(0.5);
  // The clip gives 0.4 * 0.5 = 0.2 and the one-shot 0.8 * 0.5 * 0.5 = 0.2, so together they peak
  // at 0.4 until the one-shot ends at 0.2 s.
  EXPECT_NEAR(PeakOf(Between(recording, 0, 0.15)), 0.4, 0.01);
  EXPECT_NEAR(PeakOf(Between(recording, 0.25, 0.5)), 0.2, 0.01);

  source.mute = true;
  // The first 10 ms are left out, so the sound may take that long to vanish. The position still
  // advances, because muting does not stop playback.
  EXPECT_EQ(PeakOf(Between(Record(0.5), 0.01, 0.5)), 0);
  EXPECT_NEAR(source.Position(), 1, 1e-4);
}

TEST_F(AudioSourceTest, TheCallbackHearsAMutedSourceAndEndsWithIt) {
  struct Meter : AudioEffect {
    void Process(const AudioBuffer& buffer) override { peak = std::max(peak, PeakOf(buffer.samples)); }
    float peak = 0;
  };
  const auto meter = std::make_shared<Meter>();
  source.mute = true;
  source.SetBufferCallback(meter);
  Play(Tone(440, 4));
  Wait(0.1);
  EXPECT_NEAR(meter->peak, 0.5, 0.01);

  source.Object().DestroyNow();
  meter->peak = 0;
  Wait(0.1);
  EXPECT_EQ(meter->peak, 0);
  // The test's own pointer is the last one, so destroying the source has also released its
  // callback.
  EXPECT_EQ(meter.use_count(), 1);
}

TEST_F(AudioSourceTest, PassFiltersKeepTheirSideOfTheCutoff) {
  auto& lowPass = source.Object().Add<LowPassFilter>();
  lowPass.cutoffFrequency = 500;
  EXPECT_GT(PeakThroughFilters(100), 0.48);
  EXPECT_LT(PeakThroughFilters(4000), 0.01);
  lowPass.cutoffFrequency = 4000;
  // At the cutoff itself the filter passes 1/sqrt(2) of the amplitude, so 0.5 becomes about 0.354.
  EXPECT_NEAR(PeakThroughFilters(4000), 0.5 / std::sqrt(2), 0.02);

  lowPass.DestroyComponent();
  source.Object().Add<HighPassFilter>().cutoffFrequency = 1000;
  EXPECT_LT(PeakThroughFilters(100), 0.01);
  EXPECT_GT(PeakThroughFilters(4000), 0.47);
}

TEST_F(AudioSourceTest, DistortionFlattensTheWave) {
  auto& distortion = source.Object().Add<DistortionFilter>();
  distortion.level = 0;
  EXPECT_NEAR(PeakThroughFilters(440), 0.5, 0.01);
  distortion.level = 0.9f;
  EXPECT_NEAR(PeakThroughFilters(440), 0.95, 0.01);
}

TEST_F(AudioSourceTest, EchoChorusAndReverbSoundOnAfterAClick) {
  const auto click = ClickTrack(0.1, 1);
  auto& echo = source.Object().Add<EchoFilter>();
  // With no dry sound the click at 0 is not heard, only its repeats 200 ms apart. They outlast the
  // 0.1 s clip, each a quarter as strong as the one before.
  echo.Set({.delay = 200, .decayRatio = 0.25f, .dryMix = 0, .wetMix = 1});
  Play(click);
  ExpectClicks(1, {0.2, 0.4});
  echo.SetEnabled(false);

  auto& chorus = source.Object().Add<ChorusFilter>();
  chorus.Set({.dryMix = 0, .delay = 80});
  Play(click);
  ExpectClicks(0.5, {0.08}, 0.003);
  chorus.SetEnabled(false);

  source.Object().Add<ReverbFilter>().reverbPreset = ReverbPreset::ConcertHall;
  Play(click);
  const auto hall = Record(2);
  const float early = PeakOf(Between(hall, 0.3, 0.5)), late = PeakOf(Between(hall, 1.8, 2));
  EXPECT_GT(early, 0.01);
  // Over 1.5 s the tail has to fall by about 20 to 46 dB: clearly fading, yet not cut off.
  EXPECT_THAT(late / early, testing::AllOf(testing::Gt(0.005), testing::Lt(0.1)));
}

}  // namespace
