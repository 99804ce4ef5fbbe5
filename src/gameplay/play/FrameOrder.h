// The order of the play field's frame steps.
//
// Segments fall and the clock advances before anything spawns, so a new segment is placed by this frame's
// clock and does not also fall this frame's way.
#pragma once

namespace frame_order {
inline constexpr int kFall = 10;
inline constexpr int kClock = 20;
inline constexpr int kSpawn = 30;
}  // namespace frame_order
