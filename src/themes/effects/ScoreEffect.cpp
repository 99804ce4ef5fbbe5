/*
 * Spreads a number's decimal digits over the digit systems, switching off those left over, and
 * plays or stops the main system separately.
 */
#include "themes/effects/ScoreEffect.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"

void ScoreEffect::SetNumber(int number) {
  Log::Info("number {}", number);
  // The empty text also keeps a minus sign out of the index below.
  const std::string digits = number > 0 ? std::to_string(number) : "";
  for (std::size_t place = 0; place < digitParticles.size(); ++place) {
    ParticleSystem& system = *digitParticles[place];
    system.Object().SetActive(place < digits.size());
    // Turns the character into an index: 407 picks sprites 4, 0 and 7.
    if (place < digits.size()) system.sprite = digitSprites[digits[place] - '0'];
  }
}

void ScoreEffect::PlayEffect() { mainParticle->Play(); }

void ScoreEffect::StopEffect() {
  if (mainParticle->IsPlaying()) mainParticle->StopAndClear();
}

REGISTER_COMPONENT(ScoreEffect);
