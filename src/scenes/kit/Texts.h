// The kit's labels. Each shrinks to fit its box, spans the width of a popup until it is placed, and takes
// ink on a card and white elsewhere.
#pragma once

#include "engine/ui/Label.h"
#include "scenes/kit/Style.h"

namespace kit {

/// Marks an object whose ground has this colour, so that the labels below it can be read.
struct Ground : Component {
  explicit Ground(Color color) : color(color) {}
  Color color;
};
Color TextColorIn(const SceneObject& parent);

// These follow the player's language. `id` is the English text.
Label& Title(SceneObject& parent, std::string_view id);
Label& Heading(SceneObject& parent, std::string_view id);
Label& Text(SceneObject& parent, std::string_view id, float size = kTextSize);
/// Wraps, and grows as high as it needs.
Label& Paragraph(SceneObject& parent, std::string_view id);
void Localize(Label& label, std::string_view id);

/// One line that code writes: a number, or a text that it has localized itself.
Label& Value(SceneObject& parent, std::string_view text, float size = kTextSize);
/// The same for names from outside: no markup, and an ellipsis when too long.
Label& Name(SceneObject& parent, float size = kTextSize);

Label& Align(Label& label, HorizontalAlign side);

}  // namespace kit
