// The kit's grounds and containers: what a screen is laid out on.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "scenes/kit/Style.h"

namespace kit {

/// The object of this name pops in when its screen appears.
inline constexpr const char* kPoppingName = "Card";

/// Fills the screen with the current animal's colour, under a few soft bubbles.
Image& Backdrop(SceneObject& root);
/// Darkens what lies behind, and takes its touches.
Image& Dim(SceneObject& root);
/// The part of the screen that no notch covers.
SceneObject& SafeArea(SceneObject& root);

Image& Panel(SceneObject& parent, Vec2 size, Color color = kCard, float radius = kRadius);
/// Centred in their parent until placed, and as large as their children need.
SceneObject& Column(SceneObject& parent, float gap = kGap);
SceneObject& Row(SceneObject& parent, float gap = kGap);
void Space(SceneObject& line, float length);
/// A scrolling column that fills its parent; returns the column.
SceneObject& ScrollColumn(SceneObject& parent, float gap = kGap);
/// A plate with an icon and a localized caption; its right end is free for a switch or a button.
SceneObject& CaptionedRow(SceneObject& parent, std::string_view id, std::string_view icon,
                          float freeWidth = 200);

/// A white card in the middle of a dimmed screen. It is a column, as high as what is put in it.
SceneObject& Popup(SceneObject& root);
/// The button "Close" on a popup's corner.
Button& CloseButton(SceneObject& popup);

struct PageParts {
  Image& backdrop;
  /// Its right end is free for a counter or a button.
  SceneObject& header;
  Label& title;
  /// Named "Close".
  Button& close;
  SceneObject& body;
};
/// A whole screen with a header. With an empty id, code writes the title.
PageParts Page(SceneObject& root, std::string_view titleId);

}  // namespace kit
