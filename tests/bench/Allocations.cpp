/*
 * Replaces the global operator new and delete by malloc and free and counts each such new per
 * thread; under the address sanitizer nothing is replaced and the count stays 0.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t count = 0;
}

std::size_t AllocationCount() { return count; }

#if !__has_feature(address_sanitizer)  // which brings its own
void* operator new(std::size_t size) {
  ++count;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
#endif
