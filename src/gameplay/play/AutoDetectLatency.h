// Measures, once after launch, how long a sound takes from being asked for to being heard.
// It plays the short clip of the audio source on its object several times and watches for its samples.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/audio/AudioEffect.h"
#include "framework/Singletons.h"

class AudioSource;

class AutoDetectLatency : public Quendral::Utils::SingletonMono<AutoDetectLatency> {
 public:
  /// The sound thread's part: notes when the first audible buffer of a trial is heard.
  struct Detector : AudioEffect {
    void Process(const AudioBuffer& buffer) override;

    /// This trial's sound has been seen; `endTime` is written before it is set.
    std::atomic<bool> isDetecting = true;
    std::atomic<double> endTime = 0;
  };

  /// The mean delay in seconds, 0 until the first is measured. Main thread only.
  static inline float timeLatency = 0;
  static inline float DETECT_TIME = 3;

  static bool isDetectCompleted() { return detectCompleted; }
  void GetLatency();

  void OnStart() override;
  void OnFrame() override;

  const std::shared_ptr<Detector> detector = std::make_shared<Detector>();

 private:
  Routine Measure();

  static inline bool detectCompleted = false;

  Ref<AudioSource> shortSound;
  float shortSoundLength = 0;
  int times = 0;
  std::vector<float> delayTimes;  // milliseconds
  double startTime = 0;           // on the monotonic clock, so no minute rolls over
  bool awaitsDetection_ = false;
};
