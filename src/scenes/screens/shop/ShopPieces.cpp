/*
 * Builds the shop cell and the moving ornaments that the shop and reward screens share.
 * BuildShopCell lays the looks of every state on one face and stores each in the controller's
 * fields, so that a change of state needs no rebuilding. The price tag is the exception: it
 * repaints itself whenever the controller's onRefreshed fires. The ornaments rest on Repeat, which
 * gives an object a looping player: Rays turns by one, and Twinkles gives one to each sparkle.
 */
#include "scenes/screens/shop/ShopPieces.h"

#include "engine/core/NumberText.h"
#include "profile/economy/ShopItemController.h"
#include "profile/economy/ShopItems.h"
#include "profile/records/UserData.h"
#include "screens/core/ButtonResponsive.h"

using Channel = AnimationClip::Channel;

namespace {

constexpr float kCellRadius = 40;
/// Along the bottom of a cell: the lock and the price, or the equip mark. The picture keeps above it.
constexpr float kBandHeight = 58, kIconSize = 200, kAboveIcon = 2;
constexpr Color kOwnedTop = Color::Hex(0xE3F4FF), kOwnedBottom = Color::Hex(0xB5DEFF);

// The overhang widens the plate on every side and its corner radius by the same amount, so the rim
// keeps an even width round the corners. With 9, a face of 232 by 208 gets a plate of 250 by 226
// with a radius of 49.
Image& Plate(SceneObject& face, Color color, float overhang = 0) {
  Image& plate = kit::Panel(face, {}, color, kCellRadius + overhang);
  plate.Box().Stretch(Margins::All(-overhang));
  return plate;
}

/// What a locked item costs, on a pill in the cell's corner.
void AddPriceTag(SceneObject& lock, ShopItemController& cell) {
  Image& pill = kit::Panel(lock, {}, kit::kInk, Image::kRound);
  pill.Object().Add<RowLayout>(6).padding = Margins::Sides(12);
  pill.Box().Place(anchor::kBottomRight, {-8, 8}, {0, 50}).FitContent(true, false);
  Image& icon = kit::Icon(pill.Object(), "diamond", 36);
  Label& amount = kit::Value(pill.Object(), "", 30);
  amount.Box().FitContent(true, false);

  // The lambda outlives this function. Capturing by reference works because pill, icon and amount
  // are themselves references to scene objects; a plain local captured this way would dangle.
  cell.onRefreshed.Connect(pill, [&](const ShopData& item) {
    const bool forSale = item.UnlocksBy(ShopUnlockType::Diamond),
               byVideos = item.UnlocksBy(ShopUnlockType::Ads);
    const bool isGift = item.UnlocksBy(ShopUnlockType::DailyReward);
    // The way of unlocking picks the look: a price in diamonds, videos watched out of those needed
    // (such as 2/5), or a gift without a number. An item with none of these ways shows no pill.
    pill.Object().SetActive(forSale || byVideos || isGift);
    pill.color = forSale ? kit::kInk : byVideos ? kit::kPurple : kit::kRed;
    icon.sprite = kit::IconSprite(forSale ? "diamond" : byVideos ? "video" : "gift");
    amount.Object().SetActive(!isGift);
    amount.SetText(byVideos
                       ? Format("{0}/{1}", shop_items::Profile().GetShopItemWatched(item.Id), item.Amount)
                       : std::to_string(item.Amount));
  });
}

}  // namespace

void BuildShopCell(ShopItemController& cell) {
  SceneObject& root = RectOf(cell).SetSize(kShopCellSize).Object();
  SceneObject& face = AddRect(root, "Face").Stretch().Object();
  auto& response = root.Add<ButtonResponsive>();
  response.isUsingChildImage = true;
  response.childTransform = face;

  cell.toggle = root.Add<Toggle>();
  // The yellow plate is the lowest layer and reaches 9 beyond the face. The state plates added
  // after it cover its middle, so a chosen cell shows it as a border.
  cell.toggle->SetMarks(&Plate(face, kit::kYellow, 9).Object());
  cell.toggle->onChanged.Connect(cell, &ShopItemController::Toggle_OnChanged);
  cell.lockedStateBG = Plate(face, kit::kMist).Object();
  Image& owned = Plate(face, kOwnedTop);
  owned.bottomColor = kOwnedBottom;
  cell.unlockStateBG = owned.Object();
  // Every icon is drawn at its own size, on a frame that is scaled to the room above the band.
  const float room = kShopCellSize.y - kBandHeight - kAboveIcon;
  // The room is 208 - 58 - 2 = 148, so the frame of 200 is scaled by 0.74 and centred 76 below the
  // top edge.
  UiRect& frame =
      AddRect(face, "Picture").PlaceCenter(anchor::kTop, {0, -kAboveIcon - room / 2}, Vec2(kIconSize));
  frame.Object().SetLocalScale(room / kIconSize);
  cell.png = kit::Picture(frame.Object(), {}, Vec2(kIconSize));

  cell.lockIcon = AddRect(face, "Lock").Stretch().Object();
  Image& lock = kit::Icon(*cell.lockIcon, "lock", 0);
  lock.color = kit::kSoftInk;
  // Both centres are 33 above the bottom: 13 + 40 / 2 here, 8 + 50 / 2 for the pill.
  lock.Box().Place(anchor::kBottomLeft, {12, 13}, Vec2(40));  // level with the price
  AddPriceTag(*cell.lockIcon, cell);

  constexpr float kMarkSize = 50;
  // The two equip marks take the same corner and size, so one replaces the other without a shift.
  const auto inCorner = [](Image& mark) {
    return &mark.Box().Place(anchor::kBottomRight, {-10, kBandHeight - kMarkSize}, Vec2(kMarkSize)).Object();
  };
  cell.markEquipIcon = inCorner(Tick(face, kMarkSize));
  Image& ring = kit::Panel(face, {}, colors::kWhite, Image::kRound);
  ring.ringWidth = 7;
  cell.markNotEquipIcon = inCorner(ring);
}

AnimationPlayer& Repeat(SceneObject& object, Channel channel, Curve curve) {
  auto& player = object.Add<AnimationPlayer>();
  player.AddClip("Repeat", AnimationClip{.loops = true}.Drive("", channel, std::move(curve)));
  // As the resting clip, the loop needs no call to start it. A curve should end on a value that
  // looks like its first, or each round begins with a jump.
  player.restingClip = "Repeat";
  return player;
}

Image& Rays(SceneObject& parent, float size, Color color) {
  Image& rays = kit::Picture(parent, Sprite::Load("art/shop/rays"), Vec2(size));
  rays.color = color;
  Repeat(rays.Object(), Channel::AngleZ, {{0, 0}, {30, -360}});
  return rays;
}

SceneObject& Twinkles(SceneObject& parent, Color color, float size) {
  constexpr float kPeriod = 1.8f, kLife = 0.9f;
  SceneObject& group = AddRect(parent, "Twinkles").Stretch().Object();
  float start = 0;
  // The sparkles start at 0, 0.28, 0.56 and 0.84, and the last is gone at 1.74, just inside the
  // period of 1.8. A fifth would last until 2.02 and be cut off, so more places need a longer
  // period or a shorter step.
  for (const Vec2 place : {Vec2(0.14f, 0.7f), Vec2(0.88f, 0.36f), Vec2(0.2f, 0.24f), Vec2(0.82f, 0.76f)}) {
    Image& sparkle = kit::Icon(group, "sparkle", 0);
    sparkle.color = color;
    sparkle.Box().PlaceCenter(place, {0, 0}, Vec2(size));
    Repeat(
        sparkle.Object(), Channel::Scale,
        {{start, 0}, {start + kLife / 2, 1, Ease::OutSine}, {start + kLife, 0, Ease::InSine}, {kPeriod, 0}});
    start += 0.28f;
  }
  return group;
}

Image& Tick(SceneObject& parent, float size) {
  Image& disc = kit::Emblem(parent, "check", kit::kGreen, size);
  disc.outlineColor = colors::kWhite;
  return disc;
}
