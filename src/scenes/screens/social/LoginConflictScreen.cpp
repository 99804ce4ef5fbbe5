/*
 * Builds the popup in which a player picks one of two saved games, and a second layer that asks to
 * confirm the pick. A choice is a plate with a toggle and four numbers, and the second layer shows
 * one more such set of numbers. AddNumbers makes the labels for all three sets, cloud, local and
 * final, so they share one order and one look. The view handles Continue, OK and Back.
 */
#include "profile/social/UILoginConflict.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/social/SocialPieces.h"
#include "scenes/screens/social/SocialScreens.h"

namespace {

constexpr Vec2 kChoiceSize{396, 640};
constexpr float kLineHeight = 96;

/// Fills the bottom of the plate.
UILoginConflict::Column AddNumbers(SceneObject& plate) {
  // Lowered before each line is placed, so the first line lies highest: 24 + 4 * 96 = 408 becomes
  // 312, then 216, 120 and 24.
  float fromBottom = 24 + 4 * kLineHeight;
  const auto line = [&](std::string_view icon) -> Label& {
    fromBottom -= kLineHeight;
    SceneObject& box =
        AddRect(plate, "Line").Place(anchor::kBottom, {0, fromBottom}, {316, kLineHeight}).Object();
    kit::Icon(box, icon, 0).Box().Place(anchor::kLeft, {0, 0}, Vec2(64));
    Label& number = kit::Align(kit::Value(box, "0", 52), HorizontalAlign::Right);
    number.Box().Stretch({.left = 80});
    return number;
  };
  // Items in braces are evaluated from left to right, which the counting down relies on. Their
  // order must also match the fields of Column.
  return {line("star_gold"), line("diamond"), line("shirt"), line("music")};
}

Toggle& AddChoice(SceneObject& line, const std::string& id, std::string_view icon,
                  UILoginConflict::Column& numbers) {
  SceneObject& plate = kit::Panel(line, kChoiceSize, kit::kMist).Object();
  plate.name = id;
  kit::Icon(plate, icon, 0).Box().Place(anchor::kTop, {0, -36}, Vec2(104));
  kit::Text(plate, id).Box().Place(anchor::kTop, {0, -146}, {kChoiceSize.x - 48, 72});
  numbers = AddNumbers(plate);

  Image& ring = kit::Panel(plate, {}, kit::kGreen);
  ring.Box().Stretch();
  ring.ringWidth = 10;
  kit::Emblem(ring.Object(), "check", kit::kGreen, 80)
      .Box()
      .PlaceCenter(anchor::kTopRight, {-24, -24}, Vec2(80));
  auto& toggle = plate.Add<Toggle>();
  // The check is a child of the ring, so this one mark covers both.
  toggle.SetMarks(&ring.Object());
  // The first choice creates the group on the line and the second finds it there, which puts both
  // toggles in one group.
  toggle.SetGroup(&line.GetOrAdd<ToggleGroup>());
  return toggle;
}

void AddDecision(SceneObject& root, UILoginConflict& view) {
  const SubView decision =
      AddSubView(root, UILoginConflict::kShowDecisionClip, UILoginConflict::kHideDecisionClip);
  view.decisionScreen = decision.panel;
  view.decisionAnimation = decision.animation;
  auto& card = kit::Popup(decision.panel);
  kit::Heading(card, "Keep this progress?");
  SceneObject& plate = kit::Panel(card, {520, 540}, kit::kMist).Object();
  view.decisionTitle = kit::Value(plate, "", kit::kHeadingSize);
  view.decisionTitle->Box().Dock(anchor::kTop, 140, Margins::Sides(kit::kGap));
  view.final = AddNumbers(plate);
  kit::Paragraph(card, "The other one will be replaced.").color = kit::kRed;
  kit::PrimaryButton(card, "OK").onClick.Connect(view, &UILoginConflict::OnClick_OKButton);
  kit::QuietButton(card, "Back").onClick.Connect(view, &UILoginConflict::OnClick_BackButton);
}

}  // namespace

void BuildLoginConflictScreen(SceneObject& root) {
  auto& view = root.Add<UILoginConflict>();
  auto& card = kit::Popup(root);
  kit::Heading(card, "Two saved games");
  kit::Paragraph(card, "Choose the progress that you want to keep.").color = kit::kSoftInk;
  auto& choices = kit::Row(card);
  view.toggleCloud = AddChoice(choices, "CLOUD", "cloud", view.cloud);
  view.toggleLocal = AddChoice(choices, "LOCAL", "phone", view.local);
  // Set once both toggles are in the group, so the popup opens with the cloud's progress chosen.
  view.toggleCloud->SetOn(true);
  kit::PrimaryButton(card, "Continue").onClick.Connect(view, &UILoginConflict::OnClick_Continue);
  // Added after the card, so that the layer lies over it.
  AddDecision(root, view);
}
