// Whether a stress test runs its short form, or the long one that scripts/stress asks for.
#pragma once

#include <cstdlib>

template <class T>
T ShortOrLong(T shortForm, T longForm) {
  return std::getenv("STRESS_LONG") ? longForm : shortForm;
}
