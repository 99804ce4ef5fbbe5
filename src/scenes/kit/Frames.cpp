/*
 * Builds the grounds and containers of a screen as trees of rectangles under the parent that each
 * function is given. Panel records the colour of a visible plate as a Ground, which TextColorIn
 * looks up to choose ink or white, so a plate has to exist before the texts and icons on it are
 * made. Popup and Page combine these pieces, starting with the dimmer or backdrop that lies behind
 * the rest.
 */
#include "scenes/kit/Frames.h"

#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/PackTint.h"
#include "scenes/kit/Pieces.h"
#include "scenes/kit/Texts.h"
#include "screens/core/CheckNotch.h"

namespace kit {
namespace {

template <class Line>
SceneObject& FittedLine(SceneObject& parent, std::string name, float gap) {
  UiRect& box = AddRect(parent, std::move(name));
  box.Object().Add<Line>(gap);
  return box.FitContent(true, true).Object();
}

}  // namespace

Image& Backdrop(SceneObject& root) {
  // The backdrop carries no Ground, so text placed straight on it comes out white, whatever the
  // pack's colour.
  auto& ground = AddRect(root, "Backdrop").Stretch().Object().Add<Image>(colors::kWhite);
  Tint(ground, PackColor::Background);

  struct Bubble {
    Vec2 place;
    float size;
  };
  // Places are shares of the backdrop and sizes are canvas units. On a width of 1080 the first
  // centre is 43 from the left with a radius of 190, so that bubble runs off the edge.
  for (const auto [place, size] :
       {Bubble{{0.04f, 0.83f}, 380}, {{0.97f, 0.62f}, 300}, {{0.1f, 0.3f}, 170}, {{0.88f, 0.1f}, 420}}) {
    Image& bubble = Panel(ground.Object(), {}, colors::kWhite.WithAlpha(0.07f), Image::kRound);
    bubble.Box().PlaceCenter(place, {0, 0}, Vec2(size));
  }
  return ground;
}

Image& Dim(SceneObject& root) { return AddRect(root, "Dim").Stretch().Object().Add<Image>(kDim); }

SceneObject& SafeArea(SceneObject& root) {
  SceneObject& area = AddRect(root, "SafeArea").Stretch().Object();
  area.Add<CheckNotch>();
  return area;
}

Image& Panel(SceneObject& parent, Vec2 size, Color color, float radius) {
  SceneObject& object = AddRect(parent, "Panel").SetSize(size).Object();
  // A fully transparent panel leaves no Ground, so what stands on it takes its text colour from a
  // plate further out.
  if (color.a > 0) object.Add<Ground>(color);
  return object.Add<Image>(color, radius);
}

SceneObject& Column(SceneObject& parent, float gap) {
  return FittedLine<ColumnLayout>(parent, "Column", gap);
}

SceneObject& Row(SceneObject& parent, float gap) { return FittedLine<RowLayout>(parent, "Row", gap); }

void Space(SceneObject& line, float length) { AddRect(line, "Space").SetSize(Vec2(length)); }

SceneObject& ScrollColumn(SceneObject& parent, float gap) {
  UiRect& content = AddRect(parent, "Scroll").Stretch().Object().Add<ScrollView>().Content();
  auto& column = content.Object().Add<ColumnLayout>(gap);
  column.padding = Margins::Sides(kMargin, kGap);
  column.stretchAcross = true;
  return content.FitContent(false, true).Object();
}

SceneObject& CaptionedRow(SceneObject& parent, std::string_view id, std::string_view icon, float freeWidth) {
  // Ink means that the parent is light, so the row is mist on a white card and white on a coloured
  // ground. Both are light enough for an ink caption.
  const Color color = TextColorIn(parent) == kInk ? kMist : kCard;
  SceneObject& row = Panel(parent, {kPopupWidth - 2 * kMargin, 140}, color, 40).Object();
  Icon(row, icon, 0).Box().Place(anchor::kLeft, {36, 0}, Vec2(68));
  // The row is 920 - 96 = 824 wide. With the default freeWidth of 200 the caption gets 824 - 132 -
  // 232 = 460.
  Align(Text(row, id), HorizontalAlign::Left).Box().Stretch({.left = 132, .right = freeWidth + kGap});
  return row;
}

SceneObject& Popup(SceneObject& root) {
  Dim(root);
  Image& card = Panel(root, {kPopupWidth, 0}, kCard, 64);
  card.shadowColor = Darker(kMist);
  card.shadowOffset = {0, -14};
  card.shadowSoftness = 0;
  card.Object().name = kPoppingName;
  card.Object().Add<ColumnLayout>(kGap + 8).padding = {kMargin, 64, kMargin, 68};
  return card.Box().FitContent(false, true).Object();
}

Button& CloseButton(SceneObject& popup) {
  Button& close = IconButton(popup, "Close", "close", kRed, 112);
  // The popup is a column: without IgnoreLayout the button would be stacked among its contents
  // instead of sitting on the corner.
  close.Box().IgnoreLayout().PlaceCenter(anchor::kTopRight, {-24, -24}, Vec2(112));
  return close;
}

PageParts Page(SceneObject& root, std::string_view titleId) {
  // Holds a counter of the default width and the margin beside it: 300 + 48 = 348.
  constexpr float kFreeEnd = 360;
  Image& backdrop = Backdrop(root);
  SceneObject& area = SafeArea(root);
  SceneObject& body = AddRect(area, "Body").Stretch({.top = kHeaderHeight}).Object();
  SceneObject& header = AddRect(area, "Header").Dock(anchor::kTop, kHeaderHeight).Object();

  Button& close = IconButton(header, "Close", "back");
  close.Box().Place(anchor::kLeft, {kMargin, 0}, Vec2(kIconButtonSize));
  Label& title = titleId.empty() ? Name(header, 68) : Text(header, titleId, 68);
  Align(title, HorizontalAlign::Left).Box().Stretch({kMargin + kIconButtonSize + kGap, 24, kFreeEnd, 24});
  return {backdrop, header, title, close, body};
}

}  // namespace kit
