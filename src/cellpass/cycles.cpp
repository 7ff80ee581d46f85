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
    {kObjTeleporter, 16, kObjTeleporterBlink},
    {kObjTeleporterBlink, 32, kObjTeleporter},
    {kObjTeleporter, 48, kObjTeleporterBlink},
    {kObjTeleporterBlink, 64, kObjTeleporter},
    {kObjExitOpen, 16, kObjExitOpenBlink},
    {kObjExitOpenBlink, 32, kObjExitOpen},
    {kObjExitOpen, 48, kObjExitOpenBlink},
    {kObjExitOpenBlink, 64, kObjExitOpen},
    {kObjWeapon, 16, kObjWeaponBlink},
    {kObjWeaponBlink, 32, kObjWeapon},
    {kObjWeapon, 48, kObjWeaponBlink},
    {kObjWeaponBlink, 64, kObjWeapon},
    {kObjChip, 16, kObjChipBlink},
    {kObjChipBlink, 32, kObjChip},
    {kObjChip, 48, kObjChipBlink},
    {kObjChipBlink, 64, kObjChip},
    {kObjBeacon, 9, kObjBeaconBlink},  // at mt0 + 8
    {kObjBeaconBlink, 16, kObjBeacon},
};
// The pair 11/12 blinks in world 0 only.
constexpr KindStep kBlinkersWorldZero[] = {
    {kObjPowerBlock, 16, kObjPowerBlockBlink},
    {kObjPowerBlockBlink, 32, kObjPowerBlock},
    {kObjPowerBlock, 48, kObjPowerBlockBlink},
    {kObjPowerBlockBlink, 64, kObjPowerBlock},
};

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
  if (w.gasCounter == c.poison_max && w.occupant == kOccGasIdle) w.occupant = kOccGasDeadly;
  if (w.gasCounter == kGasTo31 && w.occupant == kOccGasDeadly) w.occupant = kOccGasWide;
  if (w.gasCounter == kGasTo30 && w.occupant == kOccGasWide) w.occupant = kOccGasLast;
  if (w.gasCounter == kGasCycleEnd && w.occupant == kOccGasLast) {
    w.occupant = kOccGasIdle;
    w.gasCounter = 0;
  }
  if (w.gasCounter > kGasCycleEnd) w.gasCounter = 0;  // in every cell, whatever it holds
}

// Kind 15 fires down, 17 up, when the timer meets the fire time. The shell
// moves on after its cannon is used up, and is parked 100 frames later.
void cannonCycle(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  if (w.cannonTimer == w.cannonFireTime && w.object == kObjCannonDown && w.objectUsedUp == 0) {
    w.shellOffset = kShellStartDown;
    v.p.PlaySound(v.s.assets.sound8);
  } else if (w.cannonTimer == w.cannonFireTime && w.object == kObjCannonUp && w.objectUsedUp == 0) {
    w.shellOffset = kShellStartUp;
    v.p.PlaySound(v.s.assets.sound8);
  }
  if (w.cannonTimer > w.cannonFireTime && w.object == kObjCannonDown) {
    w.shellOffset = w.shellOffset + c.pp_speed;
  } else if (w.cannonTimer > w.cannonFireTime && w.object == kObjCannonUp) {
    w.shellOffset = w.shellOffset - c.pp_speed;
  }
  if (w.cannonTimer > w.cannonFireTime + kShellLifetime) {  // in every cell, whatever it holds
    w.shellOffset = kShellParked;
    w.cannonTimer = 0;
  }
}

// By the cell timer as it stands before this visit's timer step.
void blinkers(Visit& v) {
  applyKindSteps(kBlinkers, v.w.cellTimer, v.w.object);
  if (v.s.shell.l == 0) applyKindSteps(kBlinkersWorldZero, v.w.cellTimer, v.w.object);
}

// Runs 1..64; anything above 64 (a room-entry delay) becomes 1.
void cellTimer(Visit& v) {
  WorkingCopy& w = v.w;
  w.cellTimer = w.cellTimer + 1;
  if (w.cellTimer > v.s.pass.tabf3_max) w.cellTimer = 1;
}

}  // namespace cellpass
