/*
 * Lays the floor and sends bars, lamps, pictures and rings along it towards the viewer. Whatever
 * passes by goes through Procession, which furnishes the items and returns their Parade, so that
 * the caller can still set where they appear and fade. Still parts hang on the backdrop instead,
 * and most colours come from the set's palette.
 */
#include "scenes/stages/Props.h"
#include "themes/effects/Parade.h"
#include "themes/effects/SmallEffects.h"

namespace stage {
namespace {

/// Where the walkway's edges meet the bottom of the screen, and how far they are from its middle in the
/// world.
constexpr float kRailX = 6.2f, kWalkHalfWidth = 3.4f;

Parade& PassingMarks(StageSet& set, const Sketch& mark, int count, Duo color) {
  const auto mesh = mark.ToMesh();
  const Ink ink = set.NewInk(color);
  // The items share one mesh and one ink, so a single colour change reaches them all.
  Parade& parade = Procession(set, count, [&](SceneObject& item, int) { set.Draw(item, mesh, ink); });
  parade.farEnd = 62;
  parade.farFade = 0.8f;
  return parade;
}

}  // namespace

void Floor(StageSet& set) {
  SceneObject& floor = set.OnBackdrop(Vec2(0), "Floor");
  set.Paint(floor, Sketch().Solid(0, -9), set.palette.floor);
  set.Paint(floor, Sketch().Haze(0, -4.5f).Haze(0, 0.7f), set.palette.haze.Faded(0.85f));
}

void Walkway(StageSet& set, float barStrength) {
  const Palette& palette = set.palette;
  SceneObject& walk = set.OnBackdrop(Vec2(0), "Walkway");
  walk.Add<RoadLightControl>();
  set.Shine(walk, Sketch().Beam(12, 22, 180), palette.light.Faded(0.13f));
  set.Shine(walk, Sketch().Rails(kRailX, 0.12f), palette.light.Faded(0.45f));
  const Points bar{{-kWalkHalfWidth, 0}, {-1.5f, 0}, {0, 0}, {1.5f, 0}, {kWalkHalfWidth, 0}};
  PassingMarks(set, Sketch().Streak(bar, 0.12f), 12, palette.light.Faded(barStrength));
  // The strips and lamps below exist only with a show; the rails and bars above are on every
  // walkway.
  if (!set.hasShow) return;

  set.Shine(set.Light<InsideWalk>(set.OnBackdrop(Vec2(0), "Inside walk")),
            Sketch().Rails(kRailX, 1.1f).Rails(kRailX, 0.16f), palette.light.Faded(0.42f));
  Sketch lamps;
  for (const float side : kSides) {
    // The lamps stand 0.7 outside the walkway's edge, at 4.1 on either side.
    const Vec2 place{side * (kWalkHalfWidth + 0.7f), 0};
    lamps.Glow(place, {1.1f, 0.4f}).Glow(place, {0.3f, 0.14f});
  }
  set.Light<OutsideWalk>(PassingMarks(set, lamps, 10, palette.accent.Faded(0.8f)).Object());
}

void FloorGrid(StageSet& set) {
  Sketch lines;
  for (const float x : {2.1f, 11.0f, 17.0f, 26.0f, 42.0f}) lines.Rails(x, 0.09f);
  const Duo color = set.palette.accent.Faded(0.3f);
  set.Shine(set.OnBackdrop(Vec2(0), "Grid"), lines, color);
  PassingMarks(set, Sketch().Line({-28, 0}, {28, 0}, 0.11f), 12, color);
}

MeshRenderer& FogPlane(StageSet& set, float y, float height, float alpha) {
  return set.Draw(
      set.OnBackdrop({0, y}, "Fog plane"), Sketch().Haze(0, height).Haze(0, -height).ToMesh(),
      Material::Create({.fog = false}, {{Material::kColor, set.palette.haze.first.WithAlpha(alpha)}}));
}

Parade& Procession(StageSet& set, int count, const std::function<void(SceneObject&, int)>& build) {
  SceneObject& line = set.InWorld(Vec3(0), "Procession");
  // Each item is furnished before this returns, so callers may capture their locals by reference.
  for (int i = 0; i < count; ++i) build(line.AddChild("Item"), i);
  return line.Add<Parade>();
}

void Avenue(StageSet& set, std::initializer_list<Row> rows) {
  const MaterialPtr misty = Material::Create();
  set.HoldOrder(true);
  for (const Row& row : rows) {
    const Sprite sprite = Art(row.art);
    Parade& parade = Procession(set, 2 * row.pairs, [&](SceneObject& item, int index) {
      // Even items go left and odd ones right, so two successive items make a pair.
      const float side = kSides[index % 2];
      item.SetLocalPosition({side * row.x, 0, 0});
      item.SetLocalScale({-side, 1, 1});
      set.Stand(item, sprite, row.height, row.color).SetSharedMaterial(misty);
    });
    // They end just outside the screen, before they grow large enough to cost much.
    constexpr float kDepthPerWidth = 2.6f;
    const float width = row.height * sprite.Size().x / sprite.Size().y;
    // Based on the picture's inner edge: 4 wide at x 6 gives (6 - 2) * 2.6 = 10.4. An inner edge
    // at 2 would give 5.2 and is held at 9.
    parade.nearEnd = std::max(9.0f, (row.x - width / 2) * kDepthPerWidth);
    parade.nearFade = 0.04f;
  }
  set.HoldOrder(false);
}

Parade& Tunnel(StageSet& set, const Sketch& ring, int count, Duo color, float twistDegrees) {
  const auto mesh = ring.ToMesh();
  const Ink ink = set.NewInk(color);
  Parade& parade = Procession(set, count, [&](SceneObject& item, int index) {
    // Each ring is turned further than the one before it; at the default of 0 they all line up.
    item.SetLocalAngles({0, 0, twistDegrees * float(index)});
    set.Draw(item, mesh, ink);
  });
  parade.Object().SetLocalPosition({0, kEyeHeight, 0});
  parade.nearFade = 0.12f;
  parade.farFade = 0.9f;
  return parade;
}

}  // namespace stage
