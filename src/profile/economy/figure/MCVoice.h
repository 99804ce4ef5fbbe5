// The hook for the figure's voice. It has no lines yet.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class AudioClip;
class AudioSource;

enum class MCVoiceType { Selected, Ready, Dead, Revive, Lose, Win };

class MCVoice : public Component {
 public:
  /// The voice that was enabled last, if any.
  static MCVoice* instance() { return lastEnabled_.Get(); }

  std::vector<std::shared_ptr<AudioClip>> voiceClips;
  Ref<AudioSource> audioSource;

  void PlayVoice(MCVoiceType /*type*/) {}

  void OnEnable() override { lastEnabled_ = this; }

 private:
  static inline Ref<MCVoice> lastEnabled_;
};
