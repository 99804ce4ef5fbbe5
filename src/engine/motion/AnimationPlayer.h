// Plays one named clip at a time on its object, asked for by its name or through a trigger.
#pragma once

#include <map>
#include <memory>

#include "engine/motion/AnimationClip.h"
#include "engine/scene/Component.h"

class AnimationPlayer : public Component {
 public:
  /// Plays whenever the player is enabled and whenever another clip has ended.
  std::string restingClip;

  void AddClip(std::string name, AnimationClip clip);
  const AnimationClip* FindClip(std::string_view name) const;
  void AddTrigger(std::string trigger, std::string clipName);

  /// Plays the clip from its start; false when there is none of that name.
  bool Play(std::string_view name);
  bool SetTrigger(std::string_view trigger);
  void Stop() { clip_.reset(); }
  void Stop(std::string_view name);
  bool IsPlaying() const { return clip_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return clip_ && playing_ == name; }

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnFrame() override;

 private:
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
  std::map<std::string, std::string, std::less<>> triggers_;
  std::shared_ptr<const AnimationClip> clip_;
  std::string playing_;
  double startTime_ = 0;
  float cuedUpTo_ = -1;
};
