/*
 * Places the children of a rectangle in lines or grids, one axis at a time. Settle arranges a
 * layout's items and then descends into each, so a parent's lengths are final before its children
 * use them. Lengths run the other way: WantedLength asks a nested layout to Measure its items,
 * which may ask theirs. Widths must be settled before heights, because a label's height and a
 * grid's column count depend on the width.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace {

bool SpansParent(const UiRect& item, Axis axis) { return item.AnchorMin()[axis] != item.AnchorMax()[axis]; }

float LengthOfCells(int count, float cell, float gap) {
  // There is one gap fewer than cells: 3 cells of 100 with gaps of 10 take 320.
  return count > 0 ? float(count) * (cell + gap) - gap : 0;
}

}  // namespace

void Layout::OnAttach() {
  Widget::OnAttach();
  Box().layout_ = this;
  Box().InvalidateLayout();
}

void Layout::OnEnable() { Box().InvalidateLayout(); }

void Layout::OnStart() { Box().RebuildLayout(); }

float Layout::WantedLength(UiRect& item, Axis axis) {
  // A nested layout decides before graphics do; among graphics the first that reports a length
  // wins. An item that does not fit its content keeps the length it has.
  if (item.fits_[axis]) {
    if (const Layout* layout = item.layout_.Get()) {
      return layout->Measure(layout->ArrangedItems(), axis) + layout->padding.Total()[axis];
    }
    for (const Ref<Graphic>& graphic : item.graphics_) {
      if (const auto length = graphic ? graphic->ContentLength(axis) : std::nullopt) return *length;
    }
  }
  return SpansParent(item, axis) ? item.area_.Size()[axis] : item.sizeDelta_[axis];
}

// What a stretching item holds before it gets a share of the spare room.
float Layout::BaseLength(UiRect& item, Axis axis) { return item.fits_[axis] ? WantedLength(item, axis) : 0; }

float Layout::Weight(const UiRect& item, Axis axis) {
  // An item anchored to both sides stretches with weight 1 unless it has a weight of its own.
  return item.flexible_ == 0 && SpansParent(item, axis) ? 1 : item.flexible_;
}

void Layout::Put(UiRect& item, Axis axis, float start, float length) const {
  item.SetLength(axis, length);
  const Rect inside = padding.Inside(Box().area_);
  // Vertical places run down from the top: with the inside's top at 500, a start of 20 and a
  // length of 100, the low edge is 380.
  const float low = axis == kHorizontal ? inside.min.x + start : inside.max.y - start - length;
  Vec3 position = item.Object().LocalPosition();
  position[axis] = low + item.pivot_[axis] * length;
  item.Object().SetLocalPosition(position);
}

Layout::Items Layout::ArrangedItems() const {
  Items items;
  for (const auto& child : Object().Children()) {
    // Inactive and doomed children leave no gap, as they are not listed.
    UiRect* rect = child->IsActiveSelf() && !child->IsDoomed() ? child->Get<UiRect>() : nullptr;
    if (rect && !rect->ignoresLayout_) items.push_back(rect);
  }
  return items;
}

void Layout::Settle(UiRect& rect, Axis axis) {
  const Layout* layout = rect.layout_.Get();
  if (!layout || !layout->IsEnabled()) return;
  const Items items = layout->ArrangedItems();
  layout->Arrange(items, axis, layout->padding.Inside(rect.area_).Size()[axis]);
  for (UiRect* item : items) Settle(*item, axis);
}

bool LineLayout::Stretches(const UiRect& item, Axis axis) const {
  return axis == direction_ ? Weight(item, axis) > 0 : stretchAcross || SpansParent(item, axis);
}

float LineLayout::Measure(const Items& items, Axis axis) const {
  // Cells of length 0 leave just the gaps: 3 items with a spacing of 10 start the sum at 20.
  float sum = LengthOfCells(int(items.size()), 0, spacing), longest = 0;
  for (UiRect* item : items) {
    const float length = Stretches(*item, axis) ? BaseLength(*item, axis) : WantedLength(*item, axis);
    sum += length;
    longest = std::max(longest, length);
  }
  return axis == direction_ ? sum : longest;
}

void LineLayout::Arrange(const Items& items, Axis axis, float room) const {
  if (axis != direction_) {
    for (UiRect* item : items) {
      const float length = Stretches(*item, axis) ? room : WantedLength(*item, axis);
      Put(*item, axis, (room - length) * Lead(axis), length);
    }
    return;
  }
  float weights = 0;
  for (const UiRect* item : items) weights += Weight(*item, axis);
  // With 500 of room, a spacing of 10, a fixed item of 100 and a weighted one without content, 390
  // is spare and goes to the weighted one. When room is short this is negative and weighted items
  // shrink, though not below 0.
  const float spare = room - Measure(items, axis);
  // Weighted items use up the spare room, so only a line without them is shifted by its alignment.
  float start = weights > 0 ? 0 : spare * Lead(axis);
  for (UiRect* item : items) {
    const float weight = Weight(*item, axis);
    const float length = weight > 0 ? std::max(0.0f, BaseLength(*item, axis) + spare * weight / weights)
                                    : WantedLength(*item, axis);
    Put(*item, axis, start, length);
    start += length + spacing;
  }
}

int GridLayout::ColumnCount(const Items& items) const {
  constexpr float kRounding = 0.01f;
  // One extra spacing makes up for the last column having no gap: 320 wide with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3. The small addition keeps a float error from losing a column.
  const float room = Box().Size().x - padding.Total().x + spacing.x + kRounding;
  const int fitting = int(room / std::max(1.0f, cellSize.x + spacing.x));
  // At least 1, since Measure and Arrange divide by it even when there are no items.
  return columns > 0 ? columns : std::max(1, std::min(fitting, int(items.size())));
}

float GridLayout::Measure(const Items& items, Axis axis) const {
  const int across = ColumnCount(items);
  // Rounds up: 7 items in 3 columns take 3 rows.
  const int rows = (int(items.size()) + across - 1) / across;
  return LengthOfCells(axis == kHorizontal ? across : rows, cellSize[axis], spacing[axis]);
}

void GridLayout::Arrange(const Items& items, Axis axis, float room) const {
  const int across = ColumnCount(items);
  const float first = (room - Measure(items, axis)) * Lead(axis);
  for (int i = 0; i < int(items.size()); ++i) {
    // With 3 columns, item 4 lands in column 1 of row 1, both counted from 0.
    const int place = axis == kHorizontal ? i % across : i / across;
    Put(*items[i], axis, first + float(place) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
  }
}

REGISTER_COMPONENT(Layout);
REGISTER_COMPONENT(LineLayout);
REGISTER_COMPONENT(RowLayout);
REGISTER_COMPONENT(ColumnLayout);
REGISTER_COMPONENT(GridLayout);
