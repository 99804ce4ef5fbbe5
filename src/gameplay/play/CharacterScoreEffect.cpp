/*
 * Clears each listed effect and plays those of the caught grade, so a repeated grade starts
 * afresh.
 */
#include "gameplay/play/CharacterScoreEffect.h"

#include "engine/render/ParticleSystem.h"

void CharacterScoreEffect::PlayScoreEffect(ScoreType grade) {
  for (const ScoreEffectData& effect : scoreEffectDatas) {
    effect.particle->StopAndClear();
    if (effect.scoreType == grade) effect.particle->Play();
  }
}

REGISTER_COMPONENT(CharacterScoreEffect);
