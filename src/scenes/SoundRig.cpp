#include "scenes/SoundRig.h"

#include "framework/sound/SoundManager.h"
#include "gameplay/play/AutoDetectLatency.h"

void BuildSoundManager(Scene& scene) {
  if (SoundManager::instance()) return;
  auto& sound = scene.AddObject("SoundManager").Add<SoundManager>();
  // Two groups, so that correcting the pitch of sped-up music leaves the effects alone.
  sound.isUseMixer_2_Mixer = true;
  sound.audioMixer = std::make_shared<MixerGroup>(MixerGroup{"Music"});
  sound.audioMixer2 = std::make_shared<MixerGroup>(MixerGroup{"Effects"});
}

void BuildLatencyProbe(Scene& scene) {
  // The probe looks for a positive sum of samples, which a steady level gives from its very first one.
  constexpr int kPulseFrames = kOutputRate / 10;
  constexpr float kPulseLevel = 0.5f;
  SceneObject& probe = scene.AddObject("AutoDetectLatency");
  probe.Add<AudioSource>().SetClip(
      AudioClip::FromSamples(std::vector(kPulseFrames, kPulseLevel), 1, kOutputRate, "LatencyPulse"));
  probe.Add<AutoDetectLatency>();
}
