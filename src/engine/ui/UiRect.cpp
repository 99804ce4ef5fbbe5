/*
 * Works out a widget's rectangle from its parent's area, its anchors, pivot and size delta.
 * Changes to these end in Follow, which shifts the object with its origin and hands the new area
 * to SetArea. From there a change of area runs down to the rectangles below, queues layouts and
 * raises onResized. Reading a position or size from outside first flushes the queued layouts,
 * whereas Follow takes the parent's area as it stands.
 */
#include "engine/ui/UiRect.h"

#include <limits>

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutQueue.h"

namespace {

void FinishLayouts() { LayoutQueue::Current().Flush(); }

// All four corners are projected, since turning can make any of them the outermost.
template <class Project>
Rect BoundsOfCorners(const Rect& rect, Project project) {
  constexpr float kFar = std::numeric_limits<float>::max();
  // Starts inside out, so that the first corner sets both ends.
  Rect bounds{Vec2(kFar), Vec2(-kFar)};
  for (Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
    const Vec2 point = project(Vec3(corner, 0));
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

}  // namespace

UiRect& UiRect::Stretch(Margins margins) {
  SetAnchors(anchor::kBottomLeft, anchor::kTopRight);
  return SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
}

UiRect& UiRect::Place(Vec2 place, Vec2 offset, Vec2 size) {
  // Set directly, so that SetSizeDelta follows once for all of them.
  anchorMin_ = anchorMax_ = pivot_ = place;
  return SetSizeDelta(size).SetAnchoredPosition(offset);
}

UiRect& UiRect::PlaceCenter(Vec2 place, Vec2 offset, Vec2 size) {
  // SetPivot keeps the anchored position, so the offset now leads to the middle.
  return Place(place, offset, size).SetPivot(anchor::kCenter);
}

UiRect& UiRect::Dock(Vec2 edge, float thickness, Margins margins) {
  // The axis across the band: vertical for the top and bottom edges.
  const Axis axis = edge.x == anchor::kCenter.x ? kVertical : kHorizontal;
  anchorMin_ = anchor::kBottomLeft;
  anchorMax_ = anchor::kTopRight;
  anchorMin_[axis] = anchorMax_[axis] = edge[axis];
  pivot_ = edge;

  Rect offsets = margins.Inside({});
  // Docked to the top with a thickness of 80 and a top margin of 10, the band has y offsets from
  // -90 to -10.
  if (edge[axis] == 0) {
    offsets.max[axis] = offsets.min[axis] + thickness;
  } else {
    offsets.min[axis] = offsets.max[axis] - thickness;
  }
  return SetOffsets(offsets.min, offsets.max);
}

UiRect& UiRect::FitContent(bool width, bool height) {
  fits_ = {width, height};
  InvalidateLayout();
  return *this;
}

UiRect& UiRect::SetFlexible(float weight) {
  flexible_ = weight;
  InvalidateLayout();
  return *this;
}

UiRect& UiRect::IgnoreLayout(bool ignore) {
  // Called on both sides of the change, because the parent's layout is found only while this
  // widget is not ignored, and it must be redone whether the widget leaves or joins.
  InvalidateLayout();
  ignoresLayout_ = ignore;
  InvalidateLayout();
  return *this;
}

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Follow();
  return *this;
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Follow();
  return *this;
}

UiRect& UiRect::MovePivot(Vec2 pivot) {
  // Read first, since both offsets are worked out from the pivot.
  const Vec2 min = OffsetMin(), max = OffsetMax();
  pivot_ = pivot;
  return SetOffsets(min, max);
}

Vec2 UiRect::AnchoredPosition() const {
  FinishLayouts();
  return Vec2(Object().LocalPosition()) - origin_;
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
  if (!coversScreen_) Object().SetLocalPosition({origin_ + position, Object().LocalPosition().z});
  return *this;
}

Vec2 UiRect::SizeDelta() const {
  FinishLayouts();
  return coversScreen_ ? area_.Size() : sizeDelta_;
}

UiRect& UiRect::SetSizeDelta(Vec2 delta) {
  sizeDelta_ = delta;
  Follow();
  return *this;
}

Vec2 UiRect::OffsetMin() const { return AnchoredPosition() - SizeDelta() * pivot_; }

Vec2 UiRect::OffsetMax() const { return AnchoredPosition() + SizeDelta() * (1.0f - pivot_); }

UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets of 10 and -30 with a middle pivot give a size delta of -40 and a position of -10.
  return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * pivot_);
}

Vec2 UiRect::Size() const { return LocalRect().Size(); }

UiRect& UiRect::SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }

UiRect& UiRect::SetLength(Axis axis, float length) {
  // Between anchors 0 and 1 in a parent 500 wide, a length of 300 is stored as -200. Only a span
  // depends on the parent, so only then must its layout be finished.
  if (const float span = anchorMax_[axis] - anchorMin_[axis]; span != 0) {
    FinishLayouts();
    length -= span * ParentArea().Size()[axis];
  }
  if (std::exchange(sizeDelta_[axis], length) != length) Follow();
  return *this;
}

Rect UiRect::LocalRect() const {
  FinishLayouts();
  return area_;
}

Rect UiRect::ScreenBounds() const {
  return BoundsOfCorners(LocalRect(), [&](Vec3 corner) { return Object().ToWorld(corner); });
}

Rect UiRect::BoundsIn(const UiRect& other) const {
  return BoundsOfCorners(LocalRect(),
                         [&](Vec3 corner) { return other.Object().ToLocal(Object().ToWorld(corner)); });
}

bool UiRect::ContainsScreenPoint(Vec2 point) const {
  const Rect area = LocalRect();
  const glm::mat2 axes(Object().WorldMatrix());
  // A widget scaled to nothing has no inverse and contains no point.
  if (area.IsEmpty() || glm::determinant(axes) == 0) return false;
  // The point is taken back into local space, so a turned widget is tested by its true shape and
  // not by its upright box.
  return area.Contains(glm::inverse(axes) * (point - Vec2(Object().Position())));
}

UiRect* UiRect::ParentRect() const {
  return Object().Parent() ? Object().Parent()->GetInParents<UiRect>() : nullptr;
}

void UiRect::RebuildLayout() {
  InvalidateLayout();
  FinishLayouts();
}

// Climbs as long as a parent arranges the widget, since a new size below may change each layout
// above. Only the topmost is queued, and only if it has a layout or fits its content.
void UiRect::InvalidateLayout() {
  UiRect* top = this;
  while (UiRect* parent = top->ArrangingParent()) top = parent;
  if (top->layout_ || glm::any(top->fits_)) LayoutQueue::Current().Add(*top);
}

void UiRect::OnAttach() { Follow(); }

void UiRect::OnParentChanged() { Follow(); }

void UiRect::OnChildrenChanged() {
  if (layout_) InvalidateLayout();
}

Rect UiRect::ParentArea() const {
  const UiRect* parent = ParentRect();
  return parent ? parent->area_ : Rect{};
}

// Brings position and size in line with the parent's rectangle, keeping the anchored position.
void UiRect::Follow() {
  if (coversScreen_) return;
  const Rect parent = ParentArea();
  const Vec2 origin = parent.min + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
  if (origin != origin_) {
    // The anchored position is read off the object with the old origin, so moves made by tweens
    // are kept.
    const Vec2 anchored = Vec2(Object().LocalPosition()) - std::exchange(origin_, origin);
    SetAnchoredPosition(anchored);
  }
  const Vec2 size = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  // The area is relative to the pivot, so a mere move leaves it unchanged and nothing below has to
  // follow.
  SetArea({-pivot_ * size, (1.0f - pivot_) * size});
}

void UiRect::SetArea(const Rect& area) {
  if (std::exchange(area_, area) == area) return;
  // The rectangles below come first, so that a listener to onResized finds them in line with the
  // new area.
  FollowBelow(Object());
  InvalidateLayout();
  onResized.Raise();
}

void UiRect::FollowBelow(const SceneObject& parent) {
  // By index, since a listener may add children.
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    // A rectangle carries the walk on by itself if its area changes. Objects without one are
    // passed through to their children.
    if (UiRect* rect = parent.Child(i).Get<UiRect>()) {
      rect->Follow();
    } else {
      FollowBelow(parent.Child(i));
    }
  }
}

// Looks at the direct parent only, unlike ParentRect, and gives null if that has no enabled
// layout.
UiRect* UiRect::ArrangingParent() const {
  UiRect* parent = ignoresLayout_ || !Object().Parent() ? nullptr : Object().Parent()->Get<UiRect>();
  return parent && parent->layout_ && parent->layout_->IsEnabled() ? parent : nullptr;
}

REGISTER_COMPONENT(UiRect);
