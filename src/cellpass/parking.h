// Where things that leave play are parked. Collision tests read positions
// only, never flight states, so a bullet or shell that is done is moved off
// the screen, where nothing can meet it.
#pragma once

#include <cstdint>

namespace cellpass {

constexpr int32_t kBulletParkedX = 700;         // bullet x after it hit the hero, and on room entry
constexpr int32_t kBulletParkedByWallX = 1152;  // bullet x after it hit a wall
constexpr int32_t kShellParked = 700;           // shell offset of a parked shell

}  // namespace cellpass
