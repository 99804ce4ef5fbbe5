// The rectangle of a widget, held to its parent's by anchors. Units are the canvas's; y points up.
//
// The object's local position is the place of the pivot, so tweens and SetPosition move widgets as they move
// anything else. A parent without a rectangle of its own passes on the one above it.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

class Canvas;
class ClipMask;
class Graphic;
class Layout;
class WidgetGroup;

/// Indexes a Vec2.
enum Axis { kHorizontal = 0, kVertical = 1 };

struct Margins {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
  static constexpr Margins Sides(float x, float y = 0) { return {x, y, x, y}; }
  Vec2 Total() const { return {left + right, top + bottom}; }
  Rect Inside(const Rect& outer) const {
    return {outer.min + Vec2(left, bottom), outer.max - Vec2(right, top)};
  }
};

/// Places in a rectangle, for anchors, pivots and alignments.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Starts as 100 x 100 in the middle of its parent.
class UiRect final : public Component {
 public:
  // For builders.

  /// Fills the parent.
  UiRect& Stretch(Margins margins = {});
  /// Anchor and pivot both at `place`: Place(anchor::kTopRight, {-20, -20}, size) is inset from that corner.
  UiRect& Place(Vec2 place, Vec2 offset, Vec2 size);
  /// The same with the pivot in the middle, for what is scaled or turned; `offset` leads to the middle.
  UiRect& PlaceCenter(Vec2 place, Vec2 offset, Vec2 size);
  /// A band along one edge of the parent: `edge` is anchor::kTop, kBottom, kLeft or kRight.
  UiRect& Dock(Vec2 edge, float thickness, Margins margins = {});
  /// Takes its width or height from its Label or Layout from now on.
  UiRect& FitContent(bool width, bool height);
  /// In a row or column: this widget's weight in sharing the room that the others leave.
  UiRect& SetFlexible(float weight = 1);
  /// The parent's layout leaves this widget alone.
  UiRect& IgnoreLayout(bool ignore = true);

  // Changing anchors or pivot keeps the anchored position and the size delta.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  UiRect& SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  UiRect& SetPivot(Vec2 pivot);
  /// Changes the pivot and leaves the rectangle where it is.
  UiRect& MovePivot(Vec2 pivot);
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  UiRect& SetAnchoredPosition(Vec2 position);
  /// The size beyond the span of the anchors.
  Vec2 SizeDelta() const;
  UiRect& SetSizeDelta(Vec2 delta);
  /// From the lower anchor to the bottom left corner, and from the upper one to the top right corner.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  UiRect& SetOffsets(Vec2 min, Vec2 max);
  UiRect& SetOffsetMin(Vec2 min) { return SetOffsets(min, OffsetMax()); }
  UiRect& SetOffsetMax(Vec2 max) { return SetOffsets(OffsetMin(), max); }
  Vec2 Size() const;
  UiRect& SetSize(Vec2 size);
  UiRect& SetLength(Axis axis, float length);
  UiRect& SetWidth(float width) { return SetLength(kHorizontal, width); }
  UiRect& SetHeight(float height) { return SetLength(kVertical, height); }

  /// About the pivot.
  Rect LocalRect() const;
  /// The upright box round the four corners, in screen pixels or in the space of another rectangle.
  Rect ScreenBounds() const;
  Rect BoundsIn(const UiRect& other) const;
  bool ContainsScreenPoint(Vec2 point) const;
  /// The nearest rectangle above this one.
  UiRect* ParentRect() const;

  /// Layouts are redone before drawing and before any rectangle is read; this does it at once.
  void RebuildLayout();
  /// What this widget's size or its children's places follow from has changed.
  void InvalidateLayout();

  /// Multiplies the colours of this widget and all below it.
  Color tint = colors::kWhite;
  /// Takes touches even where it draws nothing.
  bool catchesTouches = false;
  Event<> onResized;

  void OnAttach() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

 private:
  friend class Canvas;
  friend class ClipMask;
  friend class Graphic;
  friend class Layout;
  friend class LayoutQueue;
  friend class WidgetGroup;
  friend class WidgetList;

  Rect ParentArea() const;
  void Follow();
  void SetArea(const Rect& area);
  static void FollowBelow(const SceneObject& parent);
  UiRect* ArrangingParent() const;

  Vec2 anchorMin_ = anchor::kCenter, anchorMax_ = anchor::kCenter, pivot_ = anchor::kCenter;
  Vec2 sizeDelta_{100};
  Vec2 origin_{0};  // where the anchored position is zero, in the parent's space
  Rect area_;
  bool coversScreen_ = false;  // a root canvas sets `area_` and the position itself

  glm::bvec2 fits_{false};
  float flexible_ = 0;
  bool ignoresLayout_ = false, queued_ = false;

  // The object's other widget components, noted so that drawing and layout need not search for them.
  std::vector<Ref<Graphic>> graphics_;
  Ref<Canvas> canvas_;
  Ref<ClipMask> mask_;
  Ref<WidgetGroup> group_;
  Ref<Layout> layout_;
};

/// The object's rectangle, added if it has none.
inline UiRect& RectOf(SceneObject& object) { return object.GetOrAdd<UiRect>(); }
inline UiRect& RectOf(const Component& component) { return RectOf(component.Object()); }
/// A new child with a rectangle.
inline UiRect& AddRect(SceneObject& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<UiRect>();
}
