/*
 * Fits the root of a widget tree to the screen and turns a nested canvas into an ordinary
 * stretched rectangle. Attaching, enabling and reparenting all lead to FindPlace, which settles
 * the role before FitScreen acts on it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/device/Device.h"
#include "engine/ui/UiSystem.h"

void Canvas::SetMatch(float match) {
  match_ = match;
  FitScreen();
}

float Canvas::Match() const {
  const Vec2 scales = Device::Current().ScreenSize() / kReferenceSize;
  return match_.value_or(scales.x > scales.y ? 1 : 0);
}

void Canvas::FitScreen() {
  if (!root_) return;
  const Vec2 screen = glm::max(Device::Current().ScreenSize(), Vec2(1));
  const Vec2 scales = screen / kReferenceSize;
  // A geometric blend of both ratios. A screen of 1080 by 2400 gives 1 and 1.25; the default match
  // is then 0, so the scale is 1 and the area 1080 by 2400 units.
  const float scale = std::pow(scales.x, 1 - Match()) * std::pow(scales.y, Match());
  const Vec3 parentScale = Object().Parent() ? Object().Parent()->WorldScale() : Vec3(1);
  Object().SetLocalScale(scale / parentScale);
  Object().SetPosition({screen / 2.0f, 0});
  const Vec2 half = screen / scale / 2.0f;
  Box().SetArea({-half, half});
}

void Canvas::OnAttach() {
  if (!Object().Get<UiRect>()) RectOf(*this).Stretch();
  Widget::OnAttach();
  Box().canvas_ = this;
  FindPlace();
}

void Canvas::OnEnable() { FindPlace(); }

void Canvas::OnParentChanged() { FindPlace(); }

void Canvas::FindPlace() {
  const bool root = !Object().Parent() || !Object().Parent()->GetInParents<Canvas>();
  const bool wasRoot = std::exchange(root_, root);
  Box().coversScreen_ = root;
  // Only a change of role registers the canvas or resets its scale.
  if (root != wasRoot) {
    if (root) {
      UiSystem::Current().Register(*this);
    } else {
      Object().SetLocalScale(1);
      Box().Stretch();
    }
  }
  FitScreen();
}

REGISTER_COMPONENT(Canvas);
