/*
 * Runs the latency probe in two ways: in silence, with the engine's clock alone, and with
 * hand-made buffers delivered from a second thread as a sound device would. The probe's state is
 * static, so the tests read it through AutoDetectLatency and the log.
 */
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "gameplay/play/AutoDetectLatency.h"
#include "scenes/SoundRig.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

namespace {

class AutoDetectLatencyTest : public EngineTest {
 protected:
  AutoDetectLatencyTest() { BuildLatencyProbe(Scene::Current()); }
};

TEST_F(AutoDetectLatencyTest, TenSilentTrialsFindNoDelayWhenTheClockPullsTheMixer) {
  Audio::Current().StartRecording();
  Wait(1.5);
  // One long frame in the middle of the trials. The run is still unfinished after 2.9 s in all and
  // complete after 3.3 s.
  engine->Step(0.2);
  Wait(1.2);
  EXPECT_FALSE(AutoDetectLatency::isDetectCompleted());
  Wait(0.4);
  EXPECT_TRUE(AutoDetectLatency::isDetectCompleted());
  EXPECT_EQ(log.Count("Delay "), 10);
  EXPECT_EQ(AutoDetectLatency::timeLatency, 0);
  EXPECT_EQ(PeakOf(Audio::Current().StopRecording()), 0);
}

TEST_F(AutoDetectLatencyTest, KeepsTheMeanOfTheFirstAudibleBuffersFromTheSoundThread) {
  Audio::Current().SetPaused(true);  // the buffers come from this test alone
  const auto detector = AutoDetectLatency::Instance()->detector;
  for (const auto& [delay, mean] : {std::pair{0.12, 0.12f}, {0.13, 0.125f}, {0.14, 0.13f}}) {
    ASSERT_TRUE(RunUntil([&] { return !detector->isDetecting; }));
    const std::jthread soundThread([&, heard = Time::RealNow() + delay] {
      std::vector<float> negative(64, -0.5f), audible(64, 0.5f);
      // Only samples above zero count as sound. If this buffer counted, the first delay would be
      // 0.07 instead of 0.12, and if the last one did, 0.17.
      detector->Process({negative, 2, heard - 0.05});
      detector->Process({audible, 2, heard});
      detector->Process({audible, 2, heard + 0.05});
    });
    Frames();
    while (!detector->isDetecting) std::this_thread::yield();
    Frames();
    EXPECT_FLOAT_EQ(AutoDetectLatency::timeLatency, mean);
  }
  EXPECT_TRUE(log.Has("Delay 1: 0.12"));
  // The remaining trials hear nothing and leave the mean of the three at 0.13.
  Wait(2);
  EXPECT_TRUE(log.Has("Latency: 0.13"));

  Restart();
  EXPECT_EQ(AutoDetectLatency::timeLatency, 0);
}

}  // namespace
