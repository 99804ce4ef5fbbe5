/*
 * Once per frame, BeginFrame sends what the sources did since the last frame, takes the new game
 * time, and then either steers the game clock by the device or mixes up to the new time itself.
 * Changes reach the mixer tied to an output frame, which FrameOfNow works out from game time. Fill
 * runs on the sound thread and hands its two times to FollowDevice through atomics.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// A device that has not called for this long is gone or asleep.
constexpr double kStallSeconds = 0.5;
// The time that a frame has to send its changes before the mixer passes their moment.
constexpr double kSendingSeconds = 0.005;

double SecondsOf(std::int64_t frames) { return double(frames) / kOutputRate; }

}  // namespace

Audio::Audio(std::unique_ptr<SoundDevice> device) : gameTime_(Time::Now()) { SetDevice(std::move(device)); }

Audio::~Audio() {
  // The device's callback holds `this` and writes members that are destroyed before `device_`, so
  // it must have ended by then.
  if (device_) device_->Stop();
}

void Audio::SetDevice(std::unique_ptr<SoundDevice> device) {
  if (device_) device_->Stop();
  device_ = std::move(device);
  StartDevice();
}

void Audio::SetBufferFrames(int frames) {
  if (std::exchange(bufferFrames_, frames) == frames || !device_) return;
  device_->Stop();
  StartDevice();
}

// Resets the shared state while no callback runs. Every voice is dropped, so a later SendChanges
// builds new ones that open at the position game time gives, and what was playing goes on.
void Audio::StartDevice() {
  deviceRuns_ = false;
  // Minus infinity keeps `deviceRuns_` false until the first Fill.
  lastFill_ = -std::numeric_limits<double>::infinity();
  clock_.Unlock(SecondsOf(mixer_.MixedFrames()) - gameTime_);
  Time::Current().Steer(1);
  DropVoices();
  if (!device_) return;

  const auto fill = [this, time = Time::Source()](std::span<float> buffer) { Fill(buffer, time->Seconds()); };
  if (const auto started = device_->Start(bufferFrames_, fill); !started) {
    Log::Warning("There is no sound output: {}", started.Error());
    device_.reset();
  }
}

void Audio::SetPaused(bool paused) {
  if (paused == IsPaused()) return;
  if (paused) {
    pausedAt_ = gameTime_;
  } else {
    // Paused at 10 s and resumed at 14 s, this adds 4, so Now() gives 10 both just before and just
    // after.
    pausedSeconds_ += gameTime_ - *std::exchange(pausedAt_, std::nullopt);
  }
}

void Audio::StartRecording() { recording_.emplace(); }

std::vector<float> Audio::StopRecording() {
  return std::exchange(recording_, std::nullopt).value_or(std::vector<float>());
}

void Audio::BeginFrame() {
  SendChanges();  // those made since the last frame belong to its time
  gameTime_ = Time::Now();
  if (device_) {
    FollowDevice();
  } else {
    PullMixer();
  }
  mixer_.Tidy();
}

void Audio::SendChanges() {
  const bool mixable = !IsPaused() && (!device_ || deviceRuns_);
  const bool heard = device_ || recording_;
  const std::int64_t frame = FrameOfNow();

  std::vector<std::shared_ptr<Voice>> voices;
  for (AudioSource* source : sources_) {
    source->Advance();
    // Without a device or a recording, only a source with a callback gets a voice; the others just
    // have their position advanced above.
    if (mixable && (heard || source->callback_)) {
      voices.push_back(source->Send(mixer_, frame));
    } else {
      source->DropVoice();
    }
  }
  if (voices == voices_) return;
  voices_ = voices;
  mixer_.SetVoices(frame, std::move(voices));
}

void Audio::Fill(std::span<float> buffer, double realTime) {
  deviceOrigin_ = realTime - SecondsOf(mixer_.MixedFrames());
  lastFill_ = realTime;
  // The device plays the buffer that it has in hand before this one.
  mixer_.Mix(buffer, realTime + SecondsOf(std::ssize(buffer) / kOutputChannels));
}

void Audio::FollowDevice() {
  const bool ranBefore = std::exchange(deviceRuns_, Time::RealNow() - lastFill_ < kStallSeconds);
  const double gap = Time::RealNow() - deviceOrigin_ - gameTime_;
  if (!deviceRuns_ || !ranBefore) {
    clock_.Unlock(gap);
  } else if (clock_.Follow(gap, Time::RealDelta())) {
    for (AudioSource* source : sources_) source->restart_ = true;
  }
  Time::Current().Steer(clock_.Rate());
}

void Audio::PullMixer() {
  std::int64_t frames = FrameOfNow() - mixer_.MixedFrames();
  if (voices_.empty() && !recording_) return mixer_.Skip(frames);

  while (frames > 0) {
    // At most a second at a time bounds `pulled_`. For 72000 frames, the first 48000 are stamped
    // 1.5 s before now and the other 24000 0.5 s before.
    const std::int64_t count = std::min<std::int64_t>(frames, kOutputRate);
    pulled_.resize(count * kOutputChannels);
    mixer_.Mix(pulled_, Time::RealNow() - SecondsOf(frames));
    if (recording_) recording_->insert(recording_->end(), pulled_.begin(), pulled_.end());
    frames -= count;
  }
}

// With a device everything is heard a fixed time late, which the game can measure once and allow for.
std::int64_t Audio::FrameOfNow() const {
  // For 512 buffer frames the lead is 512 + 240 = 752 output frames.
  const double lead = device_ ? SecondsOf(bufferFrames_) + kSendingSeconds : 0;
  return std::llround((gameTime_ + clock_.Offset() + lead) * kOutputRate);
}

void Audio::DropVoices() {
  for (AudioSource* source : sources_) source->DropVoice();
  voices_.clear();
  mixer_.SetVoices(0, {});
}
