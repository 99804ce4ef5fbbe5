// One particle effect for each grade, of which only the latest catch's is seen.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/play/ScoreType.h"

class ParticleSystem;

struct ScoreEffectData {
  ScoreType scoreType{};
  Ref<ParticleSystem> particle;
};

class CharacterScoreEffect : public Component {
 public:
  std::vector<ScoreEffectData> scoreEffectDatas;

  void PlayScoreEffect(ScoreType grade);
};
