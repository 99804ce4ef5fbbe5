// Cells are placed relative to one another, starting from wherever the list last jumped to. Nothing is kept
// for the other items, so neither time nor precision depends on the length of the list.

#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Time.h"

void ListView::AddTemplate(Template cell) {
  // Map nodes do not move, so the Stock pointers held by cells stay valid when more templates are
  // added.
  Stock& stock = stocks_[cell.name];
  stock.recipe = std::move(cell);
}

void ListView::Init(int count, CellProvider provider, ListSettings settings) {
  // A call from inside the provider is ignored, as it would replace the function that is still
  // running.
  if (asking_) return;
  provider_ = std::move(provider);
  settings_ = settings;
  SetCount(count);
}

SceneObject& ListView::NewCell(std::string_view templateName) {
  const auto found = stocks_.find(templateName);
  if (found == stocks_.end()) {
    throw std::invalid_argument("The list has no template \"" + std::string(templateName) + "\"");
  }
  Stock& stock = found->second;
  Ref<SceneObject> object;
  // A spare may have been destroyed since it was put away, so empty references are discarded until
  // a live one turns up.
  while (!object && !stock.spare.empty()) {
    object = stock.spare.back();
    stock.spare.pop_back();
  }
  if (!object) object = Instantiate(stock.recipe, &Content().Object());
  // Noted with its stock, so that Ask can tell the cell the provider chose from those it took and
  // left.
  handedOut_.push_back({object, &stock});
  object->SetActive(true);
  return *object;
}

void ListView::SetCount(int count, bool resetPosition) {
  count_ = std::max(count, 0);
  if (resetPosition) {
    MoveTo(0);
  } else {
    Refresh();
  }
}

void ListView::Refresh() {
  if (asking_) return;
  // When the first cell's item no longer exists, MoveTo settles on the last one. With a count of 0
  // it arrives at index -1, which Ask refuses, so the list ends up empty.
  if (cells_.empty() || cells_.front().index >= count_) return MoveTo(cells_.empty() ? 0 : count_);
  // Copied, because ReleaseAll empties the deque. Reusing its index and start keeps the view where
  // it was.
  const Cell first = cells_.front();
  ReleaseAll();
  Append(first.index, first.start);
  Fill();
  // Under a finger the content may be pulled beyond its end, and clamping would tear it away.
  if (!IsDragged()) ClampOffset();
}

void ListView::MoveTo(int index, float offset) {
  if (index < 0 || asking_ || !provider_) return;
  index = std::min(index, count_ - 1);
  ReleaseAll();
  Append(index, startPadding);
  // Setting the offset also fills the window, through OnContentMoved. With a padding of 10, item 5
  // starts at 10 and so does the window, while for item 0 the window starts at 0 and shows the
  // padding.
  SetOffset((index > 0 ? startPadding : 0) - offset);
  ClampOffset();
}

std::vector<SceneObject*> ListView::Cells() const {
  std::vector<SceneObject*> objects;
  for (const Cell& cell : cells_) {
    if (cell.object) objects.push_back(cell.object.Get());
  }
  return objects;
}

SceneObject* ListView::CellAt(int index) const {
  const auto found = std::ranges::find(cells_, index, &Cell::index);
  return found == cells_.end() ? nullptr : found->object.Get();
}

float ListView::NormalizedPosition() const {
  if (cells_.empty()) return 0;
  const Cell &first = cells_.front(), &last = cells_.back();
  // Mean distance from one start to the next, which stands in for the unseen items. Three cells of
  // 40 with a spacing of 10 span 140, so the pitch is (140 + 10) / 3 = 50.
  const float pitch = (last.End() + spacing - first.start) / float(cells_.size());
  const float before = Offset() - first.start + startPadding + float(first.index) * pitch;
  const float after =
      last.End() + endPadding - Offset() - ViewLength() + float(count_ - 1 - last.index) * pitch;
  return before + after > 0 ? Clamp01(before / (before + after)) : 0;
}

void ListView::SetNormalizedPosition(float position) {
  const float share = Clamp01(position);
  // The item lies as far down the window as the share says: 0.5 of 100 items in a window of 400
  // puts item 50 at 200. A share of 1 asks for one past the end, which MoveTo turns into the last
  // item.
  MoveTo(int(std::lround(share * float(count_))), share < 1 ? share * ViewLength() : 0);
}

void ListView::OnLateFrame() {
  ScrollView::OnLateFrame();
  if (snapToItems && !IsDragged()) Snap(Time::RealDelta());
}

void ListView::OnBeginDrag(const PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  snapping_ = false;
}

std::optional<float> ListView::SnapOffset() const {
  const Range range = RestRange();
  std::optional<float> nearest;
  for (const Cell& cell : cells_) {
    // The first item settles with its padding in view. Clamping keeps the snap from aiming beyond
    // an end that the list would spring back from.
    const float offset =
        std::clamp(cell.index == 0 ? cell.start - startPadding : cell.start, range.min, range.max);
    if (!nearest || std::abs(offset - Offset()) < std::abs(*nearest - Offset())) nearest = offset;
  }
  return nearest;
}

// A critically damped spring, solved exactly, so that it looks the same at any frame rate. It takes over the
// glide's speed, and leaves a content that is beyond its ends to spring back first.
void ListView::Snap(float seconds) {
  const float glide = Along(Velocity()), offset = Offset();
  const Range range = RestRange();
  // Once begun, a snap goes on without these tests until it arrives or a drag begins.
  if (!snapping_ && (std::abs(glide) >= settings_.snapStartSpeed || offset < range.min || offset > range.max))
    return;
  const std::optional<float> target = SnapOffset();
  if (!target) return;
  if (!std::exchange(snapping_, true)) snapSpeed_ = glide;

  // With a smoothing of 0.3 the rate is 6.67. From rest at 100 units away, 0.3 seconds give a
  // decay of 0.135 and a drift of 200, so about 41 units are left.
  const float rate = 2 / std::max(settings_.snapSmoothing, 1e-3f), decay = std::exp(-rate * seconds);
  const float left = offset - *target, drift = (snapSpeed_ + rate * left) * seconds;
  const float next = (left + drift) * decay;
  snapSpeed_ = (snapSpeed_ - rate * drift) * decay;
  if (std::abs(next) < settings_.snapEndDistance) {
    // A list at rest comes here every frame, and SetOffset would run Fill each time even without a
    // move.
    if (offset != *target) SetOffset(*target);
    snapping_ = false;
    snapSpeed_ = 0;
  } else {
    SetOffset(*target + next);
  }
}

ScrollView::Range ListView::RestRange() const {
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  if (cells_.empty()) return {};
  const Cell &first = cells_.front(), &last = cells_.back();
  // Where the cells stop short of the distance at which they are made, the provider gave no more.
  const bool moreBefore = first.index > 0 && first.start - spacing <= Offset() - settings_.makeBefore;
  const bool moreAfter =
      last.index < count_ - 1 && last.End() + spacing >= Offset() + ViewLength() + settings_.makeAfter;
  // An endless side lets the list travel on while items may still appear there. A list shorter
  // than its window gets the same min and max, and so rests at its start.
  const float min = moreBefore ? -kEndless : first.start - startPadding;
  return {min, moreAfter ? kEndless : std::max(min, last.End() + endPadding - ViewLength())};
}

void ListView::Fill() {
  // A provider that scrolls the list must not start a second round of asking while the first is
  // changing the cells.
  if (asking_) return;
  if (!cells_.empty()) {
    const float from = Offset() - settings_.makeBefore, to = Offset() + ViewLength() + settings_.makeAfter;
    // Dropping first lets the cells that leave on one side serve the items that enter on the
    // other. Repeating it after each new cell keeps their number small on a long way.
    DropDistantCells();
    while (cells_.back().End() + spacing < to &&
           Append(cells_.back().index + 1, cells_.back().End() + spacing)) {
      DropDistantCells();
    }
    while (cells_.front().start - spacing > from && Prepend()) DropDistantCells();
  }
  HideSpares();
}

bool ListView::Append(int index, float start) {
  std::optional<Cell> cell = Ask(index);
  if (!cell) return false;
  cell->start = start;
  cell->object->SetSiblingIndex(Content().Object().ChildCount());
  Position(cells_.emplace_back(*cell));
  return true;
}

bool ListView::Prepend() {
  // Needs at least one cell, which Fill checks. At item 0 this asks for -1 and gets nothing.
  std::optional<Cell> cell = Ask(cells_.front().index - 1);
  if (!cell) return false;
  // The cells already there keep their places, so starts may become negative. Before a cell at
  // 100, a length of 40 and a spacing of 10 give 50.
  cell->start = cells_.front().start - spacing - cell->length;
  cell->object->SetSiblingIndex(0);
  Position(cells_.emplace_front(*cell));
  return true;
}

std::optional<ListView::Cell> ListView::Ask(int index) {
  if (index < 0 || index >= count_) return std::nullopt;
  SceneObject* given = nullptr;
  asking_ = true;
  Contain([&] { given = provider_(*this, index); });
  asking_ = false;

  std::optional<Cell> answer;
  for (const Cell& cell : handedOut_) {
    // Only an object that came from NewCell is accepted. Anything else counts as no cell, and
    // whatever was handed out but not returned goes back to its stock.
    if (given && cell.object == given) {
      // Measured after the provider has filled the cell, since the contents may decide its length.
      // Without one, the item size less the spacing is used, or else Fill might never reach the
      // window's end.
      const float length = RectOf(*given).Size()[Direction()];
      answer = {given, cell.stock, index, 0,
                length > 0 ? length : std::max(settings_.itemSize - spacing, 0.0f)};
    } else {
      Release(cell);
    }
  }
  handedOut_.clear();
  return answer;
}

void ListView::Position(const Cell& cell) const {
  const Axis axis = Direction();
  const float edge = anchor::kTopLeft[axis];
  UiRect& rect = RectOf(*cell.object);
  Vec2 min = rect.AnchorMin(), max = rect.AnchorMax(), position = rect.AnchoredPosition();
  // Both anchors go to the starting edge because the content itself has no length to stretch over.
  min[axis] = max[axis] = edge;
  // The position is that of the pivot: a start of 100 and a length of 40 with a centred pivot give
  // 120 from the edge.
  position[axis] = -ToVector(cell.start + std::abs(rect.Pivot()[axis] - edge) * cell.length)[axis];
  rect.SetAnchors(min, max).SetLength(axis, cell.length).SetAnchoredPosition(position);
}

void ListView::Release(const Cell& cell) {
  // The object is not hidden here. DropDistantCells does that beforehand, and HideSpares sees to
  // the rest.
  cell.stock->spare.push_back(cell.object);
  released_ = true;
}

// Last first and still active, so that a refresh gives each item the cell it had, with its routines running.
void ListView::ReleaseAll() {
  // Cells 4, 5 and 6 of one template are stacked as 6, 5, 4, so NewCell hands out that of item 4
  // first.
  for (; !cells_.empty(); cells_.pop_back()) Release(cells_.back());
}

// One cell always stays, for the next ones to be placed by.
void ListView::DropDistantCells() {
  // Never nearer than the distance at which cells are made, or a cell could be dropped and made
  // again in turn.
  const float from = Offset() - std::max(settings_.recycleBefore, settings_.makeBefore);
  const float to = Offset() + ViewLength() + std::max(settings_.recycleAfter, settings_.makeAfter);
  while (cells_.size() > 1 && (cells_.front().End() < from || cells_.back().start > to)) {
    const auto place = cells_.front().End() < from ? cells_.begin() : cells_.end() - 1;
    const Cell cell = *place;
    cells_.erase(place);
    // Switched off at once, even if it is reused right away, so that a finger still holding it
    // loses its target (see PointerRouter::Held).
    if (cell.object) cell.object->SetActive(false);
    Release(cell);
  }
}

void ListView::HideSpares() {
  // Fill runs on every move of the content, so the spares are walked only after something was
  // released.
  if (!std::exchange(released_, false)) return;
  for (const auto& [name, stock] : stocks_) {
    for (const Ref<SceneObject>& spare : stock.spare) {
      if (spare) spare->SetActive(false);
    }
  }
}

REGISTER_COMPONENT(ListView);
