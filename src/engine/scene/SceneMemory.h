// The memory of scene objects and components. Those of one size lie side by side in the order they were made,
// so that a frame's walk over thousands alike, such as the segments of a crowded level, reads memory in a row
// instead of a page for each one.
#pragma once

#include <cstddef>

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

}  // namespace scene_memory
