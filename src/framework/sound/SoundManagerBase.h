// Numbered playback channels, and the clips that they play by name.
// Unless it says otherwise, an operation on a channel or clip that does not exist does nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/audio/AudioSource.h"
#include "engine/audio/FilterEffects.h"
#include "framework/startup/Singletons.h"

namespace RUverevave::Sound {

class SoundManagerBase : public Internal::SingletonMono<SoundManagerBase> {
 public:
  enum class FilterEnum { LOWPASS, HIGHPASS, DISTORTION, ECHO, CHORUS, REVERB };
  using EchoParam = EchoSettings;
  using ChorusParam = ChorusSettings;
  using ReverbParam = ReverbSettings;
  /// A number goes to every setting of any kind of filter; a record gives the settings that share its names.
  using FilterValue = std::variant<float, EchoParam, ChorusParam, ReverbParam>;
  using ClipCallback = std::function<void(std::shared_ptr<AudioClip>)>;

  int numberOfChanels = 2;
  /// Every channel goes to `audioMixer`.
  bool isUseMixer = false;
  /// Channel 0 goes to `audioMixer` and the others to `audioMixer2`.
  bool isUseMixer_2_Mixer = false;
  bool enableDebugButton = false;
  std::shared_ptr<MixerGroup> audioMixer, audioMixer2;

  // Clips.

  /// A clip that cannot be played is logged, and leaves nothing under that name.
  void LoadSound(const std::string& clipName, std::shared_ptr<AudioClip> clip);
  Routine LoadSound_Local(std::string clipName, std::string path);
  /// Stores nothing. The callback gets no clip when the file cannot be played.
  Routine LoadSoundStreamingAsset(std::string url, ClipCallback callback);
  void LoadSoundFromURL(const std::string& /*clipName*/, const std::string& /*url*/) {}
  void UnloadSound(const std::string& clipName) { soundClips.erase(clipName); }
  void UnloadAllSound(int /*ignored*/ = 0) { soundClips.clear(); }
  void UnloadAudioClip(int channel);
  /// Also forgets the channel's clip under every name.
  void RemoveCachedSound(int channel);
  void RemoveCachedSound();
  /// Null when there is none of that name.
  std::shared_ptr<AudioClip> FindClip(const std::string& clipName) const;
  float GetAudioLength(int channel) const;
  float GetAudioLength(const std::string& clipName) const;
  AudioSource* GetAudioSource(int channel) const;
  bool IsPlaying(int channel) const;

  // Playback.

  virtual void SetSoundTime(int chanelID, float timePos);
  /// The mixer takes back the change of pitch. A speed of 0 or less is refused.
  virtual void SetSoundSpeed(int chanelID, float speed);
  virtual void SetSoundOn_AllChanels();
  virtual void SetSoundOff_AllChanels();
  virtual void SetSoundOn(int chanel) { SetMuteOrComplain(chanel, false); }
  virtual void SetSoundOff(int chanel) { SetMuteOrComplain(chanel, true); }
  virtual void ResetSoundSpeed(int chanelID) { SetSoundSpeed(chanelID, 1); }
  /// From a negative time the channel is silent until the clip is due. Logs a missing channel or clip.
  virtual void PlaySoundAt(const std::string& clipName, int chanelID, float timePos, bool isLoop);
  /// A one-shot always goes through channel 0.
  virtual void PlaySound(const std::string& clipName, int chanelID, bool isLoop = false, float vol = 1,
                         bool playOneShot = false);
  virtual void StopSound(int chanelID);
  virtual void StopAllSound();
  virtual void PauseSound(int chanelID);
  virtual void ResumeSound(int chanelID);
  virtual void ResumeSoundAt(int chanelID, float timePos);
  /// Slows the channel to half speed, then puts its speed back.
  void DistordSound(int channelID, float duration);

  // Filters.

  void ApplyLowpass(int channel, float cutoff) { ApplyFilter(channel, FilterEnum::LOWPASS, cutoff); }
  void ApplyHighpass(int channel, float cutoff) { ApplyFilter(channel, FilterEnum::HIGHPASS, cutoff); }
  void ApplyDistortion(int channel, float level) { ApplyFilter(channel, FilterEnum::DISTORTION, level); }
  void ApplyEcho(int channel, float delay, float decayRatio, float dryMix, float wetMix);
  void ApplyChorus(int channel, const ChorusParam& param) { ApplyFilter(channel, FilterEnum::CHORUS, param); }
  void ApplyReverb(int channel, ReverbParam param);
  void ApplyReverb(int channel, ReverbPreset preset);
  void ApplyFilter(int channel, FilterEnum kind, const FilterValue& value);
  void RemoveFilter(int channel, FilterEnum kind);
  void RemoveAllFilters(int channel);

  void OnStart() override;

 protected:
  std::map<int, Ref<AudioSource>> soundChanels;
  std::map<std::string, std::shared_ptr<AudioClip>> soundClips;

 private:
  void InitSound();
  void ForgetClip(const std::shared_ptr<AudioClip>& clip);
  void SetMuteOrComplain(int channel, bool mute);
  void DrawDebugButtons();
};

}  // namespace RUverevave::Sound
