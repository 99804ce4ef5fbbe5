#include "engine/scene/SceneMemory.h"

#include <sys/mman.h>

#include <array>
#include <cstdint>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define SCENE_MEMORY_POISONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCENE_MEMORY_POISONS 1
#endif
#endif
#ifdef SCENE_MEMORY_POISONS
#include <sanitizer/asan_interface.h>
#endif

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

/// The sanitizer reports a use of memory that no one holds, as it does for the heap's.
void Poison([[maybe_unused]] void* place, [[maybe_unused]] std::size_t bytes) {
#ifdef SCENE_MEMORY_POISONS
  ASAN_POISON_MEMORY_REGION(place, bytes);
#endif
}

void Unpoison([[maybe_unused]] void* place, [[maybe_unused]] std::size_t bytes) {
#ifdef SCENE_MEMORY_POISONS
  ASAN_UNPOISON_MEMORY_REGION(place, bytes);
#endif
}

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

std::array<Shelf, kLargest / kGrain + 1>& Shelves() {
  // Blocks are never freed: what was made once is likely to be made again. Each thread cuts its own.
  thread_local std::array<Shelf, kLargest / kGrain + 1> shelves;
  return shelves;
}

Shelf& ShelfFor(std::size_t size) { return Shelves()[(size + kGrain - 1) / kGrain]; }

std::size_t Rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

std::size_t BlockBytes(int number) { return number > kBlocksBeforeHuge ? kHugeBlock : kBlock; }

/// The block before, held in a block's last grain, which is never a cell's and stays addressable.
void*& Previous(void* block, std::size_t bytes) {
  return *reinterpret_cast<void**>(static_cast<char*>(block) + bytes - kGrain);
}

/// Only the cell's own bytes become addressable: a use past them, in the rest of its room, is reported too.
void* HandedOut(void* cell, std::size_t size) {
  Unpoison(cell, size);
  return cell;
}

/// The cell goes back on its shelf, the next of its size to be handed out.
void Shelve(void* place, std::size_t size) {
  Shelf& shelf = ShelfFor(size);
  Unpoison(place, sizeof(FreeCell));
  shelf.free = new (place) FreeCell{shelf.free};
  Poison(place, Rounded(size));
}

#ifdef SCENE_MEMORY_POISONS
/// A freed cell that waits before it goes back on its shelf, so that a use of it through a stale pointer is
/// reported even after others of its size were made, as the heap holds its freed memory back. It lies in the
/// cell's first bytes, which are readable only while it is read or written.
struct Waiting {
  Waiting* next;
  std::size_t size;
};
static_assert(sizeof(Waiting) <= kGrain, "the smallest cell holds it");

/// Cells wait oldest first, each thread's as its shelves are. A crowded level's objects come to a few MB, so
/// a freed one waits while several levels' worth are made after it; past this the oldest go back, so that a
/// long sanitized run grows by no more than this a thread.
constexpr std::size_t kHeldBytes = std::size_t(16) << 20;

struct Hold {
  Waiting* oldest = nullptr;
  Waiting* newest = nullptr;
  std::size_t bytes = 0;
};

Hold& Held() {
  // Left as it is when its thread ends, as the shelves are: the cells lie in blocks that are never freed.
  thread_local Hold hold;
  return hold;
}

void ShelveOldest() {
  Hold& hold = Held();
  Waiting* cell = hold.oldest;
  Unpoison(cell, sizeof(Waiting));
  const Waiting waiting = *cell;
  hold.oldest = waiting.next;
  if (!hold.oldest) hold.newest = nullptr;
  hold.bytes -= Rounded(waiting.size);
  Shelve(cell, waiting.size);
}

void HoldBack(void* place, std::size_t size) {
  Hold& hold = Held();
  Unpoison(place, sizeof(Waiting));
  auto* cell = new (place) Waiting{nullptr, size};
  Poison(place, Rounded(size));
  if (Waiting* newest = hold.newest) {
    Unpoison(newest, sizeof(Waiting));
    newest->next = cell;
    Poison(newest, sizeof(Waiting));
  } else {
    hold.oldest = cell;
  }
  hold.newest = cell;
  hold.bytes += Rounded(size);
  while (hold.bytes > kHeldBytes) ShelveOldest();
}
#endif

}  // namespace

void* Take(std::size_t size) {
  if (size > kLargest) return ::operator new(size);
  Shelf& shelf = ShelfFor(size);
  if (FreeCell* cell = shelf.free) {
    // Its link lies in its first bytes, which are readable only while it is read.
    Unpoison(cell, sizeof(FreeCell));
    shelf.free = cell->next;
    Poison(cell, sizeof(FreeCell));
    return HandedOut(cell, size);
  }
  const std::size_t room = Rounded(size);
  if (std::size_t(shelf.end - shelf.next) < room) {
    // A block begins on a cache line, so that a size of whole lines, such as a scene object's, keeps each of
    // its cells on their own. Its last grain holds the block before.
    const int number = ++shelf.blockCount;
    const bool huge = number > kBlocksBeforeHuge;
    const std::size_t bytes = BlockBytes(number);
    char* block = static_cast<char*>(::operator new(bytes, std::align_val_t(huge ? kHugeBlock : kLine)));
#ifdef MADV_HUGEPAGE
    if (huge) madvise(block, bytes, MADV_HUGEPAGE);  // a hint: the block works without it
#endif
    shelf.next = block;
    shelf.end = block + bytes - kGrain;
    Previous(block, bytes) = std::exchange(shelf.blocks, block);
    Poison(block, bytes - kGrain);
  }
  return HandedOut(std::exchange(shelf.next, shelf.next + room), size);
}

void Give(void* place, std::size_t size) noexcept {
  if (!place) return;
  if (size > kLargest) {
    ::operator delete(place);
    return;
  }
#ifdef SCENE_MEMORY_POISONS
  HoldBack(place, size);
#else
  Shelve(place, size);
#endif
}

void Settle() {
#ifdef SCENE_MEMORY_POISONS
  while (Held().oldest) ShelveOldest();
#endif
}

std::size_t Footprint() {
  std::size_t bytes = 0;
  for (const Shelf& shelf : Shelves()) {
    for (int number = 1; number <= shelf.blockCount; ++number) bytes += BlockBytes(number);
  }
  return bytes;
}

bool OnHugePage(const void* cell, std::size_t size) {
  if (size > kLargest) return false;
  const Shelf& shelf = ShelfFor(size);
  const auto at = reinterpret_cast<std::uintptr_t>(cell);
  void* block = shelf.blocks;
  for (int number = shelf.blockCount; number > kBlocksBeforeHuge; --number) {
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    if (at >= start && at < start + kHugeBlock) return start % kHugeBlock == 0;
    block = Previous(block, kHugeBlock);
  }
  return false;
}

}  // namespace scene_memory
