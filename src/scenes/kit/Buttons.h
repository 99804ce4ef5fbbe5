// The kit's buttons. Each answers a press by shrinking. An object is named after its English caption, and
// keeps that name in every language.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "scenes/kit/Style.h"

namespace kit {

struct ButtonLook {
  Color color = kYellow;
  std::string_view icon;
  Vec2 size{kButtonWidth, kButtonHeight};
};

/// A raised pill with a localized caption.
Button& TextButton(SceneObject& parent, std::string_view id, const ButtonLook& look);
Button& PrimaryButton(SceneObject& parent, std::string_view id, std::string_view icon = {});
Button& SecondaryButton(SceneObject& parent, std::string_view id, std::string_view icon = {});
/// A pill whose caption code writes, such as a price: see CaptionOf.
Button& ValueButton(SceneObject& parent, std::string name, const ButtonLook& look);
/// A switched-off icon in the place of a value button's own, to show instead of it.
Image& SpareIcon(const Button& button, std::string_view icon);
/// A round button with an icon alone.
Button& IconButton(SceneObject& parent, std::string name, std::string_view icon, Color color = kMist,
                   float size = kIconButtonSize);
/// A rounded square with an icon, and its caption below.
Button& TileButton(SceneObject& parent, std::string_view id, std::string_view icon, Color color,
                   float size = 150);
/// Only a caption: for declining.
Button& QuietButton(SceneObject& parent, std::string_view id);
/// A button with an empty face, for rows and cells to fill.
Button& BlankButton(SceneObject& parent, std::string name, Vec2 size, Color color, float radius = kRadius);

struct SwitchParts {
  Toggle& toggle;
  /// The track in each state.
  SceneObject &on, &off;
  /// Starts at the left end. Its owner slides it by its anchors and pivot.
  UiRect& knob;
};
/// An on/off switch.
SwitchParts Switch(SceneObject& parent, std::string name);
/// A pill that is lit while it is the one chosen in its group.
Toggle& Tab(SceneObject& parent, std::string_view id, ToggleGroup& group, Vec2 size = {300, 104});

/// The coloured part of a kit button; what is put on it shrinks with it.
Image& FaceOf(const Button& button);
Label& CaptionOf(const Button& button);

}  // namespace kit
