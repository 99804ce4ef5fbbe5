/*
 * Times a sound across two threads. Measure plays the clip, notes the start and arms the detector;
 * Process, on the sound thread, stamps the first buffer that passes its test; OnFrame then turns
 * the two times into a delay and updates the mean. The flag isDetecting hands each trial over:
 * false means listening, true means heard or idle.
 */
#include "gameplay/play/AutoDetectLatency.h"

#include <cmath>
#include <numeric>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"

namespace {

constexpr float kWaitBeforeTrials = 1;
constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

void AutoDetectLatency::Detector::Process(const AudioBuffer& buffer) {
  if (isDetecting || buffer.channels < 1) return;
  const auto examined = buffer.samples.first(buffer.samples.size() / buffer.channels);
  if (std::accumulate(examined.begin(), examined.end(), 0.0f) <= 0) return;
  endTime = buffer.time;
  isDetecting = true;
}

void AutoDetectLatency::OnStart() {
  PerRunStore::Current().AtEnd([] {
    timeLatency = 0;
    detectCompleted = false;
  });
  GetLatency();
}

void AutoDetectLatency::GetLatency() {
  StopAllRoutines();
  StartRoutine(Measure());
}

void AutoDetectLatency::OnFrame() {
  if (!awaitsDetection_ || !detector->isDetecting) return;
  awaitsDetection_ = false;

  const float delay =
      float(std::round(std::max(detector->endTime - startTime, 0.0) * kMillisecondsPerSecond));
  delayTimes.push_back(delay);
  Log::Info("Delay {}: {}", delayTimes.size(), ToText(delay / kMillisecondsPerSecond));
  const float total = std::accumulate(delayTimes.begin(), delayTimes.end(), 0.0f);
  // Delays of 80 and 100 ms give a mean of 0.09 s.
  timeLatency = total / float(delayTimes.size()) / kMillisecondsPerSecond;
}

Routine AutoDetectLatency::Measure() {
  co_await Seconds(kWaitBeforeTrials);
  shortSound = Object().Get<AudioSource>();
  shortSoundLength = shortSound && shortSound->Clip() ? shortSound->Clip()->Length() : 0;
  // Without a length the number of trials below cannot be worked out; detectCompleted is then not
  // set.
  if (shortSoundLength <= 0) co_return;

  shortSound->mute = true;  // the callback comes before the volume
  shortSound->SetBufferCallback(detector);
  // A 0.25 s clip gives (3 - 1) / 0.5 = 4 trials; a 1.5 s one gives 0, yet the loop still plays it
  // once.
  times = int((DETECT_TIME - kWaitBeforeTrials) / (2 * shortSoundLength));
  do {
    --times;
    shortSound->Stop();
    shortSound->Play();
    startTime = Time::Source()->Seconds();
    awaitsDetection_ = true;
    // Cleared last: from here on the sound thread may write endTime.
    detector->isDetecting = false;
    co_await Seconds(2 * shortSoundLength);
  } while (times >= 1);

  shortSound->SetBufferCallback(nullptr);
  detectCompleted = true;
  Log::Info("Latency: " + ToText(timeLatency));
}

REGISTER_COMPONENT(AutoDetectLatency);
