// Counts the listeners of all events together, to find those that pile up.
#pragma once

#include <cstddef>

/// Listeners that have ended do not count.
std::size_t LiveListenerCount();
