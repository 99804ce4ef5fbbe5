/*
 * Puts an animal together from a head, a tiled neck and a body, and dresses it in the pictures of
 * a theme pack. Animal only lays out the parts, so its caller has to call Dress. Mascot adds a
 * shadow, a component that follows the current theme, and a looping nod that finds the head by its
 * object's name.
 */
#include "scenes/kit/Animal.h"

#include "engine/motion/AnimationPlayer.h"
#include "scenes/kit/Frames.h"
#include "scenes/kit/Pieces.h"
#include "themes/tm_DBTheme.h"

namespace kit {
namespace {

// In pixels of the pictures. The neck ends behind the head and behind the body.
constexpr Vec2 kHeadSize{320, 320}, kBodySize{560, 400};
constexpr float kNeckPiece = 100, kJointAboveFeet = 340, kJointInHead = 70;

class CurrentPackDresser : public Component {
 public:
  explicit CurrentPackDresser(AnimalParts parts) : parts_(parts) {}

  void OnCreate() override {
    // The signal tells of changes only, so the current theme is also put on at once below.
    tm_DBTheme::Instance()->sig_OnThemeChanged.Connect(*this,
                                                       [this](const ThemePack& pack) { parts_.Dress(pack); });
    parts_.Dress(tm_DBTheme::Instance()->GetCurrentTheme());
  }

 private:
  AnimalParts parts_;
};

}  // namespace

void AnimalParts::Dress(const ThemePack& pack) const {
  head->sprite = pack.m_Head;
  neck->sprite = pack.m_Neck;
  body->sprite = pack.m_Body;
}

AnimalParts Animal(SceneObject& parent, int neckPieces, float scale) {
  // Three neck pieces make a neck 300 long that ends at 640. The head starts 70 below that, so the
  // box is 640 - 70 + 320 = 890 high, before scaling.
  const float neckLength = kNeckPiece * float(neckPieces), neckTop = kJointAboveFeet + neckLength;
  UiRect& box = AddRect(parent, "Animal").SetPivot(anchor::kBottom);
  box.SetSize(Vec2(kBodySize.x, neckTop - kJointInHead + kHeadSize.y) * scale);
  const auto part = [&](const char* name, float height, Vec2 size) -> Image& {
    Image& image = Picture(box.Object(), {}, {});
    image.Object().name = name;
    image.Box().Place(anchor::kBottom, {0, height * scale}, size * scale);
    return image;
  };

  Image& neck = part("Neck", kJointAboveFeet, {kNeckPiece, neckLength});
  // Tiling repeats the neck's picture for each piece, where stretching would distort it. A tile is
  // scaled like the other parts, so that the pieces stay whole.
  neck.mode = DrawMode::Tiled;
  neck.keepAspect = false;
  neck.pixelSize = scale;
  Image& body = part("Body", 0, kBodySize);
  Image& head = part("Head", neckTop - kJointInHead, kHeadSize);
  // Moves the pivot to the neck's joint, 70 of 320 up the head, so that a nod turns the head about
  // the neck and not about its middle.
  head.Box().MovePivot({0.5f, kJointInHead / kHeadSize.y});
  return {box, head, neck, body};
}

UiRect& Mascot(SceneObject& parent, int neckPieces, float scale) {
  const AnimalParts parts = Animal(parent, neckPieces, scale);
  SceneObject& object = parts.box->Object();
  Image& shadow = Panel(object, {}, kShadow.WithAlpha(0.18f), Image::kRound);
  shadow.Box().PlaceCenter(anchor::kBottom, Vec2(-70, 14) * scale, Vec2(440, 56) * scale);
  // The shadow is made after the animal's parts, so it has to be moved to the front of the
  // children to lie behind them.
  shadow.Object().SetSiblingIndex(0);
  object.Add<CurrentPackDresser>(parts);

  using enum AnimationClip::Channel;
  constexpr Ease kSwing = Ease::InOutSine;
  AnimationClip nod{.loops = true};
  nod.Drive("Head", AngleZ, {{0, -4}, {0.6f, 4, kSwing}, {1.2f, -4, kSwing}});
  // The body dips twice in each nod. The box's pivot is at its bottom, so the feet stay on the
  // ground while the rest sinks.
  nod.Drive("", ScaleY,
            {{0, 1}, {0.3f, 0.985f, kSwing}, {0.6f, 1, kSwing}, {0.9f, 0.985f, kSwing}, {1.2f, 1, kSwing}});
  auto& player = object.Add<AnimationPlayer>();
  player.AddClip("Nod", std::move(nod));
  player.restingClip = "Nod";
  return *parts.box;
}

}  // namespace kit

REGISTER_COMPONENT(kit::CurrentPackDresser);
