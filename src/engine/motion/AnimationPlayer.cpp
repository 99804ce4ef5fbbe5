/*
 * Plays clips against the game clock. Play picks a clip and poses its first frame, and OnFrame
 * then works out the time in the clip, runs the tracks, handles the end of a pass and fires the
 * cues last. The clip in clip_ is shared, so replacing it in clips_ leaves the playing one intact.
 */
#include "engine/motion/AnimationPlayer.h"

#include <cmath>
#include <utility>

#include "engine/core/Time.h"

void AnimationPlayer::AddClip(std::string name, AnimationClip clip) {
  clips_[std::move(name)] = std::make_shared<const AnimationClip>(std::move(clip));
}

const AnimationClip* AnimationPlayer::FindClip(std::string_view name) const {
  const auto found = clips_.find(name);
  return found == clips_.end() ? nullptr : found->second.get();
}

void AnimationPlayer::AddTrigger(std::string trigger, std::string clipName) {
  triggers_[std::move(trigger)] = std::move(clipName);
}

bool AnimationPlayer::Play(std::string_view name) {
  const auto found = clips_.find(name);
  if (found == clips_.end()) return false;
  clip_ = found->second;
  playing_ = found->first;
  startTime_ = Time::Now();
  // Below zero, so that a cue at time 0 still counts as not yet fired.
  cuedUpTo_ = -1;
  for (const auto& track : clip_->tracks) track(Object(), 0);
  return true;
}

bool AnimationPlayer::SetTrigger(std::string_view trigger) {
  const auto found = triggers_.find(trigger);
  return found != triggers_.end() && Play(found->second);
}

void AnimationPlayer::Stop(std::string_view name) {
  if (IsPlaying(name)) Stop();
}

void AnimationPlayer::OnEnable() {
  if (!IsPlaying()) Play(restingClip);
}

void AnimationPlayer::OnFrame() {
  const auto clip = clip_;  // a cue may start another clip
  if (!clip) return;
  const double elapsed = Time::Now() - startTime_;
  const bool passEnded = elapsed >= clip->length - Time::kTolerance;
  const float time = passEnded ? clip->length : float(elapsed);
  const float cuedBefore = std::exchange(cuedUpTo_, time);
  for (const auto& track : clip->tracks) track(Object(), time);

  if (passEnded && clip->loops && clip->length > 0) {
    // Whole passes are skipped and the rest is kept: with a length of 2 and 4.5 elapsed, the start
    // moves on by 4 and the new pass is already 0.5 in.
    startTime_ += clip->length * std::floor((elapsed + Time::kTolerance) / clip->length);
    cuedUpTo_ = -1;
  } else if (passEnded) {
    // This comes before the cues, so that a clip started by a cue is not stopped or replaced here.
    // Stop leaves playing_ as it was, which the next line needs.
    Stop();
    if (playing_ != restingClip) Play(restingClip);
  }
  for (const auto& cue : clip->cues) {
    if (cue.time > cuedBefore && cue.time <= time) cue.action(Object());
  }
}

REGISTER_COMPONENT(AnimationPlayer);
