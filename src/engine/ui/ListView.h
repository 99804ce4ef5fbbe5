// A scrolling list of any length that keeps cells only for the items in and near its window, and reuses them.
//
// A cell is as long as its rectangle when the provider returns it. Across the list it stays as its template
// placed it: Dock(anchor::kTop, height) spans a vertical list.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>

#include "engine/ui/ScrollView.h"

/// Distances from the window's edges, in units, at which cells are taken back and made; how a list that snaps
/// settles on an item; and the length of an item whose cell has none.
struct ListSettings {
  float recycleBefore = 300, makeBefore = 200;
  float recycleAfter = 700, makeAfter = 600;
  /// Seconds, about, in which a snap draws the item near its place.
  float snapSmoothing = 0.3f;
  /// Units from its place within which an item is put there and the snap ends.
  float snapEndDistance = 0.01f;
  /// Units per second below which a glide gives way to a snap.
  float snapStartSpeed = 145;
  /// Units, the spacing after the item included.
  float itemSize = 20;
};

class ListView : public ScrollView {
 public:
  /// Returns a cell from NewCell, filled for that index; with none, the list ends there.
  using CellProvider = std::function<SceneObject*(ListView&, int index)>;

  explicit ListView(Axis direction = kVertical) : ScrollView(direction) {}

  float spacing = 0;
  /// Room before the first item and after the last.
  float startPadding = 0, endPadding = 0;
  /// When the list is let go and slows down, the item nearest the window's start settles there.
  bool snapToItems = false;

  /// Known by the template's name.
  void AddTemplate(Template cell);
  /// Starts at the first item, and makes the cells in view at once. May be called again.
  void Init(int count, CellProvider provider, ListSettings settings = {});
  bool IsInitialized() const { return provider_ != nullptr; }
  /// For the provider: an active cell, new or used. Throws for an unknown name.
  SceneObject& NewCell(std::string_view templateName);

  int Count() const { return count_; }
  /// Asks the provider again for every cell.
  void SetCount(int count, bool resetPosition = true);
  void Refresh();
  /// Puts the item `offset` units from the window's start, as far as the ends allow. A negative index is
  /// ignored, and one past the end means the last item.
  void MoveTo(int index, float offset = 0);

  /// The cells that exist, in the list's order.
  std::vector<SceneObject*> Cells() const;
  SceneObject* CellAt(int index) const;

  /// By item, since the lengths of unseen items are not known.
  float NormalizedPosition() const override;
  void SetNormalizedPosition(float position) override;

  void OnLateFrame() override;
  void OnBeginDrag(const PointerEvent& event) override;

 private:
  struct Stock {
    Template recipe;
    std::vector<Ref<SceneObject>> spare;
  };
  struct Cell {
    Ref<SceneObject> object;
    Stock* stock = nullptr;
    int index = 0;
    float start = 0, length = 0;

    float End() const { return start + length; }
  };

  Range RestRange() const override;
  void OnContentMoved() override { Fill(); }

  /// The offset nearest to the present one at which an item starts the window, as far as the ends allow.
  std::optional<float> SnapOffset() const;
  void Snap(float seconds);
  void Fill();
  bool Append(int index, float start);
  bool Prepend();
  std::optional<Cell> Ask(int index);
  void Position(const Cell& cell) const;
  void Release(const Cell& cell);
  void ReleaseAll();
  void DropDistantCells();
  void HideSpares();

  std::map<std::string, Stock, std::less<>> stocks_;
  CellProvider provider_;
  ListSettings settings_;
  int count_ = 0;
  std::deque<Cell> cells_;
  std::vector<Cell> handedOut_;
  bool asking_ = false, released_ = false;
  bool snapping_ = false;
  float snapSpeed_ = 0;
};
