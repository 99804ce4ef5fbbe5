/*
 * Holds the outlined label, the lives pill and the animal's sentence panel that several screens of
 * a run use. The builders place the widgets and either return them or store them in the view,
 * which fills them in.
 */
#include "scenes/screens/play/PlayPieces.h"

#include "scenes/kit/Kit.h"
#include "screens/core/SentenceScreen.h"

Label& Outlined(Label& label) {
  TextStyle style = label.Style();
  style.outlineColor = kit::kInk;
  // The edge grows with the text: a label of size 124 gets an outline of 7.75. The size therefore
  // has to be set before this call.
  style.outlineWidth = style.size / 16;
  label.SetStyle(style);
  return label;
}

LivesPill AddLivesPill(SceneObject& parent) {
  SceneObject& pill = kit::Panel(parent, {250, 100}, kit::kShade, Image::kRound).Object();
  Image& head = kit::Picture(pill, {}, {});
  // A head of 132 in a pill of 100 sticks out, by 22 above and 10 below.
  head.Box().PlaceCenter(anchor::kLeft, {62, 6}, Vec2(132));
  Label& count = kit::Value(pill, "", 54);
  count.Box().Stretch({.left = 120, .right = 20});
  return {RectOf(pill), head, count};
}

void AddSentencePanel(SentenceScreen& view, SceneObject& parent, float width, float height) {
  // The neck comes to 256 * 100 / 320 = 80.
  constexpr float kHeadSize = 256, kNeckWidth = kHeadSize * 100 / 320, kAnimalX = -130;
  view.panelText =
      AddRect(parent, "Sentence").Place({1, height}, {0, 0}, {width, 170}).SetPivot(anchor::kRight);
  SceneObject& panel = view.panelText->Object();

  // The animal looks over the top of the card, towards its words.
  view.dinoNeck = kit::Picture(panel, {}, {});
  view.dinoNeck->Box().PlaceCenter(anchor::kTopRight, {kAnimalX, 30}, Vec2(kNeckWidth));
  view.dinoHead_1 = kit::Picture(panel, {}, {});
  view.dinoHead_1->Box().PlaceCenter(anchor::kTopRight, {kAnimalX, 138}, Vec2(kHeadSize));
  view.dinoHead_1->Object().SetLocalScale({-1, 1, 1});

  // Added after the neck and head, so it is drawn over the neck's lowest 10 units.
  Image& card = kit::Panel(panel, {}, kit::kCard);
  card.Box().Stretch();
  card.shadowColor = kit::kShadow;
  view.txtSentence = kit::Value(card.Object(), "", 64);
  view.txtSentence->Box().Stretch(Margins::Sides(kit::kGap));
}
