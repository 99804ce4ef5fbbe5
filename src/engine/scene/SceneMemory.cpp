#include "engine/scene/SceneMemory.h"

#include <sys/mman.h>

#include <new>
#include <utility>

namespace scene_memory {
namespace {

constexpr std::size_t kGrain = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
/// Larger things are few: they go to the heap.
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kBlock = std::size_t(256) << 10;
constexpr std::size_t kLine = 64;
/// A size with this many blocks is one of thousands alike: its further blocks are of a huge page each, so
/// that a walk over them does not miss the page tables at every step.
constexpr int kBlocksBeforeHuge = 8;
constexpr std::size_t kHugeBlock = std::size_t(2) << 20;

struct FreeCell {
  FreeCell* next;
};

/// The cells of one size: those handed back, and the rest of the block being cut.
struct Shelf {
  FreeCell* free = nullptr;
  char* next = nullptr;
  char* end = nullptr;
  /// The newest block, which holds the one before: all stay reachable, and none is lost.
  void* blocks = nullptr;
  int blockCount = 0;
};

Shelf& ShelfFor(std::size_t size) {
  // Blocks are never freed: what was made once is likely to be made again. Each thread cuts its own.
  thread_local Shelf shelves[kLargest / kGrain + 1];
  return shelves[(size + kGrain - 1) / kGrain];
}

std::size_t Rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

}  // namespace

void* Take(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  Shelf& shelf = ShelfFor(size);
  if (FreeCell* cell = shelf.free) {
    shelf.free = cell->next;
    return cell;
  }
  const std::size_t room = Rounded(size);
  if (std::size_t(shelf.end - shelf.next) < room) {
    // A block begins on a cache line, so that a size of whole lines, such as a scene object's, keeps each of
    // its cells on their own. Its last cell holds the block before.
    const bool huge = ++shelf.blockCount > kBlocksBeforeHuge;
    const std::size_t bytes = huge ? kHugeBlock : kBlock;
    char* block = static_cast<char*>(::operator new(bytes, std::align_val_t(huge ? kHugeBlock : kLine)));
#ifdef MADV_HUGEPAGE
    if (huge) madvise(block, bytes, MADV_HUGEPAGE);  // a hint: the block works without it
#endif
    shelf.next = block;
    shelf.end = block + bytes - kGrain;
    *reinterpret_cast<void**>(shelf.end) = std::exchange(shelf.blocks, block);
  }
  return std::exchange(shelf.next, shelf.next + room);
}

void Give(void* place, std::size_t size) noexcept {
  if (!place) return;
  if (size > kLargest) {
    ::operator delete(place);
    return;
  }
  Shelf& shelf = ShelfFor(size);
  shelf.free = new (place) FreeCell{shelf.free};
}

}  // namespace scene_memory
