/*
 * Builds the song cards, song rows and artist cells that lists create from named templates. Each
 * of these builders adds an item component to the cell, makes the cell a button with a pressable
 * face, hangs the widgets on that face and stores them in the item. The row of three artists
 * differs: it has no face of its own and holds three whole artist cells. The template functions at
 * the end pair each builder with the name its list uses.
 */
#include "scenes/screens/discovery/DiscoveryCells.h"

#include "engine/motion/AnimationPlayer.h"
#include "engine/ui/WidgetGroup.h"
#include "gameplay/level/StarGroup.h"
#include "scenes/kit/Kit.h"
#include "screens/core/ButtonResponsive.h"
#include "screens/discovery/DiscoveryPages.h"
#include "screens/discovery/SongCells.h"
#include "screens/discovery/UIDiscoverySubBase.h"

namespace discovery {
namespace {

using namespace kit;

constexpr float kAppearSeconds = 0.18f;
constexpr float kPriceWidth = 172;

/// Makes the cell a button that fades in, and returns the face that shrinks under a press.
Image& PressableFace(UIDiscoveryItemBase& item, Color color, float radius) {
  SceneObject& cell = item.Object();
  Image& face = Panel(cell, {}, color, radius);
  face.Box().Stretch();
  auto& response = cell.Add<ButtonResponsive>();
  // The press shrinks the face and not the cell, so the box that the list places keeps its size.
  response.isUsingChildImage = true;
  response.childTransform = face.Object();
  cell.Add<Button>().onClick.Connect(item, &UIDiscoveryItemBase::OnClick);

  AnimationClip appear{.length = kAppearSeconds};
  // The capture adds the widget group once, while the cell is being built; each frame only uses
  // the reference. Halfway, at 0.09 seconds, the alpha is 0.65.
  appear.tracks.emplace_back([&group = cell.Add<WidgetGroup>()](SceneObject&, float time) {
    group.alpha = Lerp(0.3f, 1.0f, time / kAppearSeconds);
  });
  cell.Add<AnimationPlayer>().AddClip(UIDiscoveryItemBase::kAppearClip, std::move(appear));
  return face;
}

Label& Line(SceneObject& face, float size, Color color, Margins margins) {
  Label& label = Align(Name(face, size), HorizontalAlign::Left);
  label.color = color;
  label.Box().Dock(anchor::kTop, size * 1.4f, margins);
  return label;
}

/// Play, video and price, one over the other at `place`.
void AddUnlockBadges(UIDiscoveryItemBase& item, SceneObject& parent, Vec2 place, Vec2 offset, float height) {
  item.play_img = Emblem(parent, "play", kYellow, height);
  item.ads_img = Emblem(parent, "video", kPurple, height);
  for (const auto& badge : {item.play_img, item.ads_img}) badge->Box().Place(place, offset, Vec2(height));

  Image& price = Panel(parent, {}, kInk, Image::kRound);
  price.Box().Place(place, offset, {kPriceWidth, height});
  // The size of 0 is only a start; Place sets the real one. The icon then reaches from 14 to 66,
  // which is where the price text begins.
  Icon(price.Object(), "diamond", 0).Box().Place(anchor::kLeft, {14, 0}, Vec2(52));
  item.coin_img = price;
  // The rim sets a badge off from any cover.
  for (const auto& badge : {item.play_img, item.ads_img, item.coin_img}) badge->outlineColor = kCard;
  item.coinPrice_text = Value(price.Object(), "", 34);
  item.coinPrice_text->Box().Stretch({.left = 66, .right = 16});
}

UiRect& AddStars(UIDiscoveryItemBase& item, SceneObject& parent, float size) {
  constexpr int kStars = 3;
  SceneObject& row = Row(parent, 2);
  item.starGroup = row.Add<StarGroup>();
  // Stars enter the list in the order they are added to the row, so the first entry is the row's
  // first star.
  for (int i = 0; i < kStars; ++i)
    item.starGroup->listStarActive.emplace_back(Icon(row, "star_gold", size).Object());
  return RectOf(row);
}

Toggle& Heart(SceneObject& parent) {
  SceneObject& object = AddRect(parent, "Favorite").Object();
  const auto mark = [&](std::string_view icon, Color color) {
    Image& image = Icon(object, icon, 64);
    image.color = color;
    return &image.Object();
  };
  object.Add<ButtonResponsive>();
  auto& toggle = object.Add<Toggle>();
  toggle.SetMarks(mark("heart", kRed), mark("heart_outline", kSoftInk.WithAlpha(0.55f)));
  return toggle;
}

void BuildSongCard(SceneObject& cell) {
  // The cover is 300 - 2 * 14 = 272 wide. The title starts 28 below that height, at 300, and is 32
  // * 1.4 = 44.8 high, so it ends just above the artist's line at 350.
  constexpr float kInset = 14, kCoverSize = kSongCardSize.x - 2 * kInset;
  RectOf(cell).Place(anchor::kTopLeft, {0, 0}, kSongCardSize);
  auto& item = cell.Add<UIDiscoveryItemMadeForYou>();
  SceneObject& face = PressableFace(item, kCard, 40).Object();

  item.singerAvatar_img = Cover(face, kCoverSize, 28);
  SceneObject& cover =
      item.singerAvatar_img->Box().Place(anchor::kTop, {0, -kInset}, Vec2(kCoverSize)).Object();
  AddUnlockBadges(item, cover, anchor::kBottomRight, {-14, 14}, 72);
  AddStars(item, cover, 44).Place(anchor::kTopLeft, {10, -10}, {});
  item.songName_text = Line(face, 32, kInk, {20, kCoverSize + 28, 16, 0});
  item.singerName_text = Line(face, 28, kSoftInk, {20, kCoverSize + 78, 16, 0});
}

void BuildSongRow(SceneObject& cell) {
  constexpr float kHeight = 196, kInset = 18, kCoverSize = kHeight - 2 * kInset, kHeartWidth = 112;
  // The cover is 196 - 2 * 18 = 160 wide, so the text starts at 206. On the right it keeps 172 +
  // 112 + 28 = 312 free, enough for the price and the heart.
  constexpr float kTextLeft = kCoverSize + 46, kTextRight = kPriceWidth + kHeartWidth + 28;
  RectOf(cell).Dock(anchor::kTop, kHeight, Margins::Sides(kMargin));
  auto& item = cell.Add<UIDiscoveryItemRow>();
  SceneObject& face = PressableFace(item, kCard, 40).Object();

  item.singerAvatar_img = Cover(face, kCoverSize, 26);
  item.singerAvatar_img->Box().Place(anchor::kLeft, {kInset, 0}, Vec2(kCoverSize));
  item.songName_text = Line(face, 44, kInk, {kTextLeft, 16, kTextRight, 0});
  item.singerName_text = Line(face, 32, kSoftInk, {kTextLeft, 74, kTextRight, 0});

  SceneObject& marks = Row(face, 14);
  RectOf(marks).Place(anchor::kBottomLeft, {kTextLeft, kInset + 2}, {});
  const auto difficulty = [&](std::string_view id, Color color) -> SceneObject& {
    Label& label = Badge(marks, id, color.WithAlpha(0.16f));
    label.color = Darker(color, 0.8f);
    label.SetFontSize(26);
    return PillOf(label).SetHeight(46).Object();
  };
  // A braced list is evaluated from left to right, so the marks stand in the row and in the item
  // as easy, medium, hard. The stars are added afterwards and follow them.
  item.difficultyMarks = {difficulty("Easy", kGreen), difficulty("Medium", kBlue), difficulty("Hard", kRed)};
  AddStars(item, marks, 40);

  AddUnlockBadges(item, face, anchor::kRight, {-kHeartWidth - 12, 0}, 88);
  item.favouriteToggle = Heart(face);
  // With its centre 64 from the right edge and a width of 112, the heart spans 8 to 120, just
  // clear of the badges, which begin at 124. It is as high as the row, which makes it easy to hit.
  item.favouriteToggle->Box().PlaceCenter(anchor::kRight, {-kHeartWidth / 2 - 8, 0}, {kHeartWidth, kHeight});
  item.favouriteToggle->onChanged.Connect(item, &UIDiscoveryItemRow::SetFavourite);
}

void BuildArtistCell(SceneObject& cell) {
  constexpr float kRim = 8;
  RectOf(cell).Place(anchor::kTopLeft, {0, 0}, kArtistCellSize);
  auto& item = cell.Add<UIDiscoveryItemArtist>();
  // The face is clear, so only the portrait and the name show, but they still shrink together
  // under a press.
  SceneObject& face = PressableFace(item, colors::kClear, 0).Object();

  Image& rim = Panel(face, {}, kCard, Image::kRound);
  rim.Box().Place(anchor::kTop, {0, 0}, Vec2(kPortraitSize));
  item.singerAvatar_img = Cover(rim.Object(), kPortraitSize - 2 * kRim, Image::kRound);
  item.singerName_text = Name(face, 34);
  item.singerName_text->Box().Dock(anchor::kBottom, 60);
}

void BuildThreeArtistsRow(SceneObject& row) {
  RectOf(row).Dock(anchor::kTop, kArtistCellSize.y + kGap, Margins::Sides(kGap));
  auto& item = row.Add<UIDiscoveryArtist3PrefabItem>();
  // The shares are the middles of three equal thirds of the row's width.
  for (const float share : {1 / 6.0f, 3 / 6.0f, 5 / 6.0f}) {
    SceneObject& cell = row.AddChild(UIDiscoveryShelf::kArtistTemplate);
    BuildArtistCell(cell);
    // Must follow BuildArtistCell, which puts the cell at the top left and would undo this
    // placing.
    RectOf(cell).PlaceCenter({share, 0.5f}, {0, 0}, kArtistCellSize);
    item.listItemArtist.emplace_back(cell.Get<UIDiscoveryItemArtist>());
  }
}

}  // namespace

Image& Cover(SceneObject& parent, float size, float radius) {
  Image& cover = Picture(parent, {}, Vec2(size));
  cover.cornerRadius = radius;
  return cover;
}

Template SongCard() { return {UIDiscoveryShelf::kSongTemplate, BuildSongCard}; }
Template ArtistCell() { return {UIDiscoveryShelf::kArtistTemplate, BuildArtistCell}; }
Template SongRow() { return {UIDiscoveryItemRow::kTemplateName, BuildSongRow}; }
Template ThreeArtistsRow() { return {UIDiscoveryArtistScreen::kRowTemplate, BuildThreeArtistsRow}; }

}  // namespace discovery
