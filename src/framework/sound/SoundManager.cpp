/*
 * Adds fades and the stored music switch to the base manager's channels. Fades run through FadeTo,
 * which starts at the source's present volume and remembers only the latest tween. They need
 * channels that already exist, whereas SetChannelMute ignores a missing one.
 */
#include "framework/sound/SoundManager.h"

#include "framework/startup/GSystem.h"

namespace {

constexpr int kMusic = GSystem::BACKGROUND_SOUND_CHANNEL;

}  // namespace

void SoundManager::OnStart() {
  SoundManagerBase::OnStart();
  const GSystem* system = GSystem::instance();
  // The channels exist only after the base's OnStart, so the stored switch is applied here.
  if (system && GetAudioSource(kMusic)) SetChannelMute(kMusic, !system->userData->isEnableBGSound);
}

void SoundManager::DimSound(float timeToDim) { FadeTo(Channel(kMusic), 0, timeToDim); }

void SoundManager::SetVolumnSmooth(int channel, float duration, float from, float to) {
  // Set first, because FadeTo takes its starting point from the source.
  Channel(channel).volume = from;
  FadeTo(Channel(channel), to, duration);
}

void SoundManager::DimSoundAndPause(int channel, float timeToDim) {
  // Read before the fade lowers it: a channel at 0.8 fades to 0, is paused and returns to 0.8,
  // ready to be resumed audibly.
  const float volume = Channel(channel).volume;
  FadeTo(Channel(channel), 0, timeToDim);
  currentTween.OnComplete([this, channel, volume] {
    PauseSound(channel);
    Channel(channel).volume = volume;
  });
}

void SoundManager::ResetVolumeMax() { Channel(kMusic).volume = 1; }

void SoundManager::SetSFXVolume(float value) {
  for (int channel = kMusic + 1; channel < numberOfChanels; ++channel) Channel(channel).volume = value;
}

// The settings may be opened before the channels are made; the switch is applied when they are.
void SoundManager::SetChannelMute(int channel, bool mute) {
  if (AudioSource* source = GetAudioSource(channel)) source->mute = mute;
}

void SoundManager::FadeTo(AudioSource& source, float volume, float seconds) {
  currentTween = Animate(*this).Field(source, source.volume, volume, seconds, Ease::Linear);
}

REGISTER_COMPONENT(SoundManager);
