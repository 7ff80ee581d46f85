// State of the cell pass: the grid, the collision and monster constants, the
// cannon fire times and the current cell of a visit. Written by src/cellpass only.
//
// Words of the rule names:
//   a, b        grid: column left edges, row top edges
//   cc          the hero's collision threshold and push-outs (cl left, cr
//               right, cu under a tile); cc3 the checkpoint kind
//   ww          the wall threshold of shots, bullets and shells, and the kind
//               bounds of the shot and marker rules (ww2 .. ww7)
//   poison, pp  gas: its counter, its base time and kinds (pp1 .. pp4);
//               pp_speed, ppy: the cannon shell's speed and offset
//   exit_frame  the object kind of a closed exit
//   mig, mt     blinking: the blinker kinds and the cell-timer values at
//               which they switch
//   f3, f4      the object and occupant layers (`tabf3`, `tabf4`)
//   time, max   a clock, its highest value
//   mm          walker pictures and behaviour times
//   np          monster bullets: speeds (nps..), launch offsets (npx..)
//   pfire       cannon fire time
// Every member but `cc`, `i` and `i2` is a constant. The members that are
// kinds (`cc3`, `ww`..`ww7`, `pp1`..`pp4`, `exit_frame`, `mig`, `mm1`..`mm4`)
// are the rule's names of the kinds in state/kinds.h, which the code uses;
// the other constants the pass and the monster step read by these names.
#pragma once

#include <cstdint>

#include "state/kinds.h"
#include "state/room_state.h"

struct CellPass {
  // Grid coordinates: column left edges a[1..13] = 0..576 (a[14] = 624 closes
  // the grid), row top edges b[1..8] = 48..384 (b[9] = 432).
  static constexpr int32_t a[15] = {0, 0, 48, 96, 144, 192, 240, 288, 336, 384, 432, 480, 528, 576, 624};
  static constexpr int32_t b[10] = {0, 48, 96, 144, 192, 240, 288, 336, 384, 432};

  // ---- collision constants ----
  // Tile values below cc are solid for the hero: 22 while the pass runs in
  // world 0, 20 in world 1; any other world keeps what the last pass in
  // world 0 or 1 left, so there it depends on how the world was reached.
  int32_t cc = kTileSolidBelowWorld0;
  static constexpr int32_t cc3 = kObjCheckpoint;  // object kind of the checkpoint
  static constexpr int32_t cl = 32;               // a hero stopped moving left goes to the cell's left x + cl
  static constexpr int32_t cr = 32;  // a hero stopped moving right goes to the cell's left x - cr
  static constexpr int32_t cu = 48;  // a head bump puts the hero at the cell's top y + cu
  // Tile values below ww stop hero shots, monster bullets and shells.
  static constexpr int32_t ww = kTileStopsShotsBelow;
  static constexpr int32_t ww2 = kObjDestructibleFirst - 1;  // object kinds above ww2 ...
  static constexpr int32_t ww3 = kObjDestructibleLast + 1;   // ... and below ww3 (9..17) are destructible
  static constexpr int32_t ww4 = kOccShootableFirst - 1;     // occupant kinds above ww4 ...
  static constexpr int32_t ww5 = kOccShootableLast + 1;      // ... and below ww5 (1..28) can be shot
  static constexpr int32_t ww6 = kFgTurnRight;               // foreground value of the turn-right marker
  static constexpr int32_t ww7 = kFgTurnLeft;                // foreground value of the turn-left marker
  static constexpr int32_t poison_max = 50;                  // gas counter at which idle gas turns deadly
  static constexpr int32_t pp_speed = 8;                     // cannon shell speed, pixels per frame
  static constexpr int32_t pp1 = kOccGasIdle;                // gas kinds: idle,
  static constexpr int32_t pp2 = kOccGasDeadly;              // deadly, first of the cycle,
  static constexpr int32_t pp3 = kOccGasLast;                // deadly, last of the cycle,
  static constexpr int32_t pp4 = kOccGasWide;                // deadly and reaching further left, between them
  static constexpr int32_t exit_frame = kObjExitClosed;      // object kind of a closed exit ...
  static constexpr int32_t exit_frame2 = kObjExitOpen;  // ... and the open exit it becomes above two chips
  // Blinker object kinds mig1..mig12, which blink in pairs by the cell timer.
  static constexpr int32_t mig[13] = {0,
                                      kObjTeleporter,
                                      kObjTeleporterBlink,
                                      kObjExitOpen,
                                      kObjExitOpenBlink,
                                      kObjWeapon,
                                      kObjWeaponBlink,
                                      kObjChip,
                                      kObjChipBlink,
                                      kObjBeacon,
                                      kObjBeaconBlink,
                                      kObjPowerBlock,
                                      kObjPowerBlockBlink};
  // Cell-timer values at which the blinkers switch.
  static constexpr int32_t mt0 = 1, mt1 = 16, mt2 = 32, mt3 = 48, mt4 = 64;
  static constexpr int32_t tabf3_max = 64;  // highest cell-timer value: above it the timer goes back to 1

  // ---- monster constants ----
  static constexpr int32_t maxf4_time = 2;  // highest step phase: above it a walker's picture advances
  static constexpr int32_t mm1 = kOccWalkerLeftWrap;   // a left walker's picture 13 ...
  static constexpr int32_t mm2 = kOccWalkerLeft;       // ... becomes 1, its first walking picture
  static constexpr int32_t mm3 = kOccWalkerRightWrap;  // a right walker's picture 26 ...
  static constexpr int32_t mm4 = kOccWalkerRight;      // ... becomes 14, its first walking picture
  static constexpr int32_t mm5 = 50;   // frames from the end of a walk (or a delay) to the shot
  static constexpr int32_t mm6 = 100;  // a walker stands this long after its walk
  static constexpr int32_t mm7 = 100;  // a walker's behaviour counter restarts this long after its walk
  static constexpr int32_t nps = 8;    // walker bullet speed, pixels per frame
  static constexpr int32_t nps2 = 8;   // bomb speed, pixels per frame downwards
  static constexpr int32_t nps3 = 2;   // horizontal turret bullet speed, pixels per frame
  static constexpr int32_t npxb = 30;  // bullet launch offset to the right or downwards
  static constexpr int32_t npxc = 30;  // bullet launch offset to the left or upwards

  // Cannon fire time of each cell: 100 + 10 * ((# - 1) mod 11).
  static constexpr CellTable pfire = [] {
    CellTable t{};
    for (int c = 1; c <= kCells; ++c) t[c] = 100 + 10 * ((c - 1) % 11);
    return t;
  }();

  // The current cell of a visit: i = its top y, i2 = its left x.
  int32_t i = 0, i2 = 0;
};
