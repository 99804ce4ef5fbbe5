// Shows the equipped or previewed skin: one of its direct children, each named after a shop item.
#pragma once

#include <map>

#include "framework/MessageBus.h"

class AnimationPlayer;

class MCSkinChanger : public Component {
 public:
  /// Without an item in the message, the equipped skin.
  void ChangeSkin(const Quendral::Utils::Message& message = {});
  /// Of the equipped skin; may be null.
  AnimationPlayer* GetActiveAnimator() const;
  void GetHandsDefaultTranform();
  /// An empty name stands for every skin.
  void ResetHandsTransformToDefault(const std::string& skinName);

  void OnCreate() override;
  void OnStart() override { ChangeSkin(); }

 private:
  struct HandPose {
    Ref<SceneObject> hand;
    Vec3 position;
    Quat rotation;
  };

  std::map<std::string, std::vector<HandPose>> handsBySkin_;
};
