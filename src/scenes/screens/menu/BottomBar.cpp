/*
 * Builds the bar at the bottom of the menus, with one tab for home and one for discovery. AddTab
 * makes a tab's button, icon and caption, and BuildBottomBar hands them to UITopBottom together
 * with the normal and the focus colour. UITopBottom also handles the clicks. A further button for
 * cheats depends on the developer settings.
 */
#include "framework/devtools/DeveloperSettings.h"
#include "scenes/kit/Kit.h"
#include "scenes/screens/menu/Bars.h"
#include "screens/core/CheckNotch.h"
#include "screens/views/UITopBottom.h"

namespace {

/// Leaves a gap between the bar and the buttons above it.
constexpr float kPlateHeight = kit::kBottomBarHeight;

// Holds references only: the scene owns the parts, and the struct just carries them to the caller.
struct TabParts {
  Button& button;
  Image& icon;
  Label& caption;
};

TabParts AddTab(SceneObject& row, std::string_view id, std::string_view icon, float left) {
  Button& button = kit::BlankButton(row, std::string(id), {}, colors::kClear);
  // A tab covers half of the row's width: left 0 spans 0 to 0.5, and left 0.5 spans 0.5 to 1. A
  // third tab would need another share than 0.5.
  button.Box().Stretch().SetAnchors({left, 0}, {left + 0.5f, 1});
  SceneObject& face = kit::FaceOf(button).Object();
  Image& picture = kit::Icon(face, icon, 0);
  picture.Box().Place(anchor::kTop, {0, -18}, Vec2(76));
  Label& caption = kit::Text(face, id, kit::kSmallSize);
  caption.Box().Dock(anchor::kBottom, 54, {kit::kMargin, 0, kit::kMargin, 10});
  return {button, picture, caption};
}

}  // namespace

void BuildBottomBar(SceneObject& root) {
  auto& view = root.Add<UITopBottom>();
  view.color_normal = Color::Hex(0x9A93C2);
  view.color_focus = kit::kYellow;

  Image& plate = kit::Panel(root, {}, kit::kInk, 0);
  plate.Box().Dock(anchor::kBottom, kPlateHeight).Object().Add<CheckNotch>();
  // The row hangs from the plate's upper edge with a height of its own, so the tabs stay in place
  // if the plate's height changes.
  SceneObject& row = AddRect(plate.Object(), "Tabs").Dock(anchor::kTop, kPlateHeight).Object();

  const TabParts home = AddTab(row, "Home", "home", 0);
  view.btn_Home = home.button;
  view.img_Home = home.icon;
  view.txt_Home = home.caption;
  home.button.onClick.Connect(view, &UITopBottom::OnClick_Home);

  const TabParts discovery = AddTab(row, "Discovery", "compass", 0.5f);
  view.btn_Discovery = discovery.button;
  view.img_Discovery = discovery.icon;
  view.txt_Discovery = discovery.caption;
  discovery.button.onClick.Connect(view, [&view] { view.OnClick_Discovery(true); });

  // Whatever all players should see must be added above this line, since the function ends here
  // without the cheat setting.
  if (!DeveloperSettings::Load().cheatScreen) return;
  Button& trigger = kit::IconButton(row, "Cheat", "bug", kit::kSoftInk, 88);
  trigger.onClick.Connect(view, &UITopBottom::OnClickCheat);
}
