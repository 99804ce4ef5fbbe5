/*
 * Samples a curve by blending the values of the two keys around a time with the later key's ease.
 */
#include "engine/motion/Curve.h"

#include <algorithm>

#include "engine/core/Math.h"

float Curve::At(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than the time, so the last of several keys at one time wins and the
  // span divided by below is never zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}
