// The cell's own clocks: gas cycle, cannon cycle, blinking objects and the
// cell timer.
#include "cellpass/kind_steps.h"
#include "cellpass/visit_steps.h"

namespace cellpass {

namespace {

// Blinking object pairs (kinds `mig1`..`mig12`) at the blink times `mt0`..
// `mt4`: teleporters 1/2, open exits 3/4, weapon pickups 5/6, chips 7/8, and
// 9/10, in every world.
constexpr KindStep kBlinkers[] = {
    {1, 16, 2}, {2, 32, 1},  {1, 48, 2}, {2, 64, 1},  //
    {3, 16, 4}, {4, 32, 3},  {3, 48, 4}, {4, 64, 3},  //
    {5, 16, 6}, {6, 32, 5},  {5, 48, 6}, {6, 64, 5},  //
    {7, 16, 8}, {8, 32, 7},  {7, 48, 8}, {8, 64, 7},  //
    {9, 9, 10}, {10, 16, 9},                          // 9 at mt0 + 8
};
// The pair 11/12 blinks in world 0 only.
constexpr KindStep kBlinkersWorldZero[] = {{11, 16, 12}, {12, 32, 11}, {11, 48, 12}, {12, 64, 11}};

// Gas counter values at which the deadly gas changes kind (after
// `poison_max`, when the idle gas turns deadly), and at which the cycle ends.
constexpr int32_t kGasTo31 = 110;
constexpr int32_t kGasTo30 = 115;
constexpr int32_t kGasCycleEnd = 120;

// A fired shell starts this far below its cannon's top (firing down) or
// above it (firing up), and is parked this many frames after the shot.
constexpr int32_t kShellStartDown = 40;
constexpr int32_t kShellStartUp = -5;
constexpr int32_t kShellLifetime = 100;

}  // namespace

// Idle (32) for 50 frames, then deadly as 29 for 60, 31 for 5 and 30 for 5.
// A gas cell out of step keeps its kind until its counter meets that kind's
// step again.
void gasCycle(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  if (w.i9 == c.poison_max && w.i7 == c.pp1) w.i7 = c.pp2;
  if (w.i9 == kGasTo31 && w.i7 == c.pp2) w.i7 = c.pp4;
  if (w.i9 == kGasTo30 && w.i7 == c.pp4) w.i7 = c.pp3;
  if (w.i9 == kGasCycleEnd && w.i7 == c.pp3) {
    w.i7 = c.pp1;
    w.i9 = 0;
  }
  if (w.i9 > kGasCycleEnd) w.i9 = 0;  // in every cell, whatever it holds
}

// Kind 15 fires down, 17 up, when the timer meets the fire time. The shell
// moves on after its cannon is used up, and is parked 100 frames later.
void cannonCycle(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  if (w.i10 == w.i11 && w.i4 == 15 && w.i5 == 0) {
    w.i12 = kShellStartDown;
    v.p.PlaySound(v.s.assets.sound8);
  } else if (w.i10 == w.i11 && w.i4 == 17 && w.i5 == 0) {
    w.i12 = kShellStartUp;
    v.p.PlaySound(v.s.assets.sound8);
  }
  if (w.i10 > w.i11 && w.i4 == 15) {
    w.i12 = w.i12 + c.pp_speed;
  } else if (w.i10 > w.i11 && w.i4 == 17) {
    w.i12 = w.i12 - c.pp_speed;
  }
  if (w.i10 > w.i11 + kShellLifetime) {  // in every cell, whatever it holds
    w.i12 = kShellParked;
    w.i10 = 0;
  }
}

// By the cell timer as it stands before this visit's timer step.
void blinkers(Visit& v) {
  applyKindSteps(kBlinkers, v.w.i4a, v.w.i4);
  if (v.s.shell.l == 0) applyKindSteps(kBlinkersWorldZero, v.w.i4a, v.w.i4);
}

// Runs 1..64; anything above 64 (a room-entry delay) becomes 1.
void cellTimer(Visit& v) {
  WorkingCopy& w = v.w;
  w.i4a = w.i4a + 1;
  if (w.i4a > v.s.pass.tabf3_max) w.i4a = 1;
}

}  // namespace cellpass
