/*
 * Builds small widgets out of panels, icons and labels, and returns the part that callers go on to
 * change. For Badge and Counter that is the inner label, from which PillOf climbs one step to the
 * pill, so the label has to stay a direct child of it. Icons and labels are added after their
 * pill, because they take their colour from its Ground.
 */
#include "scenes/kit/Pieces.h"

#include <set>

#include "engine/motion/AnimationPlayer.h"
#include "engine/ui/Layout.h"
#include "scenes/kit/Frames.h"
#include "scenes/kit/Texts.h"

namespace kit {
namespace {

// Icon tints every picture that is not listed here with the text colour, so a new multicoloured
// one has to be added to keep its own colours.
bool HasOwnColors(std::string_view icon) {
  static const std::set<std::string_view> colored{"avatar",     "chest",        "coin",     "coins",
                                                  "diamond",    "diamonds",     "life",     "medal_bronze",
                                                  "medal_gold", "medal_silver", "star_gold"};
  return colored.contains(icon);
}

}  // namespace

Sprite IconSprite(std::string_view name) { return Sprite::Load("art/icons/" + std::string(name) + ".svg"); }

Image& Picture(SceneObject& parent, Sprite sprite, Vec2 size) {
  auto& image = AddRect(parent, "Picture").SetSize(size).Object().Add<Image>(std::move(sprite));
  image.blocksTouches = false;
  return image;
}

Image& Icon(SceneObject& parent, std::string_view name, float size) {
  Image& image = Picture(parent, IconSprite(name), Vec2(size));
  image.Object().name = "Icon";
  if (!HasOwnColors(name)) image.color = TextColorIn(parent);
  return image;
}

Image& Emblem(SceneObject& parent, std::string_view icon, Color color, float size) {
  Image& disc = Panel(parent, Vec2(size), color, Image::kRound);
  Icon(disc.Object(), icon, size * 0.58f);
  return disc;
}

Label& Badge(SceneObject& parent, std::string_view id, Color color) {
  Image& pill = Panel(parent, {0, 56}, color, Image::kRound);
  pill.blocksTouches = false;
  // The width adds up from the inside: the label fits its word and the row adds 22 at each end, so
  // a word 100 wide makes a pill of 144.
  pill.Object().Add<RowLayout>().padding = Margins::Sides(22);
  pill.Box().FitContent(true, false);
  Label& label = Value(pill.Object(), id, 30);
  label.Box().FitContent(true, false);
  if (!id.empty()) Localize(label, id);
  return label;
}

Label& Counter(SceneObject& parent, std::string_view icon, Vec2 size) {
  Image& pill = Panel(parent, size, kShade, Image::kRound);
  pill.Object().name = "Counter";
  // At a height of 92 the icon's centre is 41.4 from the left end, so it sticks out by 4.6. The
  // amount starts at 92, clear of it.
  Icon(pill.Object(), icon, size.y).Box().PlaceCenter(anchor::kLeft, {size.y * 0.45f, 0}, Vec2(size.y));
  Label& amount = Value(pill.Object(), "0", size.y * 0.52f);
  amount.Box().Stretch({.left = size.y, .right = size.y * 0.3f});
  return amount;
}

Slider& ProgressBar(SceneObject& parent, Color color, Vec2 size) {
  SceneObject& track = Panel(parent, size, kShade, Image::kRound).Object();
  Image& fill = Panel(track, size, color, Image::kRound);
  auto& bar = track.Add<Slider>();
  bar.SetParts(&fill.Box().Stretch());
  // The bar only displays: its value is set by code, not by touch.
  bar.SetInteractable(false);
  return bar;
}

Image& Spinner(SceneObject& parent, float size) {
  Image& icon = Icon(parent, "spinner", size);
  auto& player = icon.Object().Add<AnimationPlayer>();
  // One full turn takes 0.9 seconds. Its two ends are the same angle, so the loop shows no jump.
  player.AddClip(
      "Spin", AnimationClip{.loops = true}.Drive("", AnimationClip::Channel::AngleZ, {{0, 0}, {0.9f, -360}}));
  player.restingClip = "Spin";
  return icon;
}

TextField& Field(SceneObject& parent, std::string name, std::string_view placeholderId) {
  SceneObject& box = Panel(parent, {kPopupWidth - 2 * kMargin, 124}, kMist, Image::kRound).Object();
  box.name = std::move(name);
  auto& field = box.Add<TextField>();
  field.TextArea().Stretch(Margins::Sides(kMargin));
  // The text field brings its own two labels, which do not come from Value, so their colour and
  // size have to be set here.
  field.TextLabel().color = kInk;
  field.Placeholder().color = kSoftInk;
  for (Label* label : {&field.TextLabel(), &field.Placeholder()}) label->SetFontSize(kTextSize);
  Localize(field.Placeholder(), placeholderId);
  return field;
}

UiRect& PillOf(const Label& label) { return RectOf(*label.Object().Parent()); }

}  // namespace kit
