/*
 * Builds the kit's buttons, switches and tabs from one pattern: an outer object that takes the
 * touches and a child named "Face" that is seen and shrinks when pressed. BlankButton makes the
 * bare pair, RaisedButton adds an edge below it, and the other buttons put icons and captions on
 * top. FaceOf and CaptionOf find these parts again from the button alone, so they rely on the
 * face's name and on the order of the labels.
 */
#include "scenes/kit/Buttons.h"

#include "scenes/kit/Frames.h"
#include "scenes/kit/Pieces.h"
#include "scenes/kit/Texts.h"
#include "screens/core/ButtonResponsive.h"

namespace kit {
namespace {

constexpr const char* kFaceName = "Face";

/// The face is a child, so that the touch area stays whole while it shrinks.
Image& AddFace(SceneObject& control, Color color, float radius) {
  Image& face = Panel(control, {}, color, radius);
  face.Object().name = kFaceName;
  face.Box().Stretch();
  auto& response = control.Add<ButtonResponsive>();
  response.isUsingChildImage = true;
  response.childTransform = face.Object();
  return face;
}

Button& RaisedButton(SceneObject& parent, std::string name, Vec2 size, Color color, float radius) {
  Button& button = BlankButton(parent, std::move(name), size, color, radius);
  Image& face = FaceOf(button);
  // A see-through face would let the edge beneath it show, so it gets none.
  if (color.a < 1) return button;
  face.shadowColor = Darker(color);
  // The edge grows with the button up to 10 units: a height of 100 gives 7, and from about 143 on
  // it stays at 10.
  face.shadowOffset = {0, -std::min(10.0f, size.y * 0.07f)};
  face.shadowSoftness = 0;
  return button;
}

}  // namespace

Button& BlankButton(SceneObject& parent, std::string name, Vec2 size, Color color, float radius) {
  SceneObject& object = AddRect(parent, std::move(name)).SetSize(size).Object();
  AddFace(object, color, radius);
  return object.Add<Button>();
}

Button& ValueButton(SceneObject& parent, std::string name, const ButtonLook& look) {
  Button& button = RaisedButton(parent, std::move(name), look.size, look.color, Image::kRound);
  SceneObject& face = FaceOf(button).Object();
  const float height = look.size.y;
  Margins margins = Margins::Sides(height * 0.3f, height * 0.06f);
  if (!look.icon.empty()) {
    SpareIcon(button, look.icon).Object().SetActive(true);
    // Leaves room for the icon, which ends at 0.28 + 0.54 = 0.82 of the height. On a button 100
    // high it spans 28 to 82, and the caption starts at 90.
    margins.left = height * 0.9f;
    // A wide button also gets a larger margin on the right, 63 at a height of 100, which brings
    // the caption back towards the middle. On a narrower one the text needs that room.
    if (look.size.x >= height * 4) margins.right = margins.left * 0.7f;
  }
  // Empty for now: the caller fills it in, reaching it through CaptionOf as TextButton does.
  Value(face, "", std::min(60.0f, height * 0.42f)).Box().Stretch(margins);
  return button;
}

Image& SpareIcon(const Button& button, std::string_view icon) {
  const float height = button.Box().Size().y;
  Image& image = Icon(FaceOf(button).Object(), icon, 0);
  image.Box().Place(anchor::kLeft, {height * 0.28f, 0}, Vec2(height * 0.54f));
  // Hidden until the caller activates it, so that a button can show its icon only at times.
  // ValueButton does so at once.
  image.Object().SetActive(false);
  return image;
}

Button& TextButton(SceneObject& parent, std::string_view id, const ButtonLook& look) {
  Button& button = ValueButton(parent, std::string(id), look);
  Label& caption = CaptionOf(button);
  TextStyle style = caption.Style();
  // Translations differ in length, so a long caption may break into lines.
  style.wrap = true;
  caption.SetStyle(style);
  Localize(caption, id);
  return button;
}

Button& PrimaryButton(SceneObject& parent, std::string_view id, std::string_view icon) {
  return TextButton(parent, id, {kYellow, icon});
}

Button& SecondaryButton(SceneObject& parent, std::string_view id, std::string_view icon) {
  return TextButton(parent, id, {kMist, icon});
}

Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, Color color, float size) {
  Button& button = RaisedButton(parent, std::move(name), Vec2(size), color, Image::kRound);
  Icon(FaceOf(button).Object(), icon, size * 0.52f);
  return button;
}

Button& TileButton(SceneObject& parent, std::string_view id, std::string_view icon, Color color, float size) {
  // The caption may be wider than the tile, so that a long word need not shrink below its neighbours'.
  constexpr float kCaptionHeight = 52, kCaptionOverhang = 44;
  Button& button =
      RaisedButton(parent, std::string(id), {size, size + kCaptionHeight + 12}, color, size * 0.3f);
  Image& face = FaceOf(button);
  // The button is 64 higher than the tile, and this takes the face from the whole button to the
  // square at its top. A size of 200 gives a button of 200 by 264, where a touch on the caption
  // counts too.
  face.Box().PlaceCenter(anchor::kTop, {0, -size / 2}, Vec2(size));
  Icon(face.Object(), icon, size * 0.6f);
  // The caption hangs from the button and not from the face, so it keeps its size while the tile
  // shrinks.
  Label& caption = Value(button.Object(), id, 32);
  caption.Box().Dock(anchor::kBottom, kCaptionHeight, Margins::Sides(-kCaptionOverhang));
  Localize(caption, id);
  return button;
}

Button& QuietButton(SceneObject& parent, std::string_view id) {
  // The face is clear, but the whole 104 units of height still take touches, so the small text is
  // easy to hit.
  Button& button = BlankButton(parent, std::string(id), {kButtonWidth, 104}, colors::kClear);
  Label& caption = Text(FaceOf(button).Object(), id);
  caption.color = TextColorIn(parent).WithAlpha(0.8f);
  caption.Box().Stretch();
  return button;
}

SwitchParts Switch(SceneObject& parent, std::string name) {
  constexpr float kKnob = 72, kInset = 10;
  SceneObject& object = AddRect(parent, std::move(name)).SetSize({168, kKnob + 2 * kInset}).Object();
  SceneObject& face = AddFace(object, colors::kClear, 0).Object();
  const auto track = [&](Color color) -> SceneObject& {
    return Panel(face, {}, color, Image::kRound).Box().Stretch().Object();
  };
  // Made before the green track, so it lies beneath it. Toggle gets both as its marks for off and
  // on.
  SceneObject& off = track(Darker(kMist, 0.78f));
  SceneObject& on = track(kGreen);
  // The inset keeps the knob off the track's edge. The rail is 148 wide and the knob 72, which
  // leaves it 76 to travel.
  SceneObject& rail = AddRect(face, "Rail").Stretch(Margins::All(kInset)).Object();
  // Starts at the left, in the place for off. The knob is handed back in SwitchParts, so that the
  // caller can move it.
  UiRect& knob = Panel(rail, {}, kCard, Image::kRound).Box().Place(anchor::kLeft, {0, 0}, Vec2(kKnob));
  auto& toggle = object.Add<Toggle>();
  toggle.SetMarks(&on, &off);
  return {toggle, on, off, knob};
}

Toggle& Tab(SceneObject& parent, std::string_view id, ToggleGroup& group, Vec2 size) {
  SceneObject& object = AddRect(parent, std::string(id)).SetSize(size).Object();
  SceneObject& face = AddFace(object, colors::kClear, 0).Object();
  // Each state is a whole pill with a caption of its own, so switching the tab just swaps the two.
  const auto state = [&](Color color) {
    Image& pill = Panel(face, {}, color, Image::kRound);
    pill.Box().Stretch();
    Text(pill.Object(), id, size.y * 0.4f).Box().Stretch(Margins::Sides(24));
    return &pill.Object();
  };
  auto& toggle = object.Add<Toggle>();
  // Built in a statement of its own, so that it comes before the yellow pill among the children.
  // Its colour depends on whether the text around it is dark or light.
  SceneObject* off = state(TextColorIn(parent) == kInk ? kMist : kShade);
  toggle.SetMarks(state(kYellow), off);
  toggle.SetGroup(&group);
  return toggle;
}

// Works only for a button that has a direct child named "Face" with an image, as those made by
// BlankButton do; the result is not checked.
Image& FaceOf(const Button& button) { return *button.Object().FindChild(kFaceName)->Get<Image>(); }

// Takes the first label below the button, so a further label has to come after the caption. A
// button without a label must not be passed.
Label& CaptionOf(const Button& button) { return *button.Object().GetInChildren<Label>(true); }

}  // namespace kit
