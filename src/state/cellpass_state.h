// State of the cell pass: collision constants, grid coordinates, monster
// constants and cannon fire times. Owned by src/cellpass. All hold their
// world-0 values from program start; the pass assigns them again each frame.
#pragma once

#include <cstdint>

#include "state/room_state.h"

struct CellPass {
  // Grid coordinates: column left edges a[1..13] = 0..576 (a[14] = 624 closes
  // the grid), row top edges b[1..8] = 48..384 (b[9] = 432).
  int32_t a[15] = {0, 0, 48, 96, 144, 192, 240, 288, 336, 384, 432, 480, 528, 576, 624};
  int32_t b[10] = {0, 48, 96, 144, 192, 240, 288, 336, 384, 432};

  // Collision constants.
  int32_t cc = 22;   // tile values below cc are solid for the hero
  int32_t cc3 = 42;  // object kind of the checkpoint
  int32_t cl = 32, cr = 32, cu = 48;
  int32_t ww = 22;   // tile values below ww stop shots, bullets and shells
  int32_t ww2 = 8, ww3 = 18, ww4 = 0, ww5 = 29, ww6 = 1, ww7 = 2;
  int32_t poison_max = 50, pp_speed = 8;
  int32_t pp1 = 32, pp2 = 29, pp3 = 30, pp4 = 31;
  int32_t exit_frame = 45, exit_frame2 = 3;
  int32_t mig[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};  // mig1..mig12
  int32_t mt0 = 1, mt1 = 16, mt2 = 32, mt3 = 48, mt4 = 64;
  int32_t tabf3_max = 64;

  // Monster constants.
  int32_t maxf4_time = 2, mm1 = 13, mm2 = 1, mm3 = 26, mm4 = 14, mm5 = 50, mm6 = 100, mm7 = 100;
  int32_t nps = 8, nps2 = 8, nps3 = 2, npxb = 30, npxc = 30;

  CellTable pfire{};  // cannon fire time of each cell: 100 + 10 * ((# - 1) mod 11)

  // The current cell of a visit: i = its top y, i2 = its left x.
  int32_t i = 0, i2 = 0;

  CellPass() {
    for (int c = 1; c <= kCells; ++c) pfire[c] = 100 + 10 * ((c - 1) % 11);
  }
};
