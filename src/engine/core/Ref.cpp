#include "engine/core/Ref.h"

#include <stdexcept>

Tracked::Cell*& Tracked::FreeCells() {
  static Cell* first = nullptr;
  return first;
}

Tracked::Tracked() : cell_(FreeCells() ? FreeCells() : new Cell) {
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
