// The memory of scene objects and components. Those of one size lie side by side in the order they were made,
// so that a frame's walk over thousands alike, such as the segments of a crowded level, reads memory in a row
// instead of a page for each one.
#pragma once

#include <cstddef>
#include <new>

namespace scene_memory {

/// Room for `size` bytes, aligned as new aligns.
void* Take(std::size_t size);
/// Hands back what Take gave for the same size.
void Give(void* place, std::size_t size) noexcept;

/// The sanitizers watch each object's memory alone, so their builds leave it to the heap.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kShelved = false;
#else
inline constexpr bool kShelved = true;
#endif
#else
inline constexpr bool kShelved = true;
#endif

/// Gives a class's objects this memory: alike ones lie together, which many of them walked in a frame need.
/// One aligned beyond what new aligns goes to the heap.
struct Shelved {
  static void* operator new(std::size_t size) { return kShelved ? Take(size) : ::operator new(size); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  static void operator delete(void* place, std::size_t size) noexcept {
    if constexpr (kShelved) {
      Give(place, size);
    } else {
      ::operator delete(place);
    }
  }
  static void operator delete(void* place, std::size_t /*size*/, std::align_val_t align) noexcept {
    ::operator delete(place, align);
  }
};

}  // namespace scene_memory
