/*
 * Keeps a source's position as a value at one moment plus a rate, so it can be worked out for any
 * game time without the mixer. A method that changes how it moves calls Advance first, to settle
 * the time passed under the old state. Each frame Send compares the source with `sent_` and posts
 * what differs or must restart, as commands that hold the voice themselves and so never touch the
 * source.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioFilters.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace {

float LimitedRatio(float ratio) {
  constexpr float kMostRatio = 16;
  // The NaN test is needed because clamp would let NaN through; zero and negative ratios become
  // 1/16.
  return std::isnan(ratio) ? 1 : std::clamp(ratio, 1 / kMostRatio, kMostRatio);
}

void LogUnplayable(const AudioClip& clip, const std::string& reason) {
  Log::Error("The sound \"{}\" cannot be played: {}", clip.name, reason);
}

std::shared_ptr<Playback> OpenPlayback(const AudioClip& clip, const Playback::Settings& settings) {
  auto reader = clip.Open();
  if (reader) return std::make_shared<Playback>(std::move(*reader), settings);
  LogUnplayable(clip, reader.Error());
  return nullptr;
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Before the clip is replaced, since Stop measures the position against the old clip's length.
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  // A clip that ran out since the last frame is marked as ended here, so that it can start again
  // at once.
  Advance();
  if (playing_ || !clip_ || !IsLive()) return;
  if (const auto sound = clip_->Check(); !sound) return LogUnplayable(*clip_, sound.Error());
  playing_ = restart_ = true;
}

void AudioSource::Pause() {
  Advance();
  playing_ = false;
  restart_ = true;
}

void AudioSource::Stop() {
  Pause();
  position_ = 0;
}

// `playing_` implies a playable clip: Play checks it and SetClip stops first.
bool AudioSource::IsPlaying() const { return playing_ && (loop || UnboundedPosition() < clip_->Length()); }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (clip && IsLive()) newOneShots_.push_back({std::move(clip), volumeScale});
}

float AudioSource::Position() const {
  const double position = UnboundedPosition();
  if (!playing_ || position < clip_->Length()) return float(position);
  return loop ? float(std::fmod(position, clip_->Length())) : 0;
}

void AudioSource::Seek(float seconds) {
  Advance();
  position_ = std::isfinite(seconds) ? seconds : 0;
  restart_ = true;
}

void AudioSource::SetRate(float rate) {
  // Two seconds at rate 1 and then three at rate 2 give position 8; without this step all five
  // would count double and give 10.
  Advance();
  rate_ = LimitedRatio(rate);
}

void AudioSource::OnEnable() {
  Audio::Current().sources_.push_back(this);
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  std::erase(Audio::Current().sources_, this);
  Stop();
  DropVoice();
}

double AudioSource::UnboundedPosition() const {
  return playing_ ? position_ + (Audio::Current().Now() - positionTime_) * rate_ : position_;
}

void AudioSource::Advance() {
  position_ = UnboundedPosition();
  positionTime_ = Audio::Current().Now();
  if (!playing_ || position_ < clip_->Length()) return;
  position_ = loop ? std::fmod(position_, clip_->Length()) : 0;
  playing_ = loop;
}

float AudioSource::Gain() const {
  const float gain = volume * (output ? output->volume : 1);
  return !mute && gain > 0 ? std::min(gain, 1.0f) : 0;
}

std::shared_ptr<Voice> AudioSource::Send(Mixer& mixer, std::int64_t frame) {
  if (!voice_) {
    voice_ = std::make_shared<Voice>();
    sent_ = {};
    restart_ = true;
  }
  // A sound starts at its volume; only changes on the way glide.
  const bool starts = restart_ && playing_;
  if (const float gain = Gain(); std::exchange(sent_.gain, gain) != gain || starts) {
    mixer.Post(frame, [voice = voice_, gain, starts](std::int64_t) {
      voice->targetGain = gain;
      if (starts) voice->gain = gain;
    });
  }
  // The playback goes after the gain, which still needs `restart_`, and before the one-shots,
  // which use the pitch it stores.
  SendEffects(mixer, frame);
  SendPlayback(mixer, frame);
  SendOneShots(mixer, frame);
  return voice_;
}

void AudioSource::SendPlayback(Mixer& mixer, std::int64_t frame) {
  const float pitch = output ? LimitedRatio(output->pitch) : 1;
  if (std::exchange(restart_, false) || pitch != sent_.pitch) {
    // After a slow frame the mixer is already past this moment. Music joins in where it should be by then:
    // most of the way by seeking here, the rest by skipping on the sound thread.
    const bool catchesUp = playing_ && !clip_->IsShort();
    // With 50400 frames mixed and a command due at 48000, 2400 are late: 0.05 s, or 0.1 s of the
    // clip at rate 2.
    const std::int64_t late = catchesUp ? std::max<std::int64_t>(mixer.MixedFrames() - frame, 0) : 0;
    double position = position_ + double(late) / kOutputRate * rate_;
    // A negative position is a wait before the clip and must not be wrapped: -12 in a 10 s clip
    // would become -2.
    if (playing_ && loop && position > 0) position = std::fmod(position, clip_->Length());

    auto playback = playing_ ? OpenPlayback(*clip_, {position, rate_, pitch, 1, loop}) : nullptr;
    mixer.Post(frame + late, [voice = voice_, playback, catchesUp](std::int64_t lateFrames) mutable {
      if (playback && catchesUp) playback->Skip(lateFrames);
      voice->playback.swap(playback);
    });
  } else if (rate_ != sent_.rate || loop != sent_.loop) {
    mixer.Post(frame, [voice = voice_, rate = rate_, loop = loop](std::int64_t) {
      if (!voice->playback) return;
      voice->playback->SetRate(rate);
      voice->playback->SetLoop(loop);
    });
  }
  sent_.rate = rate_;
  sent_.pitch = pitch;
  sent_.loop = loop;
}

void AudioSource::SendOneShots(Mixer& mixer, std::int64_t frame) {
  for (const OneShot& oneShot : std::exchange(newOneShots_, {})) {
    auto playback = OpenPlayback(*oneShot.clip, {0, rate_, sent_.pitch, oneShot.volume});
    // The slots are used in turn, so when all are taken the longest-standing one-shot is replaced.
    const std::size_t oldest = sent_.oneShots++ % Voice::kMostOneShots;
    mixer.Post(frame, [voice = voice_, playback, oldest](std::int64_t) mutable {
      voice->oneShots[oldest].swap(playback);
    });
  }
}

void AudioSource::SendEffects(Mixer& mixer, std::int64_t frame) {
  std::vector<std::shared_ptr<AudioEffect>> effects;
  if (callback_) effects.push_back(callback_);
  for (const auto& component : Object().Components()) {
    auto* filter = dynamic_cast<AudioFilter*>(component.get());
    // Send is called even when the list stays the same, since it also posts changed settings.
    if (filter && filter->IsLive()) effects.push_back(filter->Send(mixer, frame));
  }
  if (effects == sent_.effects) return;
  sent_.effects = effects;
  mixer.Post(frame, [voice = voice_, effects](std::int64_t) mutable { voice->effects.swap(effects); });
}

void AudioSource::DropVoice() {
  voice_.reset();
  // One-shots asked for while the source has no voice are lost, not saved up to sound together
  // later.
  newOneShots_.clear();
}

REGISTER_COMPONENT(AudioSource);
