// The hero against the current cell: contact deaths, hazards, solid tiles,
// checkpoint, exit opening, exits and teleporters, pickups.
#include "cellpass/hero_boxes.h"
#include "cellpass/visit_steps.h"

namespace cellpass {

namespace {

// Explosion slot 20 marks where a contact killed the hero.
void startContactExplosion(Hero& h, int32_t x, int32_t y) { startExplosion(h, 20, x, y); }

}  // namespace

// Every test runs only while `death` is 0, so the first deadly contact of a
// frame, in cell order and in this order within a cell, is the only one.
void contactDeaths(Visit& v) {
  Hero& h = v.s.hero;
  WorkingCopy& w = v.w;
  // The cell's bullet, by its picture. Position only: a parked
  // bullet lies off the screen. Its state is not touched.
  if (h.death == 0 && isWalkerOrBomb(w.bulletPicture) &&
      walkerBulletBox(w.bulletX, w.bulletY, h.xpos, h.ypos)) {
    h.death = 1;
    startContactExplosion(h, w.bulletX, w.bulletY);
    w.bulletX = kBulletParkedX;
  }
  if (h.death == 0 && w.bulletPicture == kBulletPicHorizontal &&
      turretBulletBox(w.bulletX, w.bulletY, h.xpos, h.ypos)) {
    h.death = 1;
    startContactExplosion(h, w.bulletX, w.bulletY);
    w.bulletX = kBulletParkedX;
  }
  if (h.death == 0 && w.bulletPicture == kBulletPicVertical &&
      verticalBulletBox(w.bulletX, w.bulletY, h.xpos, h.ypos)) {
    h.death = 1;
    startContactExplosion(h, w.bulletX, w.bulletY);
    w.bulletX = kBulletParkedX;
  }
  // A walker's body, by the occupant kind the visit began with (25, the
  // right-facing standing picture, does not kill).
  const int32_t B = v.X + w.occupantOffset;
  if (h.death == 0 && hasDeadlyBody(w.occupantAtStart) && walkerBodyBox(B, v.Y, h.xpos, h.ypos)) {
    h.death = 1;
    w.occupantGone = 1;
    startContactExplosion(h, B, v.Y);
  }
  // The cell's cannon shell, in every cell whatever it holds.
  const int32_t S = v.Y + w.shellOffset;
  if (h.death == 0 && shellBox(v.X, S, h.xpos, h.ypos)) {
    h.death = 1;
    startContactExplosion(h, v.X - 10, S - 14);
    w.shellOffset = kShellParked;
    w.cannonTimer = 0;
  }
  // Gas, by its live kind.
  if (h.death == 0 && isNarrowGas(w.occupant) && gasBox(h.xpos, h.ypos, v.X, v.Y)) h.death = 1;
  if (h.death == 0 && w.occupant == kOccGasWide && gas31Box(h.xpos, h.ypos, v.X, v.Y)) h.death = 1;
}

void hazardDeaths(Visit& v) {
  Hero& h = v.s.hero;
  WorkingCopy& w = v.w;
  if (h.death == 0 && w.occupant == kOccSpark && pickupBox(h.xpos, h.ypos, v.X, v.Y)) h.death = 1;
  if (h.death == 0 && isSpikes(w.occupant) && lowHazardBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.death = 1;
    w.occupantGone = 1;
    startContactExplosion(h, v.X, v.Y + 16);
  }
}

// In this order, each box tested at the position the previous push left.
// After a push the same box still touches by one pixel, so the flags are
// raised again on every frame of contact. The right wall is tested first.
void heroAgainstSolidTile(Visit& v) {
  const CellPass& c = v.s.pass;
  if (!holdsHero(v.w.tile, c.cc)) return;
  Hero& h = v.s.hero;
  const bool rising = h.pr_time >= 1 && h.pr_time < kJumpApex;
  if (!rising && footBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.ypos = v.Y - kFeetY;
    h.stop_prijok = 1;
  }
  if (headBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.ypos = v.Y + c.cu;
    h.pr_time = kJumpApex;
  }
  if (rightSideBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.xpos = v.X - c.cr;
    h.block_right = 1;
  }
  if (leftSideBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.xpos = v.X + c.cl;
    h.block_left = 1;
  }
}

// Done on every frame of contact; the world number is not part of it.
void checkpointObject(Visit& v) {
  const Hero& h = v.s.hero;
  if (v.w.object == kObjCheckpoint && pickupBox(h.xpos, h.ypos, v.X, v.Y)) {
    Shell& sh = v.s.shell;
    sh.xkr = v.X;
    sh.ykr = v.Y;
    sh.old_level_X = sh.level_X;
    sh.old_level_Y = sh.level_Y;
    sh.oldX = v.X;
    sh.oldY = v.Y;
  }
}

// The opened kind is written back, so the cell blinks as an open exit until
// the room is read again; the next pass with three chips opens it again.
void exitOpening(Visit& v) {
  if (v.s.hero.chip > 2 && v.w.object == kObjExitClosed) v.w.object = kObjExitOpen;
}

// Runs only while Down is held. Nothing checks for a running sequence: the
// values are set again on every frame of contact, and `death` is not asked.
void useExitOrTeleporter(Visit& v) {
  Hero& h = v.s.hero;
  const WorkingCopy& w = v.w;
  if (isOpenExit(w.object) && pickupBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.teleport = 1;
    h.end_level = 1;
  }
  if (isTeleporter(w.object) && pickupBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.teleport = 1;
    h.tabt_y1 = w.teleportRow;
    h.tabt_y2 = w.arrivalY;
  }
}

// Each pickup raises its request by one; the hero step handles one a frame.
void pickups(Visit& v) {
  Hero& h = v.s.hero;
  WorkingCopy& w = v.w;
  if (!pickupBox(h.xpos, h.ypos, v.X, v.Y)) return;
  if (isWeaponPickup(w.object) && w.objectUsedUp == 0) {
    w.objectUsedUp = 1;
    ++h.take_weapon;
  }
  if (isOccupantPickup(w.occupantAtStart) && w.occupantGone == 0) {
    w.occupantGone = 1;
    ++h.take_weapon;
  }
  if (isChip(w.object) && w.chipTaken == 0) {
    w.chipTaken = 1;
    ++h.take_chip;
  }
}

}  // namespace cellpass
