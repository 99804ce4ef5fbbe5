/*
 * Makes every label from Value, a single line that may shrink to half its size. The other kinds
 * change its style through Restyle, and the localized ones hand it to LocalizeUnit. The colour is
 * looked up once, at creation, so the parent must already stand on its final Ground.
 */
#include "scenes/kit/Texts.h"

#include "framework/localization/LocalizeUnit.h"

namespace kit {
namespace {

constexpr float kLineHeight = 1.5f;
constexpr float kMostShrinking = 0.5f;

Label& Restyle(Label& label, const std::function<void(TextStyle&)>& change) {
  TextStyle style = label.Style();
  change(style);
  label.SetStyle(style);
  return label;
}

}  // namespace

Color TextColorIn(const SceneObject& parent) {
  const Ground* ground = parent.GetInParents<Ground>();
  return ground ? TextOn(ground->color) : colors::kWhite;
}

Label& Value(SceneObject& parent, std::string_view text, float size) {
  const TextStyle style{.size = size, .wrap = false, .shrinkToFit = true, .leastSize = size * kMostShrinking};
  // At the default size of 46 the box is 824 wide and 69 high.
  UiRect& box = AddRect(parent, "Label").SetSize({kPopupWidth - 2 * kMargin, size * kLineHeight});
  return box.Object().Add<Label>(text, style, TextColorIn(parent));
}

Label& Name(SceneObject& parent, float size) {
  return Restyle(Value(parent, "", size), [](TextStyle& style) {
    // A name shrinks less than a Value before the ellipsis cuts it: from 68 down to 51, not 34.
    style.leastSize = style.size * 0.75f;
    style.ellipsis = true;
    style.markup = false;
  });
}

void Localize(Label& label, std::string_view id) { LocalizeUnit::Localize(label, id); }

Label& Text(SceneObject& parent, std::string_view id, float size) {
  Label& label = Restyle(Value(parent, id, size), [](TextStyle& style) { style.wrap = true; });
  Localize(label, id);
  return label;
}

Label& Title(SceneObject& parent, std::string_view id) {
  Label& label = Text(parent, id, kTitleSize);
  // White means that no light Ground lies below. Only then does the title get a shadow; an ink one
  // stays plain.
  if (label.color != colors::kWhite) return label;
  return Restyle(label, [](TextStyle& style) {
    style.shadowColor = kShadow;
    style.shadowOffset = {0, -6};
  });
}

Label& Heading(SceneObject& parent, std::string_view id) { return Text(parent, id, kHeadingSize); }

Label& Paragraph(SceneObject& parent, std::string_view id) {
  Label& label = Restyle(Value(parent, id), [](TextStyle& style) {
    style.wrap = true;
    // The box grows in height with the wrapped text, so the font keeps its size instead of
    // shrinking.
    style.shrinkToFit = false;
    style.lineSpacing = 1.15f;
  });
  label.Box().FitContent(false, true);
  if (!id.empty()) Localize(label, id);
  return label;
}

Label& Align(Label& label, HorizontalAlign side) {
  return Restyle(label, [side](TextStyle& style) { style.horizontal = side; });
}

}  // namespace kit

REGISTER_COMPONENT(kit::Ground);
