/*
 * Builds the three popups around the song lists: an offer of one or three songs, a suggestion, and
 * the choice of a mode. Each builder adds its view to the root, stacks the widgets on a popup card
 * and stores in the view those that it has to fill or switch later. Names, points and covers
 * therefore start out blank. The buttons are connected straight to the view, and the helpers above
 * the builders make the song cards and mode rows.
 */
#include "scenes/screens/offers/SongPopups.h"

#include "gameplay/level/StarGroup.h"
#include "scenes/kit/Kit.h"
#include "screens/views/UISongModeSelection.h"
#include "screens/views/UISongOffer.h"
#include "screens/views/UISongSuggest.h"

namespace {

constexpr float kRowWidth = kit::kPopupWidth - 2 * kit::kMargin;

// Leaves the artist's label unset. The song offer adds one of its own below the name, and the
// suggestion does without.
SongCard LargeCard(SceneObject& parent) {
  Image& cover = kit::Picture(parent, {}, Vec2(380));
  cover.cornerRadius = 64;
  return {.songName = kit::Name(parent, kit::kHeadingSize), .coverImg = cover};
}

// A cover of 152 in a row of 184 leaves 16 above and below, the same as at its left. It ends at
// 168, so the text at 200 has a gap of 32.
SongCard RowCard(SceneObject& parent) {
  constexpr float kTextLeft = 200;
  SceneObject& row = kit::Panel(parent, {kRowWidth, 184}, kit::kMist, 40).Object();
  Image& cover = kit::Picture(row, {}, {});
  cover.cornerRadius = 28;
  cover.Box().Place(anchor::kLeft, {16, 0}, Vec2(152));
  Label& name = kit::Align(kit::Name(row, 50), HorizontalAlign::Left);
  name.Box().Dock(anchor::kTop, 76, {kTextLeft, 24, kit::kGap});
  Label& artist = kit::Align(kit::Name(row, kit::kSmallSize), HorizontalAlign::Left);
  // The artist's line begins 184 - 28 - 56 = 100 below the top, just where the name's line ends at
  // 24 + 76.
  artist.Box().Dock(anchor::kBottom, 56, {kTextLeft, 0, kit::kGap, 28});
  artist.color = kit::kSoftInk;
  return {name, artist, cover};
}

// Refers to the view's own fields, so that one AddMode can fill those of any mode. It is meant to
// live for the length of that call.
struct ModeRow {
  Ref<Label>&name, &points;
  Ref<StarGroup>& stars;
};

void AddMode(SceneObject& card, UISongModeSelection& view, GameMode mode, const char* objectName, Color color,
             const ModeRow& row) {
  constexpr int kStars = 3;
  constexpr float kStarSize = 72, kInset = 40;
  Button& button = kit::BlankButton(card, objectName, {kRowWidth, 210}, color);
  // The mode is a parameter and is captured by value, since the click comes long after AddMode has
  // returned.
  button.onClick.Connect(view, [&view, mode] { view.OnModeChosen(mode); });
  SceneObject& face = kit::FaceOf(button).Object();
  row.name = kit::Align(kit::Value(face, "", kit::kHeadingSize), HorizontalAlign::Left);
  // The play icon covers 40 to 112 from the right edge, so an inset of 120 keeps long names off
  // it.
  row.name->Box().Dock(anchor::kTop, 90, {kInset, 16, 3 * kInset});
  row.points = kit::Align(kit::Value(face, ""), HorizontalAlign::Left);
  // The stars start at 40 and take 3 * 72 + 2 * 6 = 228, which ends at 268, and the points follow
  // at 300.
  row.points->Box().Dock(anchor::kBottom, kStarSize, {300, 0, 3 * kInset, 24});
  kit::Icon(face, "play", 0).Box().Place(anchor::kRight, {-kInset, 0}, Vec2(kStarSize));

  SceneObject& stars = RectOf(kit::Row(face, 6)).Place(anchor::kBottomLeft, {kInset, 26}, {}).Object();
  row.stars = stars.Add<StarGroup>();
  for (int i = 0; i < kStars; ++i) {
    Image& socket = kit::Icon(stars, "star", kStarSize);
    socket.color = kit::kShade;
    // The gold star is a child of its dark socket, so the socket stays in view when the gold one
    // is switched off. The list runs from left to right.
    row.stars->listStarActive.emplace_back(kit::Icon(socket.Object(), "star_gold", kStarSize).Object());
  }
}

}  // namespace

void BuildSongOffer(SceneObject& root) {
  auto& view = root.Add<UISongOffer>();
  SceneObject& card = kit::Popup(root);
  kit::Title(card, "Song offer");

  view.OneSongOffer = kit::Column(card, 8);
  view.singleCard = LargeCard(*view.OneSongOffer);
  view.singleCard.artistName = kit::Name(*view.OneSongOffer);
  view.singleCard.artistName->color = kit::kSoftInk;
  view.ThreeSongOffer = kit::Column(card, 20);
  for (SongCard& song : view.threeCards) song = RowCard(*view.ThreeSongOffer);
  // The layout for one song is in view at first, and the two are not meant to show together.
  view.ThreeSongOffer->SetActive(false);

  kit::Paragraph(card, "Yours to keep for one video");
  kit::TextButton(card, "Unlock", {kit::kPurple, "video"})
      .onClick.Connect(view, &UISongOffer::OnClick_Unlock);
  kit::QuietButton(card, "No thanks").onClick.Connect(view, &UISongOffer::OnClick_NoThank);
}

void BuildSongSuggestion(SceneObject& root) {
  auto& view = root.Add<UISongSuggest>();
  SceneObject& card = kit::Popup(root);
  view.card = LargeCard(card);

  // The lines colour the name and the rank brightly, so they need a dark ground.
  SceneObject& plate = kit::Panel(card, {kRowWidth, 280}, kit::kInk).Object();
  view.title2 = kit::Text(plate, "");
  // The lower inset of 104 is the rank's height of 80 plus its margin of 24, so the two texts meet
  // without overlapping.
  view.title2->Box().Stretch({kit::kGap, 24, kit::kGap, 104});
  view.rank = kit::Text(plate, "", 40);
  view.rank->Box().Dock(anchor::kBottom, 80, Margins::Sides(kit::kGap, 24));

  kit::PrimaryButton(card, "Accept", "trophy").onClick.Connect(view, &UISongSuggest::OnClickAccept);
  kit::CloseButton(card).onClick.Connect(view, &UISongSuggest::OnClickClose);
}

void BuildModeSelection(SceneObject& root) {
  auto& view = root.Add<UISongModeSelection>();
  SceneObject& card = kit::Popup(root);
  kit::Heading(card, "Choose a mode");
  AddMode(card, view, GameMode::Easy, "Easy", kit::kGreen,
          {view.easyName, view.pointEasy, view.starGroupEasy});
  AddMode(card, view, GameMode::Normal, "Normal", kit::kBlue,
          {view.normalName, view.pointNormal, view.starGroupNormal});
  // The view's fields for Nightmare are the ones named hard.
  AddMode(card, view, GameMode::Nightmare, "Nightmare", kit::kRed,
          {view.hardName, view.pointHard, view.starGroupHard});
  kit::CloseButton(card).onClick.Connect(view, &UISongModeSelection::ButtonClose);
}
