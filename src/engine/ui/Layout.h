// Components that place their object's active children: in a row, in a column or on a grid.
//
// A child keeps its own size unless it fits its content, is flexible (see UiRect) or is stretched across.
// After changing a field of a layout that is already filled, call Box().InvalidateLayout().
#pragma once

#include "engine/ui/Widget.h"

class Layout : public Widget {
 public:
  Margins padding;
  /// Where the children gather when they leave room.
  Vec2 alignment = anchor::kCenter;

  void OnAttach() override;
  void OnEnable() override;
  void OnStart() override;

 protected:
  using Items = std::vector<UiRect*>;

  /// Both without the padding. Widths are settled before any height is asked for.
  virtual float Measure(const Items& items, Axis axis) const = 0;
  virtual void Arrange(const Items& items, Axis axis, float room) const = 0;

  static float WantedLength(UiRect& item, Axis axis);
  /// For an item whose length the layout decides: that of its content if it fits it, or else nothing.
  static float BaseLength(UiRect& item, Axis axis);
  /// Anchors that span the parent count as a weight of 1.
  static float Weight(const UiRect& item, Axis axis);
  /// The share of spare room that goes before the children.
  float Lead(Axis axis) const { return axis == kHorizontal ? alignment.x : 1 - alignment.y; }
  /// `start` counts from the left or top edge inside the padding.
  void Put(UiRect& item, Axis axis, float start, float length) const;

 private:
  friend class LayoutQueue;

  Items ArrangedItems() const;
  static void Settle(UiRect& rect, Axis axis);
};

class LineLayout : public Layout {
 public:
  LineLayout(Axis direction, float gap) : spacing(gap), direction_(direction) {}

  float spacing;
  /// Children take the whole height of a row, or the whole width of a column.
  bool stretchAcross = false;

 private:
  float Measure(const Items& items, Axis axis) const override;
  void Arrange(const Items& items, Axis axis, float room) const override;
  bool Stretches(const UiRect& item, Axis axis) const;

  Axis direction_;
};

/// From left to right.
class RowLayout final : public LineLayout {
 public:
  explicit RowLayout(float gap = 0) : LineLayout(kHorizontal, gap) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  explicit ColumnLayout(float gap = 0) : LineLayout(kVertical, gap) {}
};

/// Cells of one size, row by row.
class GridLayout final : public Layout {
 public:
  explicit GridLayout(Vec2 cell, Vec2 gap = Vec2(0), int columnCount = 0)
      : cellSize(cell), spacing(gap), columns(columnCount) {}

  Vec2 cellSize, spacing;
  /// With 0, as many as fit.
  int columns;

 private:
  float Measure(const Items& items, Axis axis) const override;
  void Arrange(const Items& items, Axis axis, float room) const override;
  int ColumnCount(const Items& items) const;
};
