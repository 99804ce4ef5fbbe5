/*
 * Shows a text block in a widget's rectangle and reports its size to the layout. Setters compare
 * first, so that an unchanged text or style costs no new layout.
 */
#include "engine/ui/Label.h"

#include <cmath>

// Needs no layout call of its own, since attaching a graphic asks for one.
Label::Label(std::string_view text, const TextStyle& style, Color textColor) : block_(text, style) {
  color = textColor;
  blocksTouches = false;
}

void Label::SetText(std::string_view text) {
  if (text == Text()) return;
  block_.SetText(text);
  Box().InvalidateLayout();
}

void Label::SetStyle(const TextStyle& style) {
  if (style == Style()) return;
  block_.SetStyle(style);
  Box().InvalidateLayout();
}

void Label::SetFontSize(float size) {
  // Edits a copy, so that SetStyle can still see the difference.
  TextStyle style = Style();
  style.size = size;
  SetStyle(style);
}

void Label::SetMarkup(bool markup) {
  TextStyle style = Style();
  style.markup = markup;
  SetStyle(style);
}

void Label::Draw(Painter& painter, Color tint) {
  // Multiplies in the tint of the widgets above.
  if (!Text().empty()) block_.Draw(painter, Object().WorldMatrix(), Box().LocalRect(), color * tint);
}

std::optional<float> Label::ContentLength(Axis axis) {
  // Rounded up, so that a box of this size never wraps or cuts the text.
  return std::ceil(axis == kHorizontal ? PreferredWidth() : PreferredHeight());
}

REGISTER_COMPONENT(Label);
