/*
 * Sets up the particles in the air and enters their colours in the scheme. The builders return the
 * system, so a stage can pass it on to one of the tinting functions or give it to a controller.
 */
#include "scenes/stages/Props.h"

namespace stage {

ParticleSystem& Dust(StageSet& set, int count) {
  auto& dust = set.Particles(set.InWorld({0, 10, 42}, "Dust"), count, 5);
  dust.boxSize = {24, 20, 20};
  dust.direction = {0, 0.05f, -1};
  dust.speed = {3, 4.5f};
  dust.size = {0.1f, 0.26f};
  return dust;
}

ParticleSystem& Streaks(StageSet& set, Vec2 center, Vec2 size, int count) {
  auto& streaks = set.Particles(set.InWorld(Vec3(center, 64), "Streaks"), count, 3);
  streaks.boxSize = Vec3(size, 8);
  streaks.direction = {0, 0, -1};
  streaks.speed = {14, 17};
  streaks.facing = ParticleSystem::Facing::Velocity;
  streaks.size = {0.1f, 0.2f};
  streaks.stretch = 36;
  return streaks;
}

ParticleSystem& Fall(StageSet& set, int count, float speed, float size, std::string_view art) {
  constexpr float kLifetime = 5;
  // The start is shifted by half of what a particle travels in its life, so that it is near height
  // 7 at mid-life: speed 2 starts at 12, speed -0.6 at 5.5.
  auto& fall = set.Particles(set.InWorld({0, 7 + speed * kLifetime / 2, 30}, "Fall"), count, kLifetime);
  fall.boxSize = {22, 26, 20};
  fall.direction = {0.25f, speed > 0 ? -1 : 1, -0.7f};
  fall.spread = 14;
  fall.speed = {std::abs(speed), 1.5f * std::abs(speed)};
  fall.size = {size * 0.6f, size};
  if (!art.empty()) fall.sprite = Art(art);
  return fall;
}

void Tint(StageSet& set, ParticleSystem& system, Duo color) {
  system.startColor = color.first;
  set.scheme.list_ColorChangeUnit_ParticleSystemRenderer_SingleColor.push_back(
      {{color.first, color.second, {system}}});
}

void TintBetween(StageSet& set, ParticleSystem& system, Duo one, Duo other) {
  system.startColor = {one.first, other.first};
  // The scheme wants the colours grouped by state, both first ones and then both second ones,
  // while the duos group them by end of the gradient.
  set.scheme.list_ColorChangeUnit_ParticleSystemRenderer_MinMaxGradient.push_back(
      {one.first, other.first, one.second, other.second, {system}});
}

void TintLiving(StageSet& set, ParticleSystem& system, Duo color) {
  system.SharedMaterial()->SetColor(Material::kTintColor, color.first);
  set.scheme.list_ColorChangeUnit_ParticleSystemRenderer_Material.push_back(
      {{color.first, color.second, {system}}});
}

}  // namespace stage
