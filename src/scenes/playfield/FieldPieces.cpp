#include "scenes/playfield/FieldPieces.h"

#include <array>
#include <span>

#include "engine/render/Painter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Trigger.h"
#include "gameplay/level/LevelData.h"
#include "gameplay/play/Ball.h"
#include "gameplay/play/Character.h"
#include "gameplay/play/CharacterAutoMove.h"
#include "gameplay/play/CharacterScoreEffect.h"
#include "gameplay/play/CharacterSkinController.h"
#include "gameplay/play/NeckExpander.h"
#include "scenes/kit/Style.h"
#include "scenes/playfield/FieldLayout.h"
#include "scenes/playfield/FigureGrowth.h"
#include "scenes/playfield/GradeLook.h"
#include "themes/tm_DBTheme.h"

namespace field {
namespace {

constexpr float kNeckTop = kHeadY - 0.45f;
constexpr float kSegmentRadius = 0.09f;
constexpr Rect kSegmentArea{Vec2(-kPiece / 2), Vec2(kPiece / 2)};

/// The plates behind a segment's picture, which hide and flash with it: a rim, and a shadow below that. Each
/// is drawn among the plates of all segments, so that those of a long note run together.
struct Plate {
  Order order;
  float width;
  Color color;
};
constexpr std::array kPlates{Plate{kSegmentRim, 0.055f, colors::kWhite},
                             Plate{kSegmentShadow, 0.095f, kit::kInk}};

Rect PlateArea(const Plate& plate) {
  return {kSegmentArea.min - plate.width, kSegmentArea.max + plate.width};
}

class SegmentSprite : public SpriteRenderer {
 public:
  std::optional<Bounds> PaintedBounds() const override {
    return Bounds{Vec3(kSegmentArea.min, 0), Vec3(kSegmentArea.max, 0)};
  }
  void Draw(Painter& painter, Pass) override {
    painter.DrawRoundedSprite(sprite, kSegmentArea, Object().WorldMatrix(), color, kSegmentRadius);
  }
  std::span<const Piece> Pieces() const override {
    static const auto pieces = [] {
      std::array<Piece, kPlates.size()> each;
      for (std::size_t i = 0; i < kPlates.size(); ++i) {
        const Rect area = PlateArea(kPlates[i]);
        each[i] = {kPlates[i].order, {Vec3(area.min, 0), Vec3(area.max, 0)}};
      }
      return each;
    }();
    return pieces;
  }
  void DrawPiece(Painter& painter, Pass, std::size_t piece) override {
    const Plate& plate = kPlates[piece];
    painter.DrawRounded(PlateArea(plate), Object().WorldMatrix(),
                        plate.color.WithAlpha(plate.color.a * color.a),
                        {.radius = kSegmentRadius + plate.width});
  }
};

/// Keeps the segments' crumbs those of the current animal's neck.
class CrumbsOfSegment : public Component {
 public:
  explicit CrumbsOfSegment(ParticleSystem& crumbs) : crumbs_(crumbs) {}

  void OnCreate() override {
    tm_DBTheme::Instance()->sig_OnThemeChanged.Connect(*this, [this](const ThemePack& pack) { Dress(pack); });
    Dress(tm_DBTheme::Instance()->GetCurrentTheme());
  }

 private:
  void Dress(const ThemePack& pack) { crumbs_->sprite = pack.m_Neck; }

  Ref<ParticleSystem> crumbs_;
};

CharacterScoreEffect& BuildGradeEffects(SceneObject& root) {
  auto& effects = root.Add<CharacterScoreEffect>();
  for (const GradeLook& look : kGradeLooks) {
    ParticleSystem& sparks = AddBurst(root, look.word, look.sparks);
    sparks.sprite = Sprite::Load("art/icons/sparkle");
    sparks.startColor = {look.color, colors::kWhite};
    sparks.speed = {5, 8};
    sparks.size = {0.26f, 0.46f};
    effects.scoreEffectDatas.push_back({look.grade, sparks});
  }
  return effects;
}

void BuildFigure(Character& character) {
  const ThemePack& pack = tm_DBTheme::Instance()->GetCurrentTheme();
  SceneObject& figure = character.Object().AddChild("Figure");
  const auto addPart = [&](const char* name, const Sprite& sprite, Order order, float y) -> SpriteRenderer& {
    auto& part = AddDrawable<SpriteRenderer>(figure, name, order, sprite);
    part.Object().SetLocalPosition({0, y, 0});
    return part;
  };

  auto& skin = figure.Add<CharacterSkinController>();
  skin.head = addPart("Head", pack.m_Head, kHead, kHeadY);
  // The picture has an object of its own, so that it can grow from the feet when the risen animal is tall.
  SceneObject& body = figure.AddChild("Body");
  body.SetLocalPosition({0, kNeckTop - kPiece - kBodyToCollar, 0});
  skin.body = AddDrawable<SpriteRenderer>(body, "Picture", kBody, pack.m_Body);
  skin.neck = addPart("Neck", pack.m_Neck, kNeck, kNeckTop - kPiece / 2);
  skin.neck->drawMode = DrawMode::Tiled;
  skin.neckForEffect = addPart("NeckPiece", pack.m_Neck, kSwallow, kNeckTop - kPiece / 2);
  skin.neckForEffect->SetEnabled(false);
  figure.Add<FigureGrowth>(skin);

  auto& neck = figure.Add<NeckExpander>();
  neck.upperNeckGroup = figure.AddChild("Swallows");
  neck.neckTemplate = skin.neckForEffect;
  neck.firstNeck = skin.neck;
  neck.body = body;

  character.charObj = figure;
  character.body = neck.body;
  character.skinController = skin;
  character.neckExpander = neck;
}

}  // namespace

ParticleSystem& AddBurst(SceneObject& parent, const char* name, int count) {
  return PlaceBurst(parent.AddChild(name), count);
}

ParticleSystem& PlaceBurst(SceneObject& object, int count) {
  auto& burst = PlaceDrawable<ParticleSystem>(object, kBurst);
  burst.looping = burst.playOnEnable = false;
  burst.worldSpace = true;
  burst.duration = 0.1f;
  burst.bursts = {{0, count}};
  burst.shape = ParticleSystem::Shape::Circle;
  burst.radius = 0.2f;
  burst.lifetime = {0.3f, 0.5f};
  burst.drag = 5;
  burst.angle = {0, 360};
  burst.spin = {-300, 300};
  burst.sizeOverLife = {{0, 1}, {1, 0, Ease::InQuad}};
  return burst;
}

Character& BuildCharacter(SceneObject& root) {
  auto& character = root.Add<Character>();
  // Its top is half a piece down, so a segment touches it just as its middle reaches the catch height.
  const float height = kLateCatchDepth - kPiece;
  root.Add<Trigger>(Vec3(2 * kReach - kPiece, height, 1), Vec3(0, kRoundingRoom - (kPiece + height) / 2, 0));
  character.perfectAnchor = root.AddChild("CatchPoint");
  character.scoreEffectPlayer = BuildGradeEffects(root);
  character.characterAutoMove = root.Add<CharacterAutoMove>();
  character.characterAutoMove->targetedCharacter = character;
  BuildFigure(character);
  return character;
}

ParticleSystem& BuildSegmentCrumbs(SceneObject& root) {
  ParticleSystem& crumbs = PlaceBurst(root, 5);
  // Upwards and outwards, so that a long note does not bury the face.
  crumbs.shape = ParticleSystem::Shape::Point;
  crumbs.spread = 85;
  crumbs.speed = {5, 8};
  crumbs.size = {0.12f, 0.22f};
  crumbs.gravity = {0, -9, 0};
  // Room for a thousand catches within a crumb's life, far beyond any song: a damaged level that catches
  // ten thousands at once shows no more crumbs than that, which on one spot look the same.
  crumbs.maxParticles = 5 * 1000;
  root.Add<CrumbsOfSegment>(crumbs);
  return crumbs;
}

// All on one object: a crowded level holds tens of thousands of segments, and each object more is memory that
// is made, walked and ended with each; so is each component more. Their crumbs are one system's, and their
// plates are pieces of their pictures, for the same reason.
void BuildSegment(SceneObject& root, ParticleSystem& crumbs) {
  root.tag = Ball::kTag;
  auto& ball = root.Add<Ball>();
  ball.collider = root.Add<Trigger>(Vec3(kPiece));
  auto& sprite = PlaceDrawable<SegmentSprite>(root, kSegment);
  ball.spriteRenderer = sprite;
  ball.explodeParticle = crumbs;
}

}  // namespace field

REGISTER_COMPONENT(field::SegmentSprite);
REGISTER_COMPONENT(field::CrumbsOfSegment);
