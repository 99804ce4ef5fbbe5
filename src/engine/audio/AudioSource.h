// Plays a clip, in step with game time, through the filters on its object.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEffect.h"
#include "engine/audio/MixerGroup.h"
#include "engine/scene/Component.h"

class Mixer;
struct Voice;

class AudioSource : public Component {
 public:
  float volume = 1;
  /// A muted source plays on, unheard.
  bool mute = false;
  bool loop = false;
  bool playOnEnable = false;
  std::shared_ptr<MixerGroup> output;

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  /// Stops and rewinds.
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// Plays on from the current position.
  void Play();
  void Pause();
  /// Rewinds, as reaching the end of the clip does. One-shots play on.
  void Stop();
  bool IsPlaying() const;
  /// Plays a clip once, over whatever else the source plays.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  /// Seconds into the clip.
  float Position() const;
  /// From a negative position the source is silent until the clip is due.
  void Seek(float seconds);
  float Rate() const { return rate_; }
  /// Speed and pitch together, as on a turntable.
  void SetRate(float rate);

  /// Sees every buffer, playing or not, before the filters and the volume. Empty removes it.
  void SetBufferCallback(std::shared_ptr<AudioEffect> callback) { callback_ = std::move(callback); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Audio;

  struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volume;
  };
  /// What the voice was last told.
  struct Sent {
    float gain = 0, rate = 1, pitch = 1;
    bool loop = false;
    std::vector<std::shared_ptr<AudioEffect>> effects;
    std::size_t oneShots = 0;
  };

  double UnboundedPosition() const;
  /// Brings the position up to now, wrapping or ending at the end of the clip.
  void Advance();
  float Gain() const;

  std::shared_ptr<Voice> Send(Mixer& mixer, std::int64_t frame);
  void SendPlayback(Mixer& mixer, std::int64_t frame);
  void SendOneShots(Mixer& mixer, std::int64_t frame);
  void SendEffects(Mixer& mixer, std::int64_t frame);
  void DropVoice();

  std::shared_ptr<AudioClip> clip_;
  bool playing_ = false;
  double position_ = 0, positionTime_ = 0;
  float rate_ = 1;
  std::shared_ptr<AudioEffect> callback_;
  std::vector<OneShot> newOneShots_;

  std::shared_ptr<Voice> voice_;
  Sent sent_;
  bool restart_ = false;
};
