// The avenue at night, and the concert arena.

#include <fmt/format.h>

#include "scenes/stages/ControllerRigs.h"
#include "scenes/stages/Props.h"
#include "scenes/stages/Stages.h"
#include "themes/colors/ColorControllerThemes5To8.h"
#include "themes/effects/RayAnim.h"
#include "themes/effects/ScoreEffect.h"

namespace stage {
namespace {

/// A neon sign for a number of up to two digits.
void NumberSign(StageSet& set, Vec2 position) {
  // The ring, the large light and the two digit lights all hang from this object, so they move as
  // one.
  SceneObject& sign = set.OnBackdrop(position, "Sign");
  set.Shine(sign, Sketch().Loop(Polygon(24, 0.6f), 0.07f), set.palette.accent.Faded(0.6f));
  auto& effect = sign.Add<ScoreEffect>();
  // The index is the digit's value, so the sprites have to be stored from 0 to 9.
  for (int digit = 0; digit < 10; ++digit) effect.digitSprites[digit] = Art(fmt::format("digit_{}", digit));

  const auto stillLight = [&](SceneObject& on, float size) -> ParticleSystem& {
    // One particle a second, each living 2 s, leaves two overlapping: when one starts to fade at
    // 1.5 s the other is 0.5 s old and almost at full alpha, so the light looks steady. The point
    // shape and zero speed below keep both on one spot.
    auto& system = set.Particles(on, 2, 2);
    system.shape = ParticleSystem::Shape::Point;
    system.speed = 0;
    system.size = size;
    TintLiving(set, system, set.palette.accent.Faded(0.5f));
    return system;
  };
  effect.mainParticle = stillLight(sign, 1.6f);
  effect.mainParticle->color.a = 0.3f;
  for (const float x : {0.0f, 0.36f}) {
    SceneObject& place = sign.AddChild("Digit");
    place.SetLocalPosition({x, 0, 0});
    // Both places start inactive, so no digit shows until one is switched on.
    place.SetActive(false);
    effect.digitParticles.emplace_back(stillLight(place, 0.32f));
  }
}

}  // namespace

void BuildCity(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x110B38, 0x061838},
                             .haze = {0x822A74, 0x17618C},
                             .floor = {0x0C0824, 0x050F24},
                             .light = {0xFF7AB0, 0x5CD8FF},
                             .accent = {0x58C8FF, 0xFFB866}};
  StageSet set(root, kPalette, hasShow);
  auto& controller = root.Add<ColorControllerTheme5>();

  // From here on the order of calls is the order of drawing, from the sky forward to the props
  // along the avenue.
  NightSky(set);
  Orb(set, "sun", {0, 3.4f}, 5.4f, Duo(0xE0508A, 0x7A78E0).Faded(0.42f));
  Fireworks(set);
  SkyLights(set);
  RigCones(set, controller);
  // Seven parts haze to three parts sky sets the far skyline back: red in the first look goes from
  // 130 to about 96.
  Silhouette(set, "skyline_far", 6.4f, kPalette.haze.Mixed(kPalette.sky, 0.3f));
  Silhouette(set, "skyline_near", 4.6f, {0xF0A0E0, 0x90C0FF});
  NumberSign(set, {4.3f, 4.9f});
  // Added after the skylines, whose feet Silhouette sinks slightly below the horizon.
  Floor(set);
  Walkway(set);
  RigLightWalls(set, controller);
  // Reads the materials through the controller's particle fields, so the rig calls have to come
  // first.
  controller.dotLightRoad = controller.particle_dotline_road_1->SharedMaterial();
  controller.dotLightWall = controller.particle_Light_Wall_1->SharedMaterial();
  // White in both looks, so a switch leaves this colour as it is.
  kWhite.Into(controller.colorDotLineWall, controller.n_colorDotLineWall);
  Avenue(set, {{"lamp", 5, 7.5f, {0xFFC8B0, 0xC0E4FF}, 4}});
  AdBoards(set);
  set.Finish();
}

void BuildRockArena(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x12040C, 0x06061C},
                             .haze = {0x7A1C1C, 0x34288C},
                             .floor = {0x0E0408, 0x060514},
                             .light = {0xFF8A3C, 0x7CA8FF},
                             .accent = {0xFF3C5C, 0xD060FF}};
  StageSet set(root, kPalette, hasShow);
  auto& controller = root.Add<ColorControllerTheme6>();

  NightSky(set, 20);
  SceneObject& emblem = set.OnBackdrop({0, 4.5f}, "Emblem");
  const Points bolt{{0.9f, 2}, {-1.1f, -0.3f}, {-0.1f, -0.3f}, {-0.9f, -2}, {1.1f, 0.4f}, {0.1f, 0.4f}};
  // Bolt, rings and glow gather in one sketch, so the emblem is a single mesh with one material
  // and one place in the order.
  Sketch neon;
  // The remainder joins the last corner back to the first and closes the bolt.
  for (std::size_t i = 0; i < bolt.size(); ++i) neon.Line(bolt[i], bolt[(i + 1) % bolt.size()], 0.13f);
  // The two rings share a radius: the wide one is a soft halo around the thin one, and their light
  // adds up.
  neon.Loop(Polygon(48, 2.7f), 0.1f).Loop(Polygon(48, 2.7f), 0.7f).Glow(Vec2(0), Vec2(2.7f));
  set.Shine(emblem, neon, kPalette.accent.Faded(0.22f));
  SkyLights(set, 1.3f);
  RigCones(set, controller);
  for (const float x : {-3.75f, -2.25f, 2.25f, 3.75f}) {
    SceneObject& lamp = set.OnBackdrop({x, 7.6f}, "Spotlight");
    // Points down and fans outwards: 168.75 degrees at x = 3.75 and 191.25 at x = -3.75. A length
    // of 8 from y = 7.6 ends near the horizon.
    set.Shine(lamp, Sketch().Beam(8, 2.2f, 180 - 3 * x), kPalette.light.Faded(0.24f));
    // The quiet twin keeps its lamps, but they stand still and have no rays.
    if (!hasShow) continue;
    // Mirrored by the sign of x: the lamp at 3.75 swings from -7.5 to 11.25 degrees, the one at
    // -3.75 from 7.5 to -11.25.
    Sway(lamp, -2 * x, 3 * x, 2.4f);
    SceneObject& ray = set.OnBackdrop({x * 1.3f, 1}, "Ray");
    // Two thin beams back to back, brightest where they meet and fading towards both ends.
    set.Shine(ray, Sketch().Beam(11, 0.25f).Beam(11, 0.25f, 180), kPalette.accent.Faded(0.55f));
    ray.Add<RayAnim>();
  }
  // Spans y from 7.4 to 9.1 and is drawn after the lamps, so it covers their origins at 7.6.
  set.Stand(set.OnBackdrop({0, 7.4f}, "Truss"), Art("truss"), 1.7f, kPalette.light.Dimmed(0.7f));
  Silhouette(set, "crowd", 2, kPalette.haze.Dimmed(0.8f));
  Floor(set);

  // Each plane's material goes to the controller, and the lines below give it a colour for either
  // look.
  controller.smokePlane = FogPlane(set, 0, 1.2f, 0).SharedMaterial();
  controller.subSmokePlane = FogPlane(set, -1.4f, 0.8f, 0).SharedMaterial();
  controller.ground = FogPlane(set, -9, 2.5f, 0).SharedMaterial();
  kPalette.haze.Faded(0.3f).Into(controller.smokeColor, controller.n_smokeColor);
  kPalette.haze.Faded(0.2f).Into(controller.subSmokeColor, controller.n_subSmokeColor);
  kPalette.haze.Faded(0.4f).Into(controller.colorGround, controller.n_colorGround);
  Walkway(set);
  RigLightWalls(set, controller);
  controller.mat_particle_DotLine_Road = controller.particle_dotline_road_1->SharedMaterial();
  Avenue(set, {{"speakers", 6.4f, 4.6f, kPalette.light.Mixed(kWhite, 0.4f).Dimmed(0.75f), 5}});
  TintLiving(set, Fall(set, 40, -2.5f, 0.2f), kPalette.light.Faded(0.8f));
  set.Finish();
}

}  // namespace stage
