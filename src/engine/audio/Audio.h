// The sound output: ties the sources to the mixer, and the mixer to a device or, without one, to the clock.
//
// What a source is doing is known on the main thread, as a function of game time; the mixer only renders it.
// So a source that nobody can hear costs nothing, and any source can be put back in step at any moment.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundClock.h"
#include "engine/audio/SoundDevice.h"
#include "engine/core/Service.h"

class AudioSource;

class Audio : public Service<Audio> {
 public:
  static constexpr int kDefaultBufferFrames = 512;

  /// With no device, or one that does not start, the game runs silently.
  explicit Audio(std::unique_ptr<SoundDevice> device);
  ~Audio();

  void SetDevice(std::unique_ptr<SoundDevice> device);
  bool HasDevice() const { return device_ != nullptr; }
  int BufferFrames() const { return bufferFrames_; }
  /// Restarts the device; what is playing goes on.
  void SetBufferFrames(int frames);

  /// Holds every source where it is and drops the one-shots.
  void SetPaused(bool paused);
  bool IsPaused() const { return pausedAt_.has_value(); }
  /// The time by which sources play: game time, less the pauses.
  double Now() const { return pausedAt_.value_or(gameTime_) - pausedSeconds_; }

  /// Without a device: keeps the mixed output from this frame's game time on.
  void StartRecording();
  /// Interleaved, in the output format, up to this frame's game time.
  std::vector<float> StopRecording();

  /// After the clock is read: steers it, or pulls the mixer up to it.
  void BeginFrame();
  /// Tells the mixer what the game has done to its sources.
  void SendChanges();

 private:
  friend class AudioSource;

  void StartDevice();
  void Fill(std::span<float> buffer, double realTime);
  void FollowDevice();
  void PullMixer();
  std::int64_t FrameOfNow() const;
  void DropVoices();

  Mixer mixer_;
  std::vector<AudioSource*> sources_;
  std::vector<std::shared_ptr<Voice>> voices_;
  double gameTime_, pausedSeconds_ = 0;
  std::optional<double> pausedAt_;
  std::optional<std::vector<float>> recording_;
  std::vector<float> pulled_;

  std::unique_ptr<SoundDevice> device_;
  int bufferFrames_ = kDefaultBufferFrames;
  SoundClock clock_;
  bool deviceRuns_ = false;
  // Written by the sound thread, in real time: its last call, and when frame 0 would have been played.
  std::atomic<double> lastFill_, deviceOrigin_;
};
