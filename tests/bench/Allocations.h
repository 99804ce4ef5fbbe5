// Counts this thread's calls of operator new, which the benchmark program replaces.
#pragma once

#include <cstddef>

std::size_t AllocationCount();
