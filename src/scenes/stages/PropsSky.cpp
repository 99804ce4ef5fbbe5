/*
 * Builds what hangs above the horizon: stars, an orb, clouds, fireworks, beams and flat
 * silhouettes, plus the endless sway, drift and spin that bring props to life. Each builder places
 * objects through the StageSet, which numbers drawables as they are added, so the order of calls
 * decides what covers what. Fireworks and SkyLights add nothing when `hasShow` is false. The
 * motion helpers start from the object's present state and run on without further calls.
 */
#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "scenes/stages/Props.h"
#include "themes/effects/PoolVFX.h"
#include "themes/effects/SmallEffects.h"
#include "themes/effects/Spinners.h"

namespace stage {
namespace {

constexpr const char* kFirework = "Firework";

void BuildFirework(SceneObject& object, Color color, int order) {
  auto& sparks = object.Add<ParticleSystem>();
  sparks.layer = kLayer;
  sparks.sortingOrder = order;
  sparks.SetSharedMaterial(GlowMaterial());
  // Pooled copies must stay dark until the switch handler calls Play, which then gives a single
  // burst of 80 sparks.
  sparks.looping = sparks.playOnEnable = false;
  sparks.bursts = {{0, 80}};
  sparks.shape = ParticleSystem::Shape::Sphere;
  sparks.facing = ParticleSystem::Facing::Velocity;
  sparks.stretch = 3;
  sparks.size = 0.17f;
  sparks.speed = {3, 3.3f};
  sparks.drag = 2;
  sparks.gravity = {0, -0.7f, 0};
  sparks.lifetime = {1.4f, 2.2f};
  sparks.startColor = {color, colors::kWhite};
  sparks.alphaOverLife = {{0, 1}, {0.5f, 0.8f}, {1, 0}};
}

template <class Group>
void TopBeam(StageSet& set, float side, Duo color) {
  SceneObject& lamp = set.Light<Group>(set.OnBackdrop({side * 5.4f, 11.6f}, "Top beam"));
  set.Shine(lamp, Sketch().Beam(15, 4), color);
  // A beam is drawn pointing up, so angles near 180 turn it downward. The right lamp swings from
  // 174 to 156 degrees in 3.5 s and the left from 186 to 204 in 2.7 s, so the pair drifts out of
  // step.
  Sway(lamp, 180 - side * 6, 180 - side * 24, 3.1f + side * 0.4f);
}

template <class Group>
void BottomBeam(StageSet& set, float side, Duo color) {
  SceneObject& lamp = set.Light<Group>(set.InWorld({side, 0, 130}, "Bottom beam"));
  lamp.Add<LightBottomPositionByResolutionRatio>();
  set.Shine(lamp, Sketch().Beam(95, 15, -7).Beam(80, 11, 9), color);
  Sway(lamp, side * -6, side * 16, 4.3f + side * 0.5f);
}

}  // namespace

void Sway(SceneObject& object, float fromDegrees, float toDegrees, float seconds) {
  object.SetLocalAngles({0, 0, fromDegrees});
  Animate(object)
      .RotateLocalTo({0, 0, toDegrees}, seconds, Ease::InOutSine)
      .Loop(Tween::kForever, LoopMode::Yoyo);
}

void Wander(SceneObject& object, Vec2 way, float seconds) {
  // The goal is relative to where the object is now, so place it before calling this.
  Animate(object)
      .MoveLocalTo(object.LocalPosition() + Vec3(way, 0), seconds, Ease::InOutSine)
      .Loop(Tween::kForever, LoopMode::Yoyo);
}

void Spin(SceneObject& object, float degreesPerFrame) {
  auto& spinner = object.Add<RotateObject>();
  spinner.y = 0;
  spinner.z = degreesPerFrame;
}

void NightSky(StageSet& set, int stars) {
  auto& field = set.Particles(set.OnBackdrop({0, 7}, "Stars"), stars, 5);
  field.boxSize = {15, 9, 0};
  field.speed = 0;
  field.size = {0.05f, 0.13f};
  field.startColor = {colors::kWhite.WithAlpha(0.3f), colors::kWhite.WithAlpha(0.9f)};
  // Painted after the stars, so the haze veils those near the horizon; halfway up, at y = 5, a
  // quarter of its strength is left.
  set.Paint(set.OnBackdrop(), Sketch().Haze(0, 10), set.palette.haze);
}

SceneObject& Orb(StageSet& set, std::string_view art, Vec2 center, float height, Duo color) {
  SceneObject& orb = set.OnBackdrop(center, "Orb");
  set.Shine(orb, Sketch().Glow(Vec2(0), Vec2(height * 1.15f)), color.Faded(0.55f));
  // Stand puts the pivot at the foot; moving it to the middle centres the art on the glow, which
  // is drawn around the object's origin.
  set.Stand(orb, Art(art), height, color).sprite.pivot = Vec2(0.5f);
  return orb;
}

void Cloud(StageSet& set, Vec2 position, float height, Duo color) {
  SceneObject& cloud = set.OnBackdrop(position, "Cloud");
  set.Stand(cloud, Art("cloud"), height, color);
  // Drifts towards the middle of the screen, and to the right from x = 0. Higher clouds are
  // slower: at y = 6 one crossing takes 17 s.
  Wander(cloud, {position.x > 0 ? -1.2f : 1.2f, 0}, 11 + position.y);
}

void Fireworks(StageSet& set) {
  if (!set.hasShow) return;
  SceneObject& sky = set.OnBackdrop(Vec2(0), "Fireworks");
  auto& effects = sky.Add<PoolVFX>();
  // Colour and order are captured by value because the pool keeps this function. Taking the order
  // now fixes the depth of the bursts at this point of the stage, whenever they are built.
  const auto build = [color = set.palette.light.first, order = set.NextOrder()](SceneObject& object) {
    BuildFirework(object, color, order);
  };
  effects.pools.push_back({.templateObject = {kFirework, build}, .quantity = 4});
  // Captures the component and not `set`, which is a local of the stage builder and is gone by the
  // time the colours switch.
  set.scheme.onSwitched.Connect(effects, [&effects] {
    for (const float side : kSides) {
      SceneObject& firework = *effects.GetObject(kFirework);
      firework.SetLocalPosition({side * Random::Float(3, 4.5f), Random::Float(6, 9), 0});
      firework.Get<ParticleSystem>()->Play();
    }
  });
}

void SkyLights(StageSet& set, float strength) {
  if (!set.hasShow) return;
  // `strength` scales the four beams but not the horizon glow: 1.3 gives alphas of 0.468 at the
  // top and 0.546 at the bottom.
  const Duo top = set.palette.light.Faded(0.36f * strength),
            bottom = set.palette.accent.Faded(0.42f * strength);
  set.Shine(set.Light<FogColor>(set.OnBackdrop(Vec2(0), "Horizon glow")), Sketch().Glow({0, 0.3f}, {8, 3.6f}),
            set.palette.light.Faded(0.25f));
  TopBeam<TopLeftLed>(set, -1, top);
  TopBeam<TopRightLed>(set, 1, top);
  BottomBeam<BottomLeftLight>(set, -1, bottom);
  BottomBeam<BottomRightLight>(set, 1, bottom);
}

SpriteRenderer& Silhouette(StageSet& set, std::string_view art, float height, Duo color, float x) {
  constexpr float kSunk = -0.05f;
  return set.Stand(set.OnBackdrop({x, kSunk}, std::string(art)), Art(art), height, color);
}

}  // namespace stage
