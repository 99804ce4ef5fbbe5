// The memory of scene objects and components. Those of one size lie side by side in the order they were made,
// so that a frame's walk over thousands alike, such as the segments of a crowded level, reads memory in a row
// instead of a page for each one.
#pragma once

#include <cstddef>
#include <new>

namespace scene_memory {

/// Room for `size` bytes, aligned as new aligns.
void* Take(std::size_t size);
/// Hands back what Take gave for the same size. Under the address sanitizer, memory on a shelf or not yet
/// handed out is unaddressable, as freed heap memory is, and a freed cell waits a while before it is handed
/// out again: up to 16 MB a thread of them, the oldest going back first.
void Give(void* place, std::size_t size) noexcept;
/// Puts back on their shelves the cells that this thread's frees left waiting, so that each is the next
/// handed out for its size, as it is at once without the sanitizer.
void Settle();

/// Bytes that this thread's shelves hold, in use or not: their blocks are kept for what is made again.
std::size_t Footprint();
/// Whether a cell that Take gave for that size lies in a block of a huge page, aligned to one so that the
/// system may back it with one. It walks the size's blocks.
bool OnHugePage(const void* cell, std::size_t size);

/// Gives a class's objects this memory: alike ones lie together, which many of them walked in a frame need.
/// One aligned beyond what new aligns goes to the heap.
struct Shelved {
  static void* operator new(std::size_t size) { return Take(size); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* place, std::size_t size) noexcept { Give(place, size); }
  static void operator delete(void* place, std::size_t /*size*/, std::align_val_t align) noexcept {
    ::operator delete(place, align);
  }
};

}  // namespace scene_memory
