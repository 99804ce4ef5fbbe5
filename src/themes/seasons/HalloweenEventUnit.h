// Dresses images for Halloween, by the profile's flag, when it is asked to.
#pragma once

#include "themes/seasons/SeasonalUnit.h"

class AnimationPlayer;

class HalloweenEventUnit : public SeasonalUnit {
 public:
  std::vector<Sprite> sprArrayHalloween;

  /// For builders.
  void CollectImages() { CollectImagesFor(sprArrayHalloween); }
  void Refresh() override;
};

class HalloweenAnimBackground : public HalloweenEventUnit {
 public:
  Ref<AnimationPlayer> anim;
  std::string anim_ON, anim_OFF;

  void Refresh() override {}
};

struct HalloweenManager {};
