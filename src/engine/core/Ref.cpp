#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

Tracked::Cell*& Tracked::FreeCells() {
  static Cell* first = nullptr;
  return first;
}

Tracked::Cell* Tracked::NewCell() {
  // Cut from blocks that are never freed, as the cells are not: side by side in the order they were made, and
  // with no heap's header each.
  constexpr std::size_t kCellsInBlock = 4096;
  static auto& blocks = *new std::vector<Cell*>;  // kept, so that every block stays known
  static Cell* next = nullptr;
  static Cell* end = nullptr;
  if (next == end) {
    next = blocks.emplace_back(new Cell[kCellsInBlock]);
    end = next + kCellsInBlock;
  }
  return next++;
}

Tracked::Tracked() : cell_(FreeCells() ? FreeCells() : NewCell()) {
  FreeCells() = std::exchange(cell_->nextFree, nullptr);
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
  if (!cell_) return;
  ++cell_->version;
  cell_->nextFree = std::exchange(FreeCells(), cell_);
  cell_ = nullptr;
}

void ThrowEmptyRef() { throw std::logic_error("A reference was used that is empty or whose target is gone"); }
