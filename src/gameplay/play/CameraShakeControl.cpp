/*
 * Starts the shake clip, unless the entrance clip is still playing.
 */
#include "gameplay/play/CameraShakeControl.h"

#include "engine/motion/AnimationPlayer.h"

void CameraShakeControl::Shake_1() {
  if (anim && !anim->IsPlaying(kStartClip)) anim->Play(kShakeClip);
}

REGISTER_COMPONENT(CameraShakeControl);
