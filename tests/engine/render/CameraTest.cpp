/*
 * Draws small scenes through a camera and compares single pixels with expected colours, or records
 * which drawables were asked to draw. Place puts a component on a new object, Square does so for a
 * coloured sprite, and ColorAt or Shot then shows the scene as it stands. While the fixture's
 * camera is unturned and fills the picture, world x and y appear at pixels 50 + 10x and 50 + 10y,
 * so a sprite at x 2 is looked for at 70. Objects stay until a test removes or disables them, so
 * later checks also see what earlier ones placed.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "support/DrawingTest.h"

using namespace colors;

namespace {

/// Counts its drawings, and says what it paints when told.
struct Counted : Drawable {
  // Without bounds the drawable may paint anywhere, so it has to be drawn wherever it stands.
  std::optional<Bounds> painted;
  int drawings = 0;
  std::optional<Bounds> PaintedBounds() const override { return painted; }
  void Draw(Painter&, Pass) override { ++drawings; }
};

/// Writes down its drawings and those of its pieces.
struct Logged : Drawable {
  explicit Logged(std::vector<Piece> pieces) : pieces(std::move(pieces)) {}
  // Must be set before the first picture, as both draw methods write through it.
  std::vector<std::string>* log = nullptr;
  std::string name;
  std::optional<Bounds> painted;
  std::vector<Piece> pieces;
  std::optional<Bounds> PaintedBounds() const override { return painted; }
  std::span<const Piece> Pieces() const override { return pieces; }
  void Draw(Painter&, Pass) override { log->push_back(name); }
  void DrawPiece(Painter&, Pass, std::size_t piece) override {
    log->push_back(fmt::format("{} {}", name, piece));
  }
};

// The camera stands ten units before the origin and shows ten pixels to the unit.
class CameraTest : public DrawingTest {
 protected:
  template <class T, class... Args>
  T& Place(Vec3 position, Args... args) {
    SceneObject& object = NewObject();
    object.SetPosition(position);
    return object.Add<T>(args...);
  }
  SpriteRenderer& Square(Vec3 position, Color color) {
    auto& square = Place<SpriteRenderer>(position, Sprite::White());
    square.color = color;
    return square;
  }

  Camera& camera = Place<Camera>({0, 0, -10});
};

TEST_F(CameraTest, SpritesGoBySortingOrderThenByDistanceAndBehindOpaqueMeshes) {
  auto& near = Square({0, 0, 0}, kRed);
  auto& far = Square({0, 0, 5}, kBlue);
  EXPECT_THAT(ColorAt(50, 50), IsColor(kRed));
  far.sortingOrder = 1;
  EXPECT_THAT(ColorAt(50, 50), IsColor(kBlue));
  // The box stands between the two sprites and hides the blue one by depth, although that has the
  // higher sorting order; the red one, nearer than the box, shows.
  Place<MeshRenderer>({0, 0, 2}, Mesh::Box(), Material::Create({Blend::Opaque}, {{"_Color", kGreen}}));
  EXPECT_THAT(ColorAt(50, 50), IsColor(kRed));
  near.Object().DestroyNow();
  EXPECT_THAT(ColorAt(50, 50), IsColor(kGreen));
  Renderer::Current().onBeforeDraw.Connect(camera, [] { Renderer::Current().camerasHidden = true; });
  EXPECT_THAT(ColorAt(50, 50), IsColor(kBlack));
}

TEST_F(CameraTest, WhatPaintsWhollyOutOfViewIsNotDrawnAndWhatMayPaintAnywhereIs) {
  const Bounds unit{Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 0)};
  // The view reaches 5 units each way: at 5.4 the half-unit bounds begin at 4.9 and show, at 7
  // they begin at 6.5 and do not.
  const struct {
    Vec3 place;
    std::optional<Bounds> painted;
    int drawings;
  } cases[] = {
      {{0, 0, 0}, unit, 1},      // in the middle
      {{5.4f, 0, 0}, unit, 1},   // across the right edge
      {{0, -5.4f, 0}, unit, 1},  // across the bottom edge
      {{0, 7, 0}, unit, 0},      // above
      {{-7, 0, 0}, unit, 0},     // beside
      {{40, 40, 0}, unit, 0},    // far off, as the notes to come are
      {{40, 40, 0}, std::nullopt, 1},
  };
  std::vector<Counted*> drawables;
  for (const auto& each : cases) drawables.push_back(&Place<Counted>(each.place));
  for (std::size_t i = 0; i < drawables.size(); ++i) drawables[i]->painted = cases[i].painted;
  Shot();
  for (std::size_t i = 0; i < drawables.size(); ++i)
    EXPECT_EQ(drawables[i]->drawings, cases[i].drawings) << i;
  // A sprite's picture is what it paints: one half in view shows.
  Square({5.4f, 0, 0}, kRed).Object().SetLocalScale(2);
  EXPECT_THAT(ColorAt(97, 50), IsColor(kRed));
}

TEST_F(CameraTest, APieceIsDrawnInItsOrderAsADrawableMadeJustAfterItsOwnAndWhileItIsInView) {
  const Bounds unit{Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 0)}, far{Vec3(40, 40, 0), Vec3(41, 41, 0)};
  std::vector<std::string> log;
  const auto logged = [&](std::string name, int order, std::vector<Drawable::Piece> pieces = {}) -> Logged& {
    SceneObject& object = NewObject();
    auto& drawable = object.Add<Logged>(std::move(pieces));
    drawable.log = &log;
    drawable.name = std::move(name);
    drawable.sortingOrder = order;
    return drawable;
  };
  logged("before", 1);
  Logged& layered = logged("layered", 0, {{1, unit}, {2, unit}});
  logged("after", 2);
  const auto drawn = [&] {
    log.clear();
    Shot();
    return log;
  };
  using Log = std::vector<std::string>;
  // Order decides first and age second. The piece "layered 0" shares order 1 with "before", which
  // was made earlier, and "layered 1" shares order 2 with "after", made later, so one follows its
  // equal and the other leads.
  EXPECT_EQ(drawn(), (Log{"layered", "before", "layered 0", "layered 1", "after"}));
  layered.pieces[0].painted = far;
  layered.painted = far;
  // A drawable and its pieces are judged apart: the two with far bounds drop out, yet piece 1 is
  // still drawn.
  EXPECT_EQ(drawn(), (Log{"before", "layered 1", "after"}));
}

TEST_F(CameraTest, PointsMapToWhereTheyAreDrawnAndBack) {
  const Vec3 point{2, 1, 1};
  Square(point, kRed);
  camera.Object().SetLocalAngles({4, 6, 20});
  camera.viewport = {{0.2f, 0.3f}, {1, 1}};
  for (const bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    const Vec3 screen = camera.WorldToScreen(point);
    EXPECT_THAT(ColorAt(int(screen.x), int(screen.y)), IsColor(kRed));
    // The z of the screen point has to carry the depth, for the call is given nothing else that
    // tells how far away the point is.
    EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), point), 1e-3f);
    const Ray ray = camera.ScreenRay(screen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
  }
}

TEST_F(CameraTest, ASecondCameraKeepsToItsViewportLayersAndTexture) {
  Square({0, 4, 0}, kRed).layer = 1;
  // Masks count in bits: 1 lets in layer 0 and 2 lets in layer 1, so the second camera sees the
  // red square and this one does not.
  camera.layerMask = 1;
  auto& second = Place<Camera>({0, 0, -10});
  second.backgroundColor = kBlue;
  second.layerMask = 2;
  // Reaches past the right edge and is cut to x 50 to 100, y 0 to 50. Its middle is then (75, 25)
  // with 5 pixels to the unit, which puts the square, 4 units up, at (75, 45).
  second.viewport = {{0.5f, 0}, {1.5f, 0.5f}};
  Picture shot = Shot();
  EXPECT_THAT(shot.At(75, 45), IsColor(kRed));
  EXPECT_THAT(shot.At(75, 5), IsColor(kBlue));
  EXPECT_THAT(shot.At(50, 90), IsColor(kBlack));
  // The lower depth is drawn earlier, and the main camera then covers it with its own background.
  second.depth = -1;
  EXPECT_THAT(ColorAt(75, 5), IsColor(kBlack));

  second.viewport = {{0, 0}, {1, 1}};
  second.targetTexture = std::make_shared<RenderTexture>(glm::ivec2(100));
  // At 10 pixels to the unit the texture is 10 units wide and fills the main camera's view. The
  // second camera still has the lower depth, so the texture is painted before it is shown.
  Place<SpriteRenderer>({0, 0, 0}, Sprite::FromTexture(second.targetTexture).WithPixelsPerUnit(10));
  shot = Shot();
  EXPECT_THAT(shot.At(50, 90), IsColor(kRed));
  EXPECT_THAT(shot.At(50, 10), IsColor(kBlue));
}

TEST_F(CameraTest, MaterialsColourBlendAndFogMeshesAndSpritesAlike) {
  const struct {
    Shading shading;
    Material::Colors properties;
    Color expected;
  } cases[] = {
      {{Blend::Alpha, false, false}, {{"_Color", {1, 0, 0, 0.5f}}}, {0.5f, 0, 0.5f}},
      {{Blend::Additive, false, false}, {{"_TintColor", {1, 0, 0, 0.5f}}}, {0.5f, 0, 1}},
      {{Blend::Opaque, false, false}, {{"_Albedo", kRed}, {"_Emission", kGreen}}, kYellow},
      {{Blend::Opaque}, {{"_Color", kRed}}, {0.75f, 0.25f, 0}},
      {{Blend::Additive}, {{"_Color", kRed}}, {0.75f, 0, 1}},
  };
  camera.backgroundColor = kBlue;
  // The fog runs from 5 to 25 and the shapes stand 10 away, which makes (10 - 5) / 20 = 0.25 of
  // it. Opaque red becomes 0.75 red and 0.25 green, while additive red only weakens to 0.75 and
  // takes on no green.
  Renderer::Current().fog = {true, kGreen, 5, 25};
  auto& mesh = Place<MeshRenderer>({-2, 0, 0}, Mesh::Quad());
  auto& sprite = Square({2, 0, 0}, kWhite);
  for (const auto& [shading, properties, expected] : cases) {
    mesh.materials = sprite.materials = {Material::Create(shading, properties)};
    EXPECT_THAT(ColorAt(30, 50), IsColor(expected));
    EXPECT_THAT(ColorAt(70, 50), IsColor(expected));
  }

  camera.onBeforeDraw.Connect(*this, [] { Renderer::Current().fog.enabled = false; });
  EXPECT_THAT(ColorAt(30, 50), IsColor(Color{1, 0, 1}));
}

TEST_F(CameraTest, EveryShapeIsLitFromTheSideThatFacesTheLight) {
  auto& shown =
      Place<MeshRenderer>({0, 0, 0}, nullptr, Material::Create({.blend = Blend::Opaque, .lit = true}));
  for (const auto& mesh :
       {Mesh::Quad(), Mesh::Box(), Mesh::Cone(1, 4), Mesh::Cylinder(1, 2), Mesh::Sphere(1)}) {
    shown.mesh = mesh;
    // This vector points to the camera's side and the next one away from it; a shape with its
    // normals turned inward would come out dark here and bright below.
    Renderer::Current().lighting = {{0, 0, -1}, 0};
    EXPECT_GT(ColorAt(50, 50).r, 0.9f);
    Renderer::Current().lighting = {{0, 0, 1}, 0};
    EXPECT_LT(ColorAt(50, 50).r, 0.1f);
  }
}

TEST_F(CameraTest, AnOwnMaterialIsCopiedOnceAndEndsWithItsRenderer) {
  const auto shared = Material::Create();
  const int before = Material::LiveCount();
  auto& own = Place<MeshRenderer>({-2, 0, 0}, Mesh::Quad(), shared);
  Place<MeshRenderer>({2, 0, 0}, Mesh::Quad(), shared);
  // The first call makes the copy and the second has to return that same one, or the count below
  // would grow by two.
  own.OwnMaterial().SetColor("_Color", kRed);
  own.OwnMaterial().SetColor("_TintColor", kBlack);  // which it does not have
  shared->SetColor("_Color", kGreen);
  EXPECT_THAT(ColorAt(30, 50), IsColor(kRed));
  EXPECT_THAT(ColorAt(70, 50), IsColor(kGreen));
  EXPECT_EQ(Material::LiveCount(), before + 1);
  own.Object().Destroy();
  Frames();
  EXPECT_EQ(Material::LiveCount(), before);
}

TEST_F(CameraTest, BothTexturesScrollAndStayWhereTheyStop) {
  const Sprite leftHalf =
      *Sprite::Decode(R"(<svg width="20" height="20"><rect width="10" height="20" fill="#FFFFFF"/></svg>)");
  for (const bool secondary : {false, true}) {
    const auto material = Material::Create();
    (secondary ? material->secondaryTexture : material->texture) = leftHalf;
    const char* speed = secondary ? "_SecondaryScrollXSpeed" : "_ScrollXSpeed";
    auto& floor = Place<MeshRenderer>({0, 0, 0}, Mesh::Quad(Vec2(10)), material);
    EXPECT_THAT(ColorAt(75, 50), IsColor(kBlack));
    material->SetFloat(speed, 1);
    // Half a second at speed 1 shifts the picture by half its width and brings the white half to
    // pixel 75.
    Wait(0.5);
    material->SetFloat(speed, 0);
    // An offset taken as time times speed would jump back to 0 here; the distance covered so far
    // has to be kept.
    Wait(0.5);
    EXPECT_THAT(ColorAt(75, 50), IsColor(kWhite));
    // Left enabled, this white floor would show in the next round's first check.
    floor.SetEnabled(false);
  }
}

TEST_F(CameraTest, ParticlesInWorldSpaceStayBehindTheirEmitter) {
  auto& sparks = Place<ParticleSystem>({-3, 0, 0});
  sparks.sprite = Sprite::White();
  sparks.size = 1;
  // Particles without speed stay where they are born, so only the emitter's move can shift them.
  sparks.speed = 0;
  sparks.startColor = kRed;
  for (const bool worldSpace : {false, true}) {
    sparks.worldSpace = worldSpace;
    sparks.Object().SetPosition({-3, 0, 0});
    sparks.Clear();
    sparks.Emit(1);
    sparks.Object().SetPosition({3, 0, 0});
    EXPECT_THAT(ColorAt(20, 50), IsColor(worldSpace ? kRed : kBlack));
    EXPECT_THAT(ColorAt(80, 50), IsColor(worldSpace ? kBlack : kRed));
  }
}

TEST_F(CameraTest, ATrailHasAGapWhereItDidNotEmitAndFadesAway) {
  auto& trail = Place<TrailRenderer>({0, 0, 0});
  trail.startWidth = trail.endWidth = 1;
  trail.endColor = kWhite;
  for (int x = -4; x <= 4; ++x) {
    trail.emitting = x != 0;
    trail.Object().SetPosition({x, 0, 0});
    Frames();
  }
  EXPECT_THAT(ColorAt(25, 53), IsColor(kWhite));
  // Emission was off for the step at x 0, so no strip leads to or from it and the background
  // shows.
  EXPECT_THAT(ColorAt(50, 50), IsColor(kBlack));
  EXPECT_THAT(ColorAt(75, 47), IsColor(kWhite));
  Wait(0.5);
  EXPECT_THAT(ColorAt(75, 47), IsColor(kBlack));
}

TEST_F(CameraTest, ATrailAlignedWithItsObjectIsTheSurfaceThatItsUpAxisSweeps) {
  auto& trail = Place<TrailRenderer>({0, 0, 0});
  trail.alignment = TrailRenderer::Alignment::Local;
  trail.startWidth = trail.endWidth = 2;
  trail.endColor = kWhite;
  trail.lifetime = 10;
  // Moved across the view: upright, it fills the band between its edges; with its axis along the line of
  // sight, it is seen edge on and covers nothing.
  for (const float tilt : {0, 90}) {
    SCOPED_TRACE(tilt);
    // Drops the first round's band, which lives for 10 s and would still show in the second.
    trail.Clear();
    trail.Object().SetLocalAngles({tilt, 0, 0});
    for (int x = -3; x <= 3; ++x) {
      trail.Object().SetPosition({x, 0, 0});
      Frames();
    }
    EXPECT_THAT(ColorAt(40, 58), IsColor(tilt == 0 ? kWhite : kBlack));
    EXPECT_THAT(ColorAt(40, 62), IsColor(kBlack));
  }

  // Turned about its middle, it leaves the fan between where its axis was and where it is.
  trail.Clear();
  trail.Object().SetPosition({0, 0, 0});
  trail.startWidth = trail.endWidth = 4;
  for (int angle = 0; angle <= 90; angle += 10) {
    trail.Object().SetLocalAngles({0, 0, float(angle)});
    Frames();
  }
  // The upper half of the axis, 20 pixels long, turns from straight up to the left. The first
  // probe is 11 left and 11 up, about 15.6 from the middle and so inside the fan; the second
  // mirrors it on the side never swept.
  EXPECT_THAT(ColorAt(39, 61), IsColor(kWhite));
  EXPECT_THAT(ColorAt(61, 61), IsColor(kBlack));
}

}  // namespace
