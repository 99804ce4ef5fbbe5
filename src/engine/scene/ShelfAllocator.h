// An allocator for the nodes of a container that a frame walks, such as a long ordered list of what is in
// play: its nodes lie side by side as scene objects do, instead of wherever the heap finds room.
#pragma once

#include <cstddef>
#include <new>

#include "engine/scene/SceneMemory.h"

template <class T>
struct ShelfAllocator {
  using value_type = T;

  ShelfAllocator() = default;
  template <class U>
  ShelfAllocator(const ShelfAllocator<U>& /*other*/) {}  // NOLINT: converts as std::allocator does

  T* allocate(std::size_t count) {
    return static_cast<T*>(scene_memory::Shelved::operator new(count * sizeof(T)));
  }
  void deallocate(T* place, std::size_t count) noexcept {
    scene_memory::Shelved::operator delete(place, count * sizeof(T));
  }
  template <class U>
  bool operator==(const ShelfAllocator<U>& /*other*/) const {
    return true;
  }
};
