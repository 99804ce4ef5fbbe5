// The stages that are made of light. Each has a colour controller that answers the catches, and gives it only
// thin lines and small glows, because catches can come far more often than a large light may flash.

#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "scenes/stages/Props.h"
#include "scenes/stages/Stages.h"
#include "themes/colors/ColorControllerThemes0To4.h"
#include "themes/colors/NoFogOnCamera.h"
#include "themes/effects/FrameEmit.h"
#include "themes/effects/Parade.h"
#include "themes/effects/Spinners.h"

namespace stage {
namespace {

constexpr const char* kMain = Material::kColor;
constexpr const char* kTint = Material::kTintColor;
// Used by the two stages whose palettes hold the same colour twice, the laser hall and the sword
// field. Their scheme entries change between equal colours, so the change you see there is the
// controller's own blend over this time.
constexpr float kExchangeBlendSeconds = 0.6f;

/// Draws the sketch with a new material, for a controller to colour.
MaterialPtr Neon(StageSet& set, SceneObject& on, const Sketch& sketch, const char* property,
                 float strength = 1) {
  // The strength goes into the alpha of the renderer and not into the material. A controller that
  // later writes the returned material's colour therefore leaves this drawing's strength as it was
  // set here.
  MeshRenderer& renderer = set.Draw(on, sketch.ToMesh(), GlowMaterial(property));
  renderer.color.a = strength;
  return renderer.SharedMaterial();
}

// The 6.2 repeats kRailX, at which Walkway draws its own rails. The two must change together, or
// the rails that a controller colours no longer lie on the walkway's edges.
Sketch RailCore() { return Sketch().Rails(6.2f, 0.14f); }
Sketch RailGlow() { return Sketch().Rails(6.2f, 0.8f); }
// Draws the same outline twice, thin and then five times as wide, so one mesh holds both the line
// and its glow: a width of 0.14 gets a glow of 0.7.
Sketch NeonLoop(const Points& corners, float width) {
  return Sketch().Loop(corners, width).Loop(corners, 5 * width);
}

Sketch Gear(int teeth, float radius, float width) {
  Sketch gear;
  // The toothed rim, a ring at 0.66 of the radius and a hub at 0.2. The six spokes below run
  // between the same two fractions, so a new ring or hub size has to be put into the spokes as
  // well.
  gear.Loop(GearOutline(teeth, radius), width)
      .Loop(Polygon(32, radius * 0.66f), width)
      .Loop(Polygon(16, radius * 0.2f), width);
  for (const Vec2 spoke : Polygon(6, radius)) gear.Line(spoke * 0.2f, spoke * 0.66f, width);
  return gear;
}

/// Returns the materials of its core and its glow.
std::pair<MaterialPtr, MaterialPtr> TurningGear(StageSet& set, Vec2 center, int teeth, float direction) {
  // The radius grows with the number of teeth, which keeps the teeth of all gears about the same
  // size: 14 teeth give 2.8 and 9 give 1.8.
  const float radius = 0.2f * float(teeth);
  SceneObject& gear = set.OnBackdrop(center, "Gear");
  // Dividing by the radius gives gears of every size the same speed at the rim. A radius of 2.8
  // turns about 0.107 degrees a frame and one of 1.8 about 0.167; the sign of the direction sets
  // which way.
  Spin(gear, direction * 0.3f / radius);
  set.Shine(gear, Gear(teeth, radius, 0.09f), set.palette.light.Faded(0.3f));
  // Callers unpack this with std::tie, core first. Both halves have the same type, so swapping
  // them would still compile and would hand the controller the wrong materials. The braces also
  // make the core be drawn before the glow.
  return {Neon(set, gear, Gear(teeth, radius, 0.08f), kMain, 0.25f),
          Neon(set, gear, Gear(teeth, radius, 0.3f), kTint, 0.5f)};
}

void FlyingFrames(StageSet& set, const MaterialPtr& material) {
  // The mesh and the sorting order are made once, here, and captured by value. Each frame built
  // from the template thus shares them, and the template can be used after this function has
  // returned, because it keeps no reference to the set.
  const auto build = [material, mesh = NeonLoop(Polygon(4, 11), 0.14f).ToMesh(),
                      order = set.NextOrder()](SceneObject& frame) {
    auto& renderer = frame.Add<MeshRenderer>(mesh, material);
    renderer.layer = kLayer;
    renderer.sortingOrder = order;
    frame.Add<FrameProp>();
  };
  const Template frame{"Frame", build};
  set.InWorld(Vec3(0), "Frames").Add<Pool>(frame, 6);
  auto& emitter = set.InWorld({0, kEyeHeight, 58}, "Frame emitter").Add<FrameEmit>();
  // The emitter gets the same template as the pool above, so both refer to one kind of frame.
  emitter._frameTemplate = frame;
  emitter.gameCam = set.camera;
}

Points Arc(float radius, float degrees) {
  constexpr int kSteps = 20;
  Points path;
  for (int i = 0; i <= kSteps; ++i) {
    // The loop includes both ends, so 20 steps give 21 points. For 110 degrees they lie 5.5
    // degrees apart, beginning on the positive x axis.
    const float angle = glm::radians(degrees) * float(i) / kSteps;
    path.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return path;
}

}  // namespace

void BuildLaserHall(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x030A1E, 0x030A1E},
                             .haze = {0x0B4478, 0x0B4478},
                             .floor = {0x020716, 0x020716},
                             .light = {0x35C8FF, 0x35C8FF},
                             .accent = {0x3F7BFF, 0x3F7BFF}};
  StageSet set(root, kPalette, hasShow);
  auto& c = root.Add<ColorControllerTheme0>();
  c.timeLerpDuration = kExchangeBlendSeconds;
  // The fields set here are the n_ colours only; several share one value, so that beams, smoke and
  // floor change as one.
  c.n_colorLazerOrigin = Color::Hex(0xFF5CD0, 0.15f);
  c.n_colortableHorizonlazerCore = Color::Hex(0xFFB0EA);
  c.n_colortableHorizonlazerGLOW = c.n_colorSmoke = Color::Hex(0xB02CC8);
  c.n_colortableVerticallazer = c.n_colorFloorLight = Color::Hex(0xFF5CD0);

  NightSky(set);
  Sketch fan;
  for (const float degrees : {-24, -12, 0, 12, 24}) fan.Beam(14, 0.45f, degrees);
  // One material serves the lasers of both sides, so the controller colours them together. The
  // Shine below draws the same fan again in the palette's colour, which does not depend on the
  // controller.
  c.lazer = GlowMaterial();
  for (const float side : kSides) {
    SceneObject& lasers = set.OnBackdrop({side * 4, 0}, "Lasers");
    set.Shine(lasers, fan, kPalette.light.Faded(0.4f));
    set.Draw(lasers, fan.ToMesh(), c.lazer);
    // Multiplying by the side mirrors the motion: the left fan swings from 14 to -12 degrees while
    // the right one swings from -14 to 12.
    Sway(lasers, side * -14, side * 12, 5);
    c.smoke.emplace_back(set.Spot(set.OnBackdrop({side * 4, 0.4f}, "Smoke"), {4, 2.4f}));
  }
  Silhouette(set, "peaks", 3, kPalette.haze.Dimmed(0.7f)).Object().SetLocalScale({1.4f, 1, 1});
  Floor(set);
  FloorGrid(set);
  // Strength 0 fades out the walkway's own bars, since FloorGrid already sends lines across the
  // floor. The stages without a grid pass a strength above 0 or take the default.
  Walkway(set, 0);
  SceneObject& table = set.OnBackdrop();
  c.tableHorizonlazerCORE = Neon(set, table, Sketch().Line({-9, 0}, {9, 0}, 0.06f), kTint, 0.3f);
  c.tableHorizonlazerGLOW = Neon(set, table, Sketch().Line({-9, 0}, {9, 0}, 0.5f), kTint, 0.35f);
  c.tableVerticallazer = Neon(set, table, RailCore(), kTint);
  // Additive black adds no light, so this wide glow stays invisible until a colour is written to
  // the material.
  c.floorlight =
      Material::Create({.blend = Blend::Additive, .fog = false},
                       {{kMain, colors::kBlack.WithAlpha(0.5f)}, {Material::kEmission, colors::kBlack}});
  set.Draw(table, RailGlow().ToMesh(), c.floorlight);
  Tint(set, Dust(set, 40), kPalette.light.Faded(0.6f));
  set.Finish();
}

void BuildSwordField(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x0D0A26, 0x0D0A26},
                             .haze = {0x5A2F78, 0x5A2F78},
                             .floor = {0x0B0820, 0x0B0820},
                             .light = {0xB48CFF, 0xB48CFF},
                             .accent = {0xFF7AC8, 0xFF7AC8}};
  StageSet set(root, kPalette, hasShow);
  auto& c = root.Add<ColorControllerTheme1>();
  c.timeLerpDuration = kExchangeBlendSeconds;
  // The three cores share one colour and the three glows and the background another, so rails and
  // gears answer a catch alike.
  c.n_colorlightTableCore = c.n_colorlightGearCore = c.n_colorlittleGearCore = ColorControllerTheme1::kCore;
  c.n_colorlightTableGlow = c.n_colorlightGearGlow = c.n_colorlittleGearGlow = c.n_colorlightBackGround =
      Color::Hex(0x0C6A8C, 0.7f);

  NightSky(set);
  // Centred on the large gear and drawn before it, so that the gear stands in front of its light.
  // Move the two together.
  c.lightBackGround = Neon(set, set.OnBackdrop(), Sketch().Glow({-4.2f, 7}, Vec2(2.4f)), kTint);
  std::tie(c.lightGearCore, c.lightGearGlow) = TurningGear(set, {-4.2f, 7}, 14, 1);
  // Turns against the large gear, and faster in degrees because it is smaller.
  std::tie(c.littleGearCore, c.littleGearGlow) = TurningGear(set, {4.4f, 5.4f}, 9, -1);
  Silhouette(set, "peaks", 4.2f, kPalette.haze.Dimmed(0.85f));
  Floor(set);
  Walkway(set);
  c.lightTableCore = Neon(set, set.OnBackdrop(), RailCore(), kMain);
  c.lightTableGlow = Neon(set, set.OnBackdrop(), RailGlow(), kTint);
  // The last number of a row counts pairs: 5 pairs make 10 swords and 7 make 14 crystals, half of
  // them on either side.
  Avenue(set,
         {{"sword", 6, 9, {0xB8B0F0, 0xB8B0F0}, 5}, {"crystal", 4.8f, 1.8f, kPalette.light.Dimmed(0.8f), 7}});
  Tint(set, Dust(set, 36), kPalette.accent.Faded(0.6f));
  set.Finish();
}

void BuildSquareTunnel(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x15104A, 0x06204A},
                             .haze = {0x742C78, 0x105E80},
                             .floor = {0x120C34, 0x061634},
                             .light = {0xFF7EB8, 0x4FE3E0},
                             .accent = {0x7C8CFF, 0xB08CFF}};
  StageSet set(root, kPalette, hasShow);
  auto& c = root.Add<ColorControllerTheme2>();
  // The flying frames come out of the fog, also where the scheme's is off.
  set.camera.Object().Add<NoFogOnCamera>().AllowFog = true;

  NightSky(set);
  SkyLights(set);
  SceneObject& cone = set.OnBackdrop();
  c.CoreSingleCone = Neon(set, cone, Sketch().Beam(7, 0.5f, -32).Beam(7, 0.5f, 32), kMain);
  c.GlowSingleCone = Neon(set, cone, Sketch().Beam(7, 1.6f, -32).Beam(7, 1.6f, 32), kMain);
  // Into fills the plain field and its n_ partner from the two colours of one duo, so both states
  // of the controller stem from the same palette entry.
  kPalette.light.Faded(0.3f).Into(c.colorCoreSingleCone, c.n_colorCoreSingleCone);
  kPalette.accent.Faded(0.25f).Into(c.colorGlowSingleCone, c.n_colorGlowSingleCone);
  kPalette.haze.Into(c.colorFog, c.n_colorFog);
  Silhouette(set, "peaks", 4.2f, kPalette.haze.Mixed(kPalette.sky, 0.55f));
  Floor(set);
  FloorGrid(set);
  Walkway(set, 0);

  // Builds one square and returns the material that the controller colours. The Shine inside uses
  // the same outline, so the square keeps some light of the scheme's whatever the controller does.
  const auto floatingSquare = [&](Vec2 center, float radius) {
    SceneObject& square = set.OnBackdrop(center, "Square");
    const Sketch outline = NeonLoop(Polygon(4, radius), 0.06f).Loop(Polygon(4, radius * 0.55f), 0.06f);
    set.Shine(square, outline, kPalette.accent.Faded(0.25f));
    // The sign of x makes the squares on the two sides turn opposite ways, and a smaller one turns
    // faster: 0.125 degrees a frame at radius 1.2, about 0.167 at 0.9. A square at x 0 would not
    // turn, because the sign of 0 is 0.
    Spin(square, 0.15f / radius * glm::sign(center.x));
    Wander(square, {0, 0.6f}, 3 + radius);
    return Neon(set, square, outline, kMain, 0.35f);
  };
  c.quad1 = floatingSquare({-4.4f, 7.4f}, 1.2f);
  c.quad3 = floatingSquare({4.5f, 5.6f}, 0.9f);
  kPalette.light.Faded(0.7f).Into(c.colorQuad1, c.n_colorQuad1);
  kPalette.light.Faded(0.7f).Into(c.colorQuad3, c.n_colorQuad3);
  // On this stage quad2 and quad4 are no squares but the core and the glow of the rails.
  c.quad2 = Neon(set, set.OnBackdrop(), RailCore(), kTint);
  c.quad4 = Neon(set, set.OnBackdrop(), RailGlow(), kMain);
  kWhite.Faded(0.7f).Into(c.colorQuad2, c.n_colorQuad2);
  kPalette.accent.Faded(0.5f).Into(c.colorQuad4, c.n_colorQuad4);

  // Tunnel has already put its rings at kEyeHeight; the position set here replaces that one, it
  // does not add to it.
  Tunnel(set, NeonLoop(Polygon(4, 9.5f), 0.14f), 5, kPalette.light.Faded(0.2f))
      .Object()
      .SetLocalPosition({0, 6.7f, 0});
  // The main colour is black and gives only the alpha, so the visible colour comes from the
  // emission. It starts at the first accent, which is also the first colour of the scheme's entry
  // below.
  const auto frames = Material::Create(
      {.blend = Blend::Additive},
      {{kMain, colors::kBlack.WithAlpha(0.15f)}, {Material::kEmission, kPalette.accent.first}});
  // The frames are coloured by the scheme and not by the controller. All of them share this one
  // material, so a single entry recolours those already in flight too.
  set.scheme.list_ColorChangeUnit_Emission.push_back(
      {{kPalette.accent.first, kPalette.accent.second, {frames}}});
  FlyingFrames(set, frames);
  TintBetween(set, Dust(set, 40), kPalette.light.Faded(0.7f), kPalette.accent.Faded(0.7f));
  set.Finish();
}

void BuildCometTails(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x0C0730, 0x1C0626},
                             .haze = {0x41299A, 0x86205E},
                             .floor = {0x090522, 0x14041C},
                             .light = {0x58D6FF, 0xFFA85C},
                             .accent = {0xE566FF, 0xFF5C9E}};
  // The common centre of the comets, the rays, the ball and its glints; what turns here turns
  // about this point.
  constexpr Vec2 kBall{0, 7.5f};
  StageSet set(root, kPalette, hasShow);
  auto& c = root.Add<ColorControllerTheme4>();

  NightSky(set, 110);
  SkyLights(set);
  for (int i = 0; i < 9; ++i) {
    SceneObject& orbit = set.OnBackdrop(kBall, "Comet");
    // The radii run from 2.6 to 9.4 in steps of 0.85, so no two tails share an orbit.
    const Points tail = Arc(2.6f + 0.85f * float(i), 110);
    // Steps of 137 degrees spread the tails around the circle without an obvious pattern: the
    // fourth starts at 411, which is 51 degrees.
    orbit.SetLocalAngles({0, 0, 137.0f * float(i)});
    set.Shine(orbit, Sketch().Streak(tail, 0.08f).Streak(tail, 0.5f),
              (i % 2 ? kPalette.light : kPalette.accent).Faded(0.3f));
    // The inner comets are the fastest, from 0.6 degrees a frame down to 0.28 for the ninth. With
    // more than 15 comets the speed would reach 0 and then turn round.
    Spin(orbit, 0.6f - 0.04f * float(i));
  }
  Sketch rays;
  // Twelve beams 30 degrees apart close the full circle, so the slow turn below has no visible
  // start or end.
  for (int i = 0; i < 12; ++i) rays.Beam(6, 0.7f, 30.0f * float(i));
  SceneObject& glitter = set.OnBackdrop(kBall, "Glitter");
  set.Shine(glitter, rays, kPalette.light.Faded(0.25f));
  Spin(glitter, -0.12f);
  c.glowEnviromentMaterial = Neon(set, glitter, Sketch().Glow(Vec2(0), Vec2(2.8f)), kTint);
  kPalette.accent.Faded(0.8f).Into(c.glowColor, c.n_glowColor);
  // The picture is placed at y 6.05, below kBall and not on it. If its height or the art changes,
  // check this offset, because the rays and comets go on turning about kBall.
  set.Stand(set.OnBackdrop(kBall - Vec2(0, 1.45f), "Mirror ball"), Art("mirrorball"), 5.2f,
            {{0x8890D0, 0xC088A8}});
  for (const float side : kSides) {
    SceneObject& glint = set.OnBackdrop(kBall + Vec2(side * 0.7f, side * -0.5f), "Glint");
    // Two flat glows, one lying and one upright, cross to make a star with four points.
    set.Shine(glint, Sketch().Glow(Vec2(0), {0.5f, 0.06f}), kWhite.Faded(0.5f));
    set.Shine(glint, Sketch().Glow(Vec2(0), {0.06f, 0.5f}), kWhite.Faded(0.5f));
    glint.Add<SecondTrailBehavior>();
  }

  Silhouette(set, "hills", 2.6f, kPalette.haze.Dimmed(0.6f));
  Floor(set);
  FloorGrid(set);
  Walkway(set, 0);
  c.lightTableCore = Neon(set, set.OnBackdrop(), RailCore(), kMain);
  c.lightTableGlow = Neon(set, set.OnBackdrop(), RailGlow(), kMain);
  kWhite.Faded(0.7f).Into(c.colorlightTableCore, c.n_colorlightTableCore);
  kPalette.accent.Faded(0.5f).Into(c.colorlightTableGlow, c.n_colorlightTableGlow);
  c.fogColor = kPalette.haze.first;
  for (const float side : kSides) {
    TintBetween(set, Streaks(set, {side * 8, 5}, {4, 10}, 14), kPalette.light.Faded(0.7f),
                kPalette.accent.Faded(0.7f));
  }
  set.Finish();
}

void BuildStarGate(SceneObject& root, bool hasShow) {
  constexpr Palette kPalette{.sky = {0x020818, 0x0C0420},
                             .haze = {0x0A4A60, 0x47207E},
                             .floor = {0x020A16, 0x090418},
                             .light = {0x3CF0D0, 0xC98CFF},
                             .accent = {0x4C9CFF, 0xFF6CA8}};
  StageSet set(root, kPalette, hasShow);
  auto& c = root.Add<ColorControllerTheme3>();
  c.fogColor = kPalette.haze.first;

  NightSky(set, 140);
  set.Shine(set.OnBackdrop(), Sketch().Glow({-4, 6}, {4.5f, 3.5f}), kPalette.accent.Faded(0.3f));
  Orb(set, "planet", {3.3f, 7.2f}, 3.9f, kPalette.accent.Dimmed(0.7f));
  SkyLights(set, 0.8f);
  Silhouette(set, "peaks", 3, kPalette.haze.Dimmed(0.7f)).Object().SetLocalScale({1.4f, 1, 1});
  Floor(set);
  FloorGrid(set);
  Walkway(set, 0);

  // Returns the core first and the glow second, the order in which each std::tie below takes them.
  const auto neonPair = [&](SceneObject& on, const Sketch& core, const Sketch& glow) {
    return std::pair(Neon(set, on, core, kMain, 0.5f), Neon(set, on, glow, kMain, 0.6f));
  };
  // Dividing by the radius gives both dials the same speed at the rim, so the inner one turns more
  // degrees a frame: about 0.43 at radius 0.7 against 0.27 at 1.1.
  const auto dial = [&](Vec2 center, float radius, int sides) {
    SceneObject& object = set.OnBackdrop(center, "Dial");
    Spin(object, 0.3f / radius);
    const Sketch core = Sketch().Loop(Polygon(sides, radius), 0.07f);
    set.Shine(object, core, kPalette.light.Faded(0.3f));
    return neonPair(object, core, Sketch().Loop(Polygon(sides, radius), 0.35f));
  };
  std::tie(c.lightTableCore, c.lightTableGlow) = neonPair(set.OnBackdrop(), RailCore(), RailGlow());
  std::tie(c.VerticalCore, c.VerticalGlow) =
      neonPair(set.OnBackdrop(), Sketch().Rails(17, 0.12f), Sketch().Rails(17, 0.6f));
  constexpr Vec2 kStation{-4.2f, 7.6f};
  // The two dials share a centre: a triangle turns inside a hexagon, with the small sphere in
  // their middle.
  std::tie(c.PurpleCore, c.PurpleGlow) = dial(kStation, 1.1f, 6);
  std::tie(c.paniCore, c.paniGlow) = dial(kStation, 0.7f, 3);
  c.material3D_object = Material::Create({.blend = Blend::Additive, .fog = false},
                                         {{kMain, colors::kWhite}, {Material::kAlbedo, colors::kWhite}});
  set.Draw(set.OnBackdrop(kStation, "Core"), Mesh::Sphere(0.22f), c.material3D_object);
  // Two duos supply all four pairs of materials, so rails, uprights and dials keep the same
  // balance of white core and coloured glow.
  const Duo core = kWhite.Faded(0.7f), glow = kPalette.light.Faded(0.5f);
  core.Into(c.colorlightTableCore, c.n_colorlightTableCore);
  glow.Into(c.colorlightTableGlow, c.n_colorlightTableGlow);
  core.Into(c.colorVerticalCore, c.n_colorVerticalCore);
  glow.Into(c.colorVerticalGlow, c.n_colorVerticalGlow);
  core.Into(c.colorPurpleCore, c.n_colorPurpleCore);
  glow.Into(c.colorPurpleGlow, c.n_colorPurpleGlow);
  core.Into(c.colorPaniCore, c.n_colorPaniCore);
  glow.Into(c.colorPaniGlow, c.n_colorPaniGlow);
  kPalette.light.Dimmed(0.7f).Into(c.color3D_object, c.n_color3D_object);

  Parade& gates = Tunnel(set, NeonLoop(Polygon(6, 8), 0.14f), 6, kPalette.light.Faded(0.2f));
  // Replaces the height that Tunnel gave the gates.
  gates.Object().SetLocalPosition({0, 6.9f, 0});
  gates.speed = 10;
  for (const float side : kSides)
    Tint(set, Streaks(set, {side * 9, 12}, {8, 22}, 18), kPalette.accent.Faded(0.7f));
  set.Finish();
}

}  // namespace stage
