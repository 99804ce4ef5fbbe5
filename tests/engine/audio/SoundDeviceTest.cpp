/*
 * Drives the mixer through a device that exists only in memory and checks that game time, source
 * positions and heard sound stay in step with it. Pass advances the virtual clock and requests a
 * buffer whenever one is due; Run does so for a frame's length and then runs the engine frame.
 * Both need Plug first, since it sets the device they call. The last test requests buffers from a
 * real thread instead.
 */
#include <random>
#include <thread>

#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/Sound.h"

namespace {

struct SimulatedDevice : SoundDevice {
  Result<> Start(int bufferFrames, Fill newFill) override {
    if (broken) return Failure{"no sound card"};
    buffer.resize(bufferFrames * kOutputChannels);
    fill = std::move(newFill);
    return {};
  }
  void Stop() override { fill = nullptr; }
  double BufferSeconds() const { return double(buffer.size() / kOutputChannels) / kOutputRate; }

  bool broken = false;
  Fill fill;
  std::vector<float> buffer;
};

class SoundDeviceTest : public EngineTest {
 protected:
  void Plug(double newPace) {
    auto plugged = std::make_unique<SimulatedDevice>();
    // Audio takes ownership of the device, so this pointer only borrows it for calling its fill
    // function.
    device = plugged.get();
    Audio::Current().SetDevice(std::move(plugged));
    pace = newPace;
    nextCall = Clock().Seconds();
  }

  /// Lets time pass with no frame. The device calls up to 2 ms late, as a thread does.
  void Pass(double seconds) {
    const double end = Clock().Seconds() + seconds;
    while (nextCall < end) {
      const double call = std::min(nextCall + std::uniform_real_distribution(0.0, 0.002)(random), end);
      // The clock must not step back when the call is already overdue.
      Clock().Advance(std::max(call - Clock().Seconds(), 0.0));
      device->fill(device->buffer);
      if (listening) heard.insert(heard.end(), device->buffer.begin(), device->buffer.end());
      // Counting from the due time, not the late call, keeps the delays from adding up. A pace
      // above 1 shortens the interval, as a fast device uses up its buffers sooner.
      nextCall += device->BufferSeconds() / pace;
    }
    Clock().Advance(end - Clock().Seconds());
  }

  void Run(double seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
      Pass(kFrame);
      engine->RunFrame();
    }
  }

  /// How long after the source's own position the next click of a half-second track is mixed.
  double Lag(const AudioSource& source) {
    // Recording starts with the next buffer, so the wait for it is subtracted. At position 5.2
    // with that buffer 0.01 s away, the click is due at 0.5 - 0.2 - 0.01 = 0.29.
    const double due = 0.5 - std::fmod(source.Position(), 0.5) - (nextCall - Time::RealNow());
    heard.clear();
    listening = true;
    Run(1);
    listening = false;
    // Folding by half seconds lets any click serve: one heard at 0.80 against 0.29 differs by
    // 0.51, which is a lag of 0.01.
    return std::remainder(FindClicks(heard).at(1) - due, 0.5);
  }

  VirtualTimeSource& Clock() { return *options.virtualClock; }

  SimulatedDevice* device = nullptr;
  double pace = 1, nextCall = 0;
  std::minstd_rand random;
  bool listening = false;
  std::vector<float> heard;
};

TEST_F(SoundDeviceTest, GameTimeFollowsADeviceThatRunsFastOrSlow) {
  for (const double devicePace : {1.005, 0.995}) {
    Plug(devicePace);
    const double realStart = Time::RealNow(), gameStart = Time::Now();
    double worst = 0, shortestStep = 1;
    while (Time::RealNow() - realStart < 600) {
      Run(kFrame);
      // At pace 1.005, 600 s of real time should bring 603 s of game time, and the two may never
      // be 5 ms apart on the way.
      const double played = (Time::RealNow() - realStart) * pace;
      worst = std::max(worst, std::abs(Time::Now() - gameStart - played));
      shortestStep = std::min<double>(shortestStep, Time::Delta());
    }
    EXPECT_LT(worst, 0.005) << devicePace;
    EXPECT_GT(shortestStep, 0);
  }
}

TEST_F(SoundDeviceTest, MusicKeepsOneLagWhateverHappensToTheFramesOrTheDevice) {
  Plug(1);
  Run(1);
  auto& source = NewObject().Add<AudioSource>();
  source.SetClip(ClickTrack(30, 0.5));
  source.Play();
  Audio::Current().SendChanges();
  const double lag = Lag(source);
  EXPECT_NEAR(lag, device->BufferSeconds(), 0.006);

  source.Seek(5.2f);
  // The device keeps asking for buffers for 0.3 s while no frame runs, so the seek happens within
  // a slow frame.
  Pass(0.3);
  Run(kFrame);
  EXPECT_NEAR(Lag(source), lag, 0.002) << "after a seek in a slow frame";

  for (const double stall : {0.2, 2.0}) {
    // Postpones the next request, so frames go on while the device is silent. The run outlasts the
    // stall by 1 s, leaving time to recover.
    nextCall += stall;
    Run(stall + 1);
    EXPECT_NEAR(Lag(source), lag, 0.005) << "after a stall of " << stall;
  }

  Audio::Current().SetBufferFrames(1024);
  Run(1);
  // The lag grows by the added buffer length, 1024 - 512 frames, taking 512 as the size used
  // before.
  EXPECT_NEAR(Lag(source), lag + 512.0 / kOutputRate, 0.005) << "with a larger buffer";
}

TEST_F(SoundDeviceTest, WithoutADeviceSourcesPlayByTheClock) {
  auto broken = std::make_unique<SimulatedDevice>();
  broken->broken = true;
  Audio::Current().SetDevice(std::move(broken));
  EXPECT_TRUE(log.Has("no sound card"));

  auto& source = NewObject().Add<AudioSource>();
  source.SetClip(Tone(440, 4));
  source.Play();
  Wait(2);
  EXPECT_DOUBLE_EQ(Time::Now(), Time::RealNow());
  EXPECT_NEAR(source.Position(), 2, 1e-4);
}

TEST_F(SoundDeviceTest, SourcesComeAndGoWhileTheSoundThreadMixes) {
  Plug(1);
  std::atomic<int> buffers = 0;
  std::atomic<bool> sounded = false;
  // Declared after the atomics it uses, the thread is stopped and joined before they are
  // destroyed.
  std::jthread soundThread([&](std::stop_token stop) {
    for (; !stop.stop_requested(); ++buffers) {
      device->fill(device->buffer);
      if (PeakOf(device->buffer) > 0) sounded = true;
    }
  });
  const auto tone = Tone(440, 1);
  for (int round = 0; round < 50; ++round) {
    auto& source = NewObject().Add<AudioSource>();
    auto& filter = source.Object().Add<LowPassFilter>();
    source.SetClip(tone);
    source.Play();
    for (int frame = 0; frame < 3; ++frame) {
      filter.cutoffFrequency += 100;
      source.PlayOneShot(tone);
      Frames();
      // Waits until the thread finishes another buffer, so that mixing really runs between the
      // changes.
      for (const int seen = buffers; buffers == seen;) std::this_thread::yield();
    }
    source.Object().Destroy();
  }
  // Guards against the test passing while nothing was ever mixed.
  EXPECT_TRUE(sounded);
}

}  // namespace
