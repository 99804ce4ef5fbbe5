// The stages of four festivals: Halloween, lanterns, cherry blossom and Christmas.

#include "framework/utils/DisableOnDevice.h"
#include "scenes/stages/ControllerRigs.h"
#include "scenes/stages/Props.h"
#include "scenes/stages/Stages.h"
#include "themes/colors/ColorControllerThemes5To8.h"
#include "themes/effects/Parade.h"
#include "themes/effects/RandomFlirt.h"
#include "themes/effects/SmallEffects.h"

namespace stage {
namespace {

void Bat(StageSet& set, Vec2 position, float size) {
  SceneObject& bat = set.OnBackdrop(position, "Bat");
  bat.SetLocalScale(size);
  // In the floor's colours, which are close to black, the bat shows as a silhouette against the
  // sky.
  set.Stand(bat, Art("bat"), 0.4f, set.palette.floor).sprite.pivot = Vec2(0.5f);
  const auto wing = [&](float side) -> SceneObject& {
    SceneObject& object = bat.AddChild("Wing");
    // A side of -1 mirrors the picture and the angle takes the same sign, so one texture gives two
    // wings that tilt by -28 and 28 degrees.
    object.SetLocalScale({side, 1, 1});
    object.SetLocalAngles({0, 0, side * 28});
    set.Stand(object, Art("bat_wing"), 0.45f, set.palette.floor).sprite.pivot = {0, 0.35f};
    return object;
  };
  auto& flutter = bat.Add<RandomFlirt>();
  flutter.left = wing(-1);
  flutter.right = wing(1);
  // Moves the body, and the wings follow as its children. A bigger bat roams wider: a size of 0.9
  // gives a reach of 0.81 across, 0.55 gives about 0.5.
  Wander(bat, {0.9f * size, 0.5f}, 2 + size);
}

/// Tatters of mist that drift along the horizon.
void DriftingMist(StageSet& set, float y, Duo color) {
  SceneObject& object = set.OnBackdrop({0, y}, "Mist");
  // The mesh draws with this ink's material and the scroller below holds the same one, so shifting
  // the texture there moves the mist on screen.
  const Ink ink = set.NewInk(color, Blend::Alpha);
  ink.material->texture = Art("mist");
  set.Draw(object, Mesh::Quad({16, 1.6f}), ink);
  auto& scrolling = object.Add<ScrollingMaterial>();
  scrolling.material = ink.material;
  scrolling.scrollSpeedX = 0.015f;
  scrolling.SetSpeed(1);
}

/// Returns the rays behind it.
MeshRenderer& Moon(StageSet& set, Vec2 center, float height, Duo color) {
  Sketch rays;
  for (const float degrees : {150, 172, 198, 220}) rays.Beam(7, 1.6f, degrees);
  // Drawn before the orb, so that the moon covers the point where the beams meet. The caller gets
  // this renderer in order to pass it to a colour controller.
  MeshRenderer& renderer = set.Draw(set.OnBackdrop(center, "Rays"), rays.ToMesh(), GlowMaterial());
  renderer.color.a = 0.09f;
  Orb(set, "moon", center, height, color);
  return renderer;
}

/// One of the two sets of curtains that the scheme shows by turns.
SceneObject& Aurora(StageSet& set, Color lower, Color upper, float phase) {
  SceneObject& aurora = set.OnBackdrop({0, 5.4f}, "Aurora");
  // The pair holds the same colour twice, so a curtain does not change with the scheme; the scheme
  // swaps whole auroras instead.
  set.Shine(aurora, Sketch().Curtain(3.6f, phase), Duo(lower, lower).Faded(0.6f));
  SceneObject& above = aurora.AddChild("Upper curtain");
  above.SetLocalPosition({0, 2.2f, 0});
  // The shift of 2 in phase keeps the folds of the two curtains from lying exactly above each
  // other.
  set.Shine(above, Sketch().Curtain(3, phase + 2), Duo(upper, upper).Faded(0.4f));
  Wander(aurora, {1.2f, 0.3f}, 7);
  // As a child, the upper curtain already moves with the lower one; this adds a drift of its own
  // that starts out the other way.
  Wander(above, {-2, 0}, 9);
  return aurora;
}

}  // namespace

// Works from far to near: sky, moon, clouds, silhouettes, floor, walkway and avenue. The order
// counts, because later props lie over earlier ones in the backdrop and RigMistyWalk needs the
// floor first. As in the other stages here, Finish comes last.
void BuildHauntedLane(SceneObject& root, bool hasShow) {
  // Each entry is a pair, one colour for each state of the scheme. Dimming, fading or mixing an
  // entry gives a pair again, so the props made from it can follow a switch too.
  constexpr Palette kPalette{.sky = {0x120828, 0x04161E},
                             .haze = {0x5C2C84, 0x1C6650},
                             .floor = {0x0B0518, 0x030D12},
                             .light = {0xFF9A3C, 0xA8F060},
                             .accent = {0xB070FF, 0xFF9A3C}};
  StageSet set(root, kPalette, hasShow);
  auto& controller = root.Add<ColorControllerTheme8>();

  NightSky(set);
  controller.rayConesMeshRenderers = {Moon(set, {3.4f, 6.6f}, 3.6f, {0x9C86B0, 0x6C9880})};
  // The moon is 3.6 high around y = 6.6, so its lower edge lies near 4.8. This cloud at 4.9 comes
  // later and drifts across that edge.
  Cloud(set, {4, 4.9f}, 1.1f, kPalette.haze.Dimmed(0.8f));
  Cloud(set, {-3.8f, 7.6f}, 1.3f, kPalette.haze.Faded(0.6f));
  Bat(set, {2.2f, 6.8f}, 0.9f);
  Bat(set, {3.9f, 7.4f}, 0.55f);
  Bat(set, {-4.4f, 4.6f}, 0.7f);
  SkyLights(set, 0.7f);
  Silhouette(set, "woods", 2.6f, kPalette.haze.Dimmed(0.65f));
  Silhouette(set, "manor", 5.6f, kWhite, -2.9f);
  Floor(set);
  DriftingMist(set, 0.1f, kPalette.haze.Mixed(kWhite, 0.2f).Faded(0.5f));
  Walkway(set, 0.15f);
  RigMistyWalk(set, controller);

  // A second plane of fog besides the one from RigMistyWalk, with its own pair of colours in the
  // controller.
  controller.fog_1_MeshRendererArr = {FogPlane(set, -9, 3, 0.4f)};
  kPalette.haze.Into(controller.fogPlaneColor_1, controller.n_fogPlaneColor_1);
  Wander(set.Spot(set.OnBackdrop({-4, -5.6f}, "Quad fog 2 a"), {5, 1.6f}, 0.14f).Object(), {2, 0}, 6);
  Wander(set.Spot(set.OnBackdrop({4, -6.6f}, "Quad fog 2 b"), {5, 1.6f}, 0.14f).Object(), {-2, 0}, 7);
  // The two pools above are not assigned to a field here, so they must exist before this call,
  // which has to find them by itself. Their drifts of 2 and -2 run against each other.
  controller.CollectFogSprites();
  kPalette.accent.Into(controller.fogPlaneColor_2_a, controller.n_fogPlaneColor_2_a);
  kPalette.light.Into(controller.fogPlaneColor_2_b, controller.n_fogPlaneColor_2_b);
  Avenue(set, {{"dead_tree", 9.5f, 11, kPalette.floor, 3}, {"pumpkin", 4.7f, 1.3f, kWhite.Dimmed(0.8f), 6}});
  set.Finish();
}

void BuildLanternRiver(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x1A0822, 0x05182C},
                             .haze = {0x8A2E38, 0x1C6470},
                             .floor = {0x140616, 0x04101E},
                             .light = {0xFFB450, 0xFFD27A},
                             .accent = {0xFF5C50, 0x50E0C0}};
  StageSet set(root, kPalette, hasShow);
  // The haunted lane's extra fog is not needed here, so the plainer controller does, and
  // RigMistyWalk fills it except for the moon's rays.
  auto& controller = root.Add<ColorControllerTheme7>();

  NightSky(set);
  controller.rayConesMeshRenderers = {Moon(set, {-3.6f, 6.8f}, 2.6f, {0xB87868, 0x80A4A4})};
  Cloud(set, {-4, 5.3f}, 0.9f, kPalette.haze.Faded(0.8f));
  Cloud(set, {3.8f, 8}, 1.2f, kPalette.haze.Faded(0.5f));
  Fireworks(set);
  SkyLights(set, 0.7f);
  // Mixing in some of the sky makes the far hills recede, while the pagoda in front keeps nearly
  // its own colours.
  Silhouette(set, "karst", 6.2f, kPalette.haze.Mixed(kPalette.sky, 0.3f));
  Silhouette(set, "pagoda", 4.6f, kWhite.Dimmed(0.85f), 2.9f);
  ParticleSystem& skyLanterns = set.Particles(set.OnBackdrop({0, 4.5f}, "Sky lanterns"), 22, 12);
  skyLanterns.sprite = Art("sky_lantern");
  // The box has no depth, so the lanterns start in the plane of the backdrop. They rise slowly
  // with a slight lean, 0.2 across for each 1 up.
  skyLanterns.boxSize = {13, 7, 0};
  skyLanterns.direction = {0.2f, 1, 0};
  skyLanterns.speed = {0.2f, 0.4f};
  skyLanterns.size = {0.1f, 0.26f};
  skyLanterns.color.a = 0.6f;
  Floor(set);
  DriftingMist(set, 0.3f, kPalette.haze.Mixed(kWhite, 0.15f).Faded(0.5f));
  Walkway(set);
  RigMistyWalk(set, controller);
  Avenue(set, {{"lantern_post", 5.8f, 8, kWhite.Dimmed(0.85f), 4}});
  set.Finish();
}

void BuildBlossomPath(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x141240, 0x220C34},
                             .haze = {0x7C4484, 0x94484C},
                             .floor = {0x100C2C, 0x180A22},
                             .light = {0xFF9CC8, 0xFFC08A},
                             .accent = {0x8CA8FF, 0xFF7CB0}};
  // This stage has no colour controller: its props get their pairs of colours directly when they
  // are made.
  StageSet set(root, kPalette, hasShow);

  NightSky(set);
  Orb(set, "moon", {3.2f, 7}, 3, {0xA47CA4, 0xC05858});
  Cloud(set, {3.9f, 5.6f}, 0.9f, kPalette.haze.Faded(0.8f));
  Cloud(set, {-3.8f, 7.2f}, 1.2f, kPalette.haze.Faded(0.6f));
  SkyLights(set, 0.8f);
  Silhouette(set, "volcano", 5.2f, {0x7468A8, 0x945C80});
  // Stretched by 1.2 in width alone, so the woods keep their height of 2.2.
  Silhouette(set, "woods", 2.2f, kPalette.haze.Dimmed(0.55f)).Object().SetLocalScale({1.2f, 1, 1});
  Floor(set);
  Walkway(set);
  Avenue(set, {{"cherry", 9, 9.5f, {0x9880B0, 0xB08088}, 4}});
  // Loaded once before the builder below, so that both gates use the same sprite.
  const Sprite gate = Art("gate");
  Parade& gates =
      Procession(set, 2, [&](SceneObject& item, int) { set.Stand(item, gate, 12, kWhite.Dimmed(0.55f)); });
  // These bounds belong to the whole parade, not to a single gate, so they are set once on what
  // Procession returns.
  gates.nearEnd = 14;
  gates.farEnd = 70;
  gates.nearFade = 0.14f;
  gates.farFade = 0.6f;
  ParticleSystem& petals = Fall(set, 60, 1.6f, 0.3f, "petal");
  // Any starting angle and a spin in either direction keep the petals from turning in step.
  petals.angle = {0, 360};
  petals.spin = {-120, 120};
  TintLiving(set, petals, kPalette.light.Faded(0.55f));
  set.Finish();
}

void BuildWinterVillage(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x040E2C, 0x100A32},
                             .haze = {0x245088, 0x4C4090},
                             .floor = {0x16305C, 0x262458},
                             .light = {0x9CDCFF, 0xFFB8D8},
                             .accent = {0xFFD070, 0x8CF0C0}};
  StageSet set(root, kPalette, hasShow);

  NightSky(set, 100);
  // The two arrays hold the auroras that take turns. Their phases, 0 and 2.5, give them different
  // folds, so a switch changes the shape as well as the colour.
  set.scheme.ColorBlueArr = {Aurora(set, Color::Hex(0x30E8A8), Color::Hex(0x4C8CFF), 0)};
  // Hidden until the palette is exchanged, and dropped again on a weak phone.
  set.scheme.ColorRedArr = {Aurora(set, Color::Hex(0xFF5C9C), Color::Hex(0x9C6CFF), 2.5f)};
  // Index 0 is valid because the line above has just given the array its one element.
  set.scheme.ColorRedArr[0]->Add<LowDeviceWillDisableThis>();
  SkyLights(set, 0.6f);
  Silhouette(set, "peaks", 4.2f, {0x486CA8, 0x685CA8});
  // Stretched in width alone, by 1.4 against the 1.2 on the blossom path, while the height stays
  // 1.9.
  Silhouette(set, "woods", 1.9f, kPalette.haze.Dimmed(0.6f)).Object().SetLocalScale({1.4f, 1, 1});
  Silhouette(set, "village", 1.7f, kWhite.Dimmed(0.8f));
  Floor(set);
  Walkway(set, 0.15f);
  Avenue(set,
         {{"fir", 8, 8.5f, {0xB0C0D8, 0xC0B0D8}, 4}, {"candy_cane", 4.6f, 1.9f, kWhite.Dimmed(0.7f), 6}});
  // Names no picture, so Fall uses its default, and sets neither angle nor spin as the petals do.
  // White for both states keeps the snow the same colour after a switch.
  TintLiving(set, Fall(set, 150, 1.8f, 0.26f), kWhite.Faded(0.7f));
  set.Finish();
}

}  // namespace stage
