// The two stages that never have a light show: a lagoon at sunset, and five ranges of hills.

#include <fmt/format.h>

#include "scenes/stages/Props.h"
#include "scenes/stages/Stages.h"
#include "themes/colors/ColorEnviroment.h"
#include "themes/effects/Parade.h"
#include "themes/effects/ShowOffManager.h"
#include "themes/effects/SmallEffects.h"

namespace stage {
namespace {

/// One of five things on the horizon, a different one from song to song.
void PassingSight(StageSet& set) {
  struct Sight {
    std::string_view art;
    Vec2 position;
    float height;
  };
  // Position and height are in backdrop units. The boats sit slightly below the horizon line at y
  // 0, so that they seem to lie in the water.
  constexpr Sight kSights[] = {{"boat", {-2.9f, -0.3f}, 1.3f},
                               {"boat", {2.4f, -0.3f}, 1.1f},
                               {"balloon", {-4, 6}, 1.7f},
                               {"balloon", {3.6f, 7}, 1.3f},
                               {"bird", {3, 6}, 0.4f}};
  // All five sights are built and set moving; the component holds the list from which one is
  // shown.
  auto& pick = set.root.Add<RandomTurnOn>();
  for (const Sight& sight : kSights) {
    SceneObject& object = set.OnBackdrop(sight.position, "Sight");
    set.Stand(object, Art(sight.art), sight.height, set.palette.light.Dimmed(0.6f));
    Wander(object, {0.8f, 0}, 12);
    pick.array.emplace_back(object);
  }
}

void Ripples(StageSet& set) {
  const Ink ink = set.NewInk(set.palette.light.Faded(0.3f));
  Parade& waves = Procession(set, 14, [&](SceneObject& item, int index) {
    Sketch crests;
    for (int i = -3; i <= 3; ++i) {
      // The crests stand 4.2 apart and a sine shifts each by up to 1.9, with a new phase for every
      // row. In row 0 crest 0 stays at 0 and crest 1 moves from 4.2 to about 5.8. Neighbours
      // differ by one radian, so their middles never come closer than about 2.4.
      const float x = 4.2f * float(i) + 1.9f * std::sin(2.4f * float(index) + float(i));
      crests.Streak({{x - 1.7f, 0}, {x - 0.7f, 0.06f}, {x, 0.08f}, {x + 0.7f, 0.06f}, {x + 1.7f, 0}}, 0.14f);
    }
    set.Draw(item, crests.ToMesh(), ink);
  });
  waves.farEnd = 70;
}

/// The light on the water and in the air, which changes by the clock of play.
void RigColorCycle(StageSet& set) {
  auto& cycle = set.root.Add<ColorEnviroment>();
  // Must be set before the shallows are made, because their emission starts from colorBlue.
  cycle.colorBlue = Color::Hex(0x58E0E8);
  cycle.colorRed = Color::Hex(0xFF9060);
  MeshRenderer& glitter =
      set.Draw(set.OnBackdrop(), Sketch().Beam(8, 8, 180).ToMesh(), GlowMaterial(Material::kColor));
  // The alpha sits on the renderer, apart from the material's colour.
  glitter.color.a = 0.2f;
  cycle.ActionZone = glitter.Object();
  // Black apart from its alpha, so the emission alone colours the water.
  const auto shallows = Material::Create(
      {.blend = Blend::Additive, .fog = false},
      {{Material::kColor, colors::kBlack.WithAlpha(0.22f)}, {Material::kEmission, cycle.colorBlue}});
  cycle.floorLight = set.Draw(set.OnBackdrop(), Sketch().Haze(-9, -5).ToMesh(), shallows).Object();
  // A box with no height keeps these streaks flat, at the level of the water.
  cycle.leftPS = Streaks(set, {-5, 0}, {4, 0}, 4);
  cycle.rightPS = Streaks(set, {5, 0}, {4, 0}, 4);
  cycle.leftPS->color.a = cycle.rightPS->color.a = 0.3f;
  // The negative speeds here and for climax make the specks rise.
  cycle.SaberEdgesParticle = Fall(set, 14, -0.8f, 0.16f);
  cycle.SaberTunel = Dust(set, 12);
  cycle.climax = Fall(set, 8, -0.5f, 1.1f);
}

/// Four groups of stars that twinkle by turns.
void Twinkles(StageSet& set) {
  auto& cycle = set.root.Add<ShowOffManager>();
  const auto star = Sketch().Glow(Vec2(0), {0.3f, 0.04f}).Glow(Vec2(0), {0.04f, 0.3f}).ToMesh();
  const Ink ink = set.NewInk(kWhite.Faded(0.8f));
  for (int group = 0; group < ShowOffManager::kGroupCount; ++group) {
    // The tag ties a group to its stars: the manager keeps the string and both stars below carry a
    // copy. The reference is used only until the next group is added, as a growing list may move
    // its strings.
    const std::string& tag = cycle.OnScreenObjects.emplace_back(fmt::format("Twinkle{}", group));
    for (const float side : kSides) {
      SceneObject& object =
          set.OnBackdrop({side * (2 + float(group)), 8.6f + side * std::sin(2.0f * float(group))});
      object.tag = tag;
      set.Draw(object, star, ink);
    }
  }
}

}  // namespace

void BuildLagoon(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x14285C, 0x28164E},
                             .haze = {0x94466A, 0x843C80},
                             .floor = {0x083450, 0x141E50},
                             .light = {0xFFB078, 0xFF9CC0},
                             .accent = {0x58E0E8, 0x8CA8FF}};
  StageSet set(root, kPalette, hasShow);

  NightSky(set, 30);
  Orb(set, "sun", {0, 1.5f}, 4.4f, Duo(0xF08060, 0xF07C98).Faded(0.48f));
  // The higher a cloud, the fainter it is, so the haze thins out towards the top of the sky.
  Cloud(set, {-3.6f, 4}, 1.1f, kPalette.haze.Faded(0.7f));
  Cloud(set, {3.9f, 5.6f}, 1.4f, kPalette.haze.Faded(0.55f));
  Cloud(set, {-2.8f, 8}, 0.9f, kPalette.haze.Faded(0.35f));
  Silhouette(set, "volcano", 2, kPalette.haze.Mixed(kPalette.sky, 0.5f), -4.4f);
  Silhouette(set, "volcano", 1.2f, kPalette.haze.Mixed(kPalette.sky, 0.4f), 4.2f);
  Floor(set);
  PassingSight(set);
  Ripples(set);
  RigColorCycle(set);
  Avenue(set, {{"palm", 8.4f, 12, kPalette.floor.Dimmed(0.2f), 3}});
  set.Finish();
}

void BuildFiveHills(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x0A1C40, 0x1E1240},
                             .haze = {0x3C8088, 0x98587C},
                             .floor = {0x061C26, 0x160E28},
                             .light = {0xC8F090, 0xFFD090},
                             .accent = {0x78D8E8, 0xFF9CC0}};
  constexpr int kRanges = 5;
  StageSet set(root, kPalette, hasShow);

  NightSky(set, 90);
  Twinkles(set);
  Orb(set, "moon", {-3.4f, 7.4f}, 2.2f, {0x98B4B8, 0xC0A098});
  for (int i = 0; i < kRanges; ++i) {
    // Runs from 0 for the farthest range to 1 for the nearest, in steps of 0.25. With a single
    // range this would divide 0 by 0.
    const float nearness = float(i) / (kRanges - 1);
    SceneObject& range = set.OnBackdrop({i % 2 ? 0.8f : -0.8f, Lerp(2.6f, -0.05f, nearness)}, "Range");
    // A negative scale mirrors every second range, so that the same picture does not repeat its
    // outline in the next one.
    range.SetLocalScale({i % 2 ? -1.3f : 1.3f, 1, 1});
    const Duo color = kPalette.haze.Mixed(kPalette.sky, 0.3f).Mixed(kPalette.floor, 0.7f * nearness);
    // Fills the ground under the picture in the same colour. Each range stands about 0.66 lower
    // than the one behind it, and the fill reaches 0.7 down, so no gap shows between them.
    set.Paint(range, Sketch().Solid(0.05f, -0.7f), color);
    set.Stand(range, Art(i < 2 ? "hills" : "woods"), 2.6f, color);
    // The farthest range stands still and the nearest moves by 0.5, which gives the hills depth.
    Wander(range, {0.5f * nearness, 0}, 9);
  }
  Floor(set);
  Walkway(set, 0.15f);
  Avenue(set, {{"pine", 7.5f, 9, kPalette.floor.Mixed(kPalette.haze, 0.15f), 5}});
  TintLiving(set, Fall(set, 40, -0.6f, 0.22f), kPalette.light.Faded(0.8f));
  set.Finish();
}

}  // namespace stage
