/*
 * Lays out a page that lists A/B tests and lets a developer override the option in use.
 * BuildCheatScreen makes the page and hands the view a row template, whose builder is
 * BuildTestRow. That builder fills the fields of the row's CheatABTest with labels and toggles,
 * and the toggles report back to the same component.
 */
#include "scenes/developer/CheatScreen.h"

#include "framework/devtools/CheatABTest.h"
#include "framework/devtools/UICheat.h"
#include "scenes/kit/Kit.h"

namespace {

constexpr float kLineHeight = 52, kToggleHeight = 96;

// The width is zero because the card's column stretches its lines across; only the height counts.
SceneObject& AddLine(SceneObject& card, float height = kLineHeight) {
  return AddRect(card, "Line").SetSize({0, height}).Object();
}

// Gives the box one of the equal cells across its line.
void PutInCell(UiRect& box, int cell, int cells) {
  constexpr float kInset = 6;
  box.Stretch(Margins::Sides(kInset));
  // Cells count from 0, so cell 1 of 3 reaches from one third to two thirds of the line. The inset
  // keeps neighbours apart.
  box.SetAnchors({float(cell) / float(cells), 0}, {float(cell + 1) / float(cells), 1});
}

Label& AddText(SceneObject& line, int cell, int cells, float size = 32) {
  Label& label = kit::Align(kit::Name(line, size), HorizontalAlign::Left);
  PutInCell(label.Box(), cell, cells);
  return label;
}

Toggle& AddToggle(SceneObject& line, const char* name, int cell, int cells) {
  SceneObject& object = AddRect(line, name).Object();
  PutInCell(RectOf(object), cell, cells);
  // Both faces carry the same caption and fill the same cell, so the toggle looks as if it only
  // changes colour.
  const auto pill = [&](Color color) {
    Image& face = kit::Panel(object, {}, color, Image::kRound);
    kit::Value(face.Box().Stretch().Object(), name, kit::kSmallSize).Box().Stretch();
    return &face.Object();
  };
  auto& toggle = object.Add<Toggle>();
  // Built in a statement of its own so that the off face is the earlier child. As two arguments of
  // SetMarks, the faces could be created in either order.
  SceneObject* off = pill(kit::kMist);
  toggle.SetMarks(pill(kit::kGreen), off);
  return toggle;
}

void AddFacts(SceneObject& card, CheatABTest& row) {
  row.abTestName = AddText(AddLine(card, 64), 0, 1, kit::kTextSize);
  // Takes the row's fields by reference so that it can fill them: the name goes in the left half
  // of the line and the data in the right.
  const auto addOption = [&](Ref<Label>& name, Ref<Label>& data) {
    SceneObject& line = AddLine(card);
    name = AddText(line, 0, 2);
    data = AddText(line, 1, 2);
    data->color = kit::kSoftInk;
  };
  addOption(row.abOptionA_Name, row.abOptionA_Data);
  addOption(row.abOptionB_Name, row.abOptionB_Data);
  addOption(row.abOptionC_Name, row.abOptionC_Data);

  SceneObject& line = AddLine(card);
  row.percentUser = AddText(line, 0, 3, 28);
  row.state = AddText(line, 1, 3, 28);
  row.focusOpIdx = AddText(line, 2, 3, 28);
}

void AddToggles(SceneObject& card, CheatABTest& row) {
  SceneObject& line = AddLine(card, kToggleHeight);
  row.currentToggle = AddToggle(line, "Current", 0, 2);
  // Display only; the developer changes the override beside it instead.
  row.currentToggle->SetInteractable(false);
  row.overrideToggle = AddToggle(line, "Override", 1, 2);

  SceneObject& chooser = AddLine(card, kToggleHeight);
  row.gOChooseOverrideAB = chooser;
  row.toggleChooseA = AddToggle(chooser, "A", 0, 3);
  row.toggleChooseB = AddToggle(chooser, "B", 1, 3);
  row.toggleChooseC = AddToggle(chooser, "C", 2, 3);
  // In the order of the letters, so index 0 is A and index 2 is C.
  row.listChooseToggles = {row.toggleChooseA, row.toggleChooseB, row.toggleChooseC};

  // The handlers are not given the new value, so the row has to read it from its toggles. They are
  // connected once the toggles are all assigned, and none can meet an unset one.
  row.overrideToggle->onChanged.Connect(row, [&row](bool) { row.OnToggleOverrideChange(); });
  row.toggleChooseA->onChanged.Connect(row, [&row](bool) { row.OnToggleOptionAChange(); });
  row.toggleChooseB->onChanged.Connect(row, [&row](bool) { row.OnToggleOptionBChange(); });
  row.toggleChooseC->onChanged.Connect(row, [&row](bool) { row.OnToggleOptionCChange(); });
}

void BuildTestRow(SceneObject& card) {
  auto& row = card.Add<CheatABTest>();
  // The same colour as the card's image and ground below; change them together.
  row.originalOptColor = kit::kCard;
  row.currentOptionColor = Color::Hex(0xFFF3C9);
  row.backGroundImg = card.Add<Image>(kit::kCard, kit::kRadius);
  card.Add<kit::Ground>(kit::kCard);
  auto& column = card.Add<ColumnLayout>(12);
  column.padding = Margins::All(kit::kGap);
  column.stretchAcross = true;
  // The height follows the content, while the width does not.
  RectOf(card).FitContent(false, true);
  AddFacts(card, row);
  AddToggles(card, row);
}

}  // namespace

void BuildCheatScreen(SceneObject& root) {
  auto& view = root.Add<UICheat>();
  const kit::PageParts page = kit::Page(root, "");
  // The title is written straight to the label, like the other untranslated text of this screen.
  page.title.SetText("A/B tests");
  page.close.onClick.Connect(view, &UICheat::OnBackKeyAndroid);
  view.rowList = kit::ScrollColumn(page.body);
  view.rowTemplate = {"CheatABTest", BuildTestRow};
}
