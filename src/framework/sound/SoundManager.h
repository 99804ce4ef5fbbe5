// The game's sound manager: the channels, with fades and the player's music switch.
#pragma once

#include "engine/motion/Tween.h"
#include "framework/sound/SoundManagerBase.h"

class SoundManager : public RUverevave::Sound::SoundManagerBase {
 public:
  static SoundManager* instance() { return static_cast<SoundManager*>(SoundManagerBase::instance()); }

  /// Fades the music out; it plays on unheard.
  void DimSound(float timeToDim);
  void SetVolumnSmooth(int channel, float duration, float from, float to);
  /// Fades the channel out, then pauses it and puts its volume back.
  void DimSoundAndPause(int channel, float timeToDim);
  void ResetVolumeMax();
  /// Every channel but the music's.
  void SetSFXVolume(float value);
  void SetChannelMute(int channel, bool mute);
  /// Stops the latest fade where it is. Earlier ones run on.
  void KillCurrentSoundTransition() { currentTween.Stop(); }
  /// Stops every fade where it is, so that none reaches into the next level.
  void KillAllSoundTransitions() { StopTweens(*this); }

  void OnStart() override;

 private:
  AudioSource& Channel(int channel) const { return *soundChanels.at(channel); }
  void FadeTo(AudioSource& source, float volume, float seconds);

  Tween currentTween;
};
