// The boxes in which the hero meets a cell, as plain tests of the hero's
// position (xpos, ypos: top left of its picture, feet at ypos + 84) against
// a cell's left edge X and top edge Y. Every comparison is strict; the odd
// offsets are the game's own and are kept as they stand.
#pragma once

#include <cstdint>

namespace cellpass {

// ---- boxes of the hero against a cell ----

// Hazard 38, checkpoint, exit, teleporter and pickups.
constexpr bool pickupBoxX(int32_t xpos, int32_t X) { return xpos + 28 > X && xpos + 20 < X + 48; }
constexpr bool pickupBox(int32_t xpos, int32_t ypos, int32_t X, int32_t Y) {
  return pickupBoxX(xpos, X) && ypos + 84 > Y && ypos < Y + 48;
}
// Landing on a solid tile: catches feet from Y - 6 to Y + 47.
constexpr bool footBox(int32_t xpos, int32_t ypos, int32_t X, int32_t Y) {
  return xpos + 26 > X && xpos + 22 < X + 48 && ypos + 90 > Y - 1 && ypos + 84 < Y + 48;
}
// Head bump under a solid tile: the hero's top from Y + 7 to Y + 47.
constexpr bool headBox(int32_t xpos, int32_t ypos, int32_t X, int32_t Y) {
  return xpos + 26 > X && xpos + 22 < X + 48 && ypos - 6 > Y && ypos < Y + 48;
}
// A solid tile to the hero's right.
constexpr bool rightSideBox(int32_t xpos, int32_t ypos, int32_t X, int32_t Y) {
  return xpos + 33 > X && xpos + 29 < X + 48 && ypos + 81 > Y && ypos + 5 < Y + 48;
}
// A solid tile to the hero's left.
constexpr bool leftSideBox(int32_t xpos, int32_t ypos, int32_t X, int32_t Y) {
  return xpos + 19 > X && xpos + 15 < X + 48 && ypos + 81 > Y && ypos + 5 < Y + 48;
}

// ---- world 1's blocks (object kinds 48, 49, 50) ----

// The left side of a block 48 or 49, which stops a hero moving right; both
// bounds are on xpos + 33.
constexpr bool blockLeftSideBox(int32_t xpos, int32_t ypos, int32_t X, int32_t Y) {
  return xpos + 33 > X && xpos + 33 < X + 48 && ypos + 63 > Y && ypos + 5 < Y + 48;
}
// The right side of a block 50, which stops a hero moving left.
constexpr bool blockRightSideBox(int32_t xpos, int32_t ypos, int32_t X, int32_t Y) {
  return xpos + 19 > X && xpos + 15 < X + 48 && ypos + 63 > Y && ypos + 5 < Y + 48;
}
// Standing on a block: the feet 18 pixels below the block's top.
constexpr bool platformBox(int32_t xpos, int32_t ypos, int32_t X, int32_t Y) {
  return xpos + 26 > X && xpos + 22 < X + 48 && ypos + 90 > Y + 18 && ypos + 84 < Y + 48;
}

// ---- deadly boxes of the contact deaths ----

// A walker or bomber bullet (picture below 3) at (bx, by).
constexpr bool walkerBulletBox(int32_t bx, int32_t by, int32_t xpos, int32_t ypos) {
  return bx - 11 > xpos - 36 && bx < xpos + 18 && ypos + 84 > by && ypos < by + 26;
}
// A horizontal turret bullet (picture 3).
constexpr bool turretBulletBox(int32_t bx, int32_t by, int32_t xpos, int32_t ypos) {
  return bx - 18 > xpos - 36 && bx < xpos + 18 && ypos + 84 > by && ypos < by + 36;
}
// A vertical turret bullet (picture 4).
constexpr bool verticalBulletBox(int32_t bx, int32_t by, int32_t xpos, int32_t ypos) {
  return bx - 14 > xpos - 36 && bx - 16 < xpos + 18 && ypos + 84 > by && ypos < by + 26;
}
// A walker's body standing at x B in the row whose top is Y.
constexpr bool walkerBodyBox(int32_t B, int32_t Y, int32_t xpos, int32_t ypos) {
  return B > xpos - 36 && B < xpos + 36 && ypos + 78 > Y && ypos < Y;
}
// A cannon shell in the column at X with its top at S.
constexpr bool shellBox(int32_t X, int32_t S, int32_t xpos, int32_t ypos) {
  return xpos + 38 > X && xpos + 10 < X + 32 && S + 12 > ypos && S < ypos + 84;
}
// Gas 29 and 30.
constexpr bool gasBox(int32_t xpos, int32_t ypos, int32_t X, int32_t Y) {
  return xpos + 8 < X + 28 && xpos + 36 > X + 24 && ypos + 84 > Y + 16 && ypos < Y + 38;
}
// Gas 31: reaches 16 pixels further to the left than gasBox.
constexpr bool gas31Box(int32_t xpos, int32_t ypos, int32_t X, int32_t Y) {
  return xpos - 8 < X + 28 && xpos + 36 > X + 24 && ypos + 84 > Y + 16 && ypos < Y + 38;
}
// Hazards 33..36: the pickup box's x test, and the feet lower than 40
// pixels below the cell's top.
constexpr bool lowHazardBox(int32_t xpos, int32_t ypos, int32_t X, int32_t Y) {
  return pickupBoxX(xpos, X) && ypos + 84 > Y + 40 && ypos < Y + 48;
}

}  // namespace cellpass
