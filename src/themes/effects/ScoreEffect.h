// Shows a number with one particle system for each digit.
#pragma once

#include "engine/render/Sprite.h"
#include "themes/stage/StageParts.h"

class ScoreEffect : public Component {
 public:
  /// From the most significant place on.
  Refs<ParticleSystem> digitParticles;
  std::array<Sprite, 10> digitSprites;
  Ref<ParticleSystem> mainParticle;

  /// Zero or less shows nothing; digits without a place are dropped from the end.
  void SetNumber(int number);
  void PlayEffect();
  void StopEffect();
};
