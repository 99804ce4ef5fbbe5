// The kit's small parts: icons, badges, counters and bars.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "scenes/kit/Style.h"

namespace kit {

/// One of the pictures in art/icons.
Sprite IconSprite(std::string_view name);
/// A picture that lets touches through.
Image& Picture(SceneObject& parent, Sprite sprite, Vec2 size);
/// A white icon takes the colour of text where it stands; a coloured one keeps its own.
Image& Icon(SceneObject& parent, std::string_view name, float size);
/// An icon on a disc: the picture at the head of a popup.
Image& Emblem(SceneObject& parent, std::string_view icon, Color color, float size = 200);

/// A small pill as wide as its localized word. The pill is the label's parent.
Label& Badge(SceneObject& parent, std::string_view id, Color color);
/// An icon and an amount on a dark pill. The pill is the label's parent.
Label& Counter(SceneObject& parent, std::string_view icon, Vec2 size = {300, 92});
Slider& ProgressBar(SceneObject& parent, Color color, Vec2 size);
/// Turns for as long as it is active.
Image& Spinner(SceneObject& parent, float size);
TextField& Field(SceneObject& parent, std::string name, std::string_view placeholderId);

/// The rectangle of the pill around a badge's or a counter's label.
UiRect& PillOf(const Label& label);

}  // namespace kit
