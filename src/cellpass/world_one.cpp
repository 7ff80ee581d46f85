// The world-1 rules of a visit: occupant and object animations, the sides of
// blocks and standing on blocks.
#include "cellpass/hero_boxes.h"
#include "cellpass/kind_steps.h"
#include "cellpass/visit_steps.h"

namespace cellpass {

namespace {

// Occupant animations by the cell timer (before this visit's timer step).
constexpr KindStep kOccupantAnimations[] = {
    // 37 to 41 and back
    {37, 15, 38},
    {38, 20, 39},
    {39, 25, 40},
    {40, 30, 41},
    {41, 35, 40},
    {40, 40, 39},
    {39, 45, 38},
    {38, 50, 37},
    // 33 to 36 and back, twice
    {33, 6, 34},
    {34, 11, 35},
    {35, 17, 36},
    {36, 22, 35},
    {35, 28, 34},
    {34, 33, 33},
    {33, 39, 34},
    {34, 44, 35},
    {35, 50, 36},
    {36, 55, 35},
    {35, 61, 34},
    {34, 64, 33},
    // 43 to 45 and back
    {43, 16, 44},
    {44, 32, 45},
    {45, 48, 44},
    {44, 64, 43},
    // occupant pickup 62 and 63
    {62, 16, 63},
    {63, 32, 62},
    {62, 48, 63},
    {63, 64, 62},
};

// Object animations after the random flicker of 61 and 62.
constexpr KindStep kObjectAnimations[] = {
    {61, 24, 62}, {62, 32, 61}, {61, 40, 62}, {62, 48, 61}, {61, 56, 62},
    {62, 64, 61}, {59, 16, 60}, {60, 32, 59}, {59, 48, 60}, {60, 64, 59},
};

}  // namespace

void worldOneAnimationsAndBlocks(Visit& v) {
  WorkingCopy& w = v.w;
  applyKindSteps(kOccupantAnimations, w.i4a, w.i7);

  // A fresh Rnd(64) is drawn only when the kind matches, so one cell can go
  // 61 -> 62 -> 61 in one visit with two draws.
  if (w.i4 == 61 && w.i4a > v.p.Rnd(64)) w.i4 = 62;
  if (w.i4 == 62 && w.i4a > v.p.Rnd(64)) w.i4 = 61;
  applyKindSteps(kObjectAnimations, w.i4a, w.i4);

  Hero& h = v.s.hero;
  const CellPass& c = v.s.pass;
  if ((w.i4 == 48 || w.i4 == 49) && blockLeftSideBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.xpos = v.X - c.cr;
    h.block_right = 1;
  }
  if (w.i4 == 50 && blockRightSideBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.xpos = v.X + c.cl;
    h.block_left = 1;
  }
  const bool rising = h.pr_time >= 1 && h.pr_time < kJumpApex;
  if (!rising && (w.i4 == 48 || w.i4 == 49 || w.i4 == 50) && platformBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.ypos = v.Y - kFeetY + 18;
    h.stop_prijok = 1;
  }
}

}  // namespace cellpass
