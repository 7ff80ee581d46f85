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
  if (h.death == 0 && w.i8g < 3 && walkerBulletBox(w.i8, w.i8b, h.xpos, h.ypos)) {
    h.death = 1;
    startContactExplosion(h, w.i8, w.i8b);
    w.i8 = kBulletParkedX;
  }
  if (h.death == 0 && w.i8g == 3 && turretBulletBox(w.i8, w.i8b, h.xpos, h.ypos)) {
    h.death = 1;
    startContactExplosion(h, w.i8, w.i8b);
    w.i8 = kBulletParkedX;
  }
  if (h.death == 0 && w.i8g == 4 && verticalBulletBox(w.i8, w.i8b, h.xpos, h.ypos)) {
    h.death = 1;
    startContactExplosion(h, w.i8, w.i8b);
    w.i8 = kBulletParkedX;
  }
  // A walker's body, by the occupant kind the visit began with (25, the
  // right-facing standing picture, does not kill).
  const int32_t B = v.X + w.i6;
  if (h.death == 0 && w.i4b >= 1 && w.i4b <= 24 && walkerBodyBox(B, v.Y, h.xpos, h.ypos)) {
    h.death = 1;
    w.i20 = 1;
    startContactExplosion(h, B, v.Y);
  }
  // The cell's cannon shell, in every cell whatever it holds.
  const int32_t S = v.Y + w.i12;
  if (h.death == 0 && shellBox(v.X, S, h.xpos, h.ypos)) {
    h.death = 1;
    startContactExplosion(h, v.X - 10, S - 14);
    w.i12 = kShellParked;
    w.i10 = 0;
  }
  // Gas, by its live kind.
  const CellPass& c = v.s.pass;
  if (h.death == 0 && w.i7 >= c.pp2 && w.i7 <= c.pp3 && gasBox(h.xpos, h.ypos, v.X, v.Y)) h.death = 1;
  if (h.death == 0 && w.i7 == c.pp4 && gas31Box(h.xpos, h.ypos, v.X, v.Y)) h.death = 1;
}

void hazardDeaths(Visit& v) {
  Hero& h = v.s.hero;
  WorkingCopy& w = v.w;
  if (h.death == 0 && w.i7 == 38 && pickupBox(h.xpos, h.ypos, v.X, v.Y)) h.death = 1;
  if (h.death == 0 && w.i7 >= 33 && w.i7 <= 36 && lowHazardBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.death = 1;
    w.i20 = 1;
    startContactExplosion(h, v.X, v.Y + 16);
  }
}

// In this order, each box tested at the position the previous push left.
// After a push the same box still touches by one pixel, so the flags are
// raised again on every frame of contact. The right wall is tested first.
void heroAgainstSolidTile(Visit& v) {
  const CellPass& c = v.s.pass;
  if (!(v.w.i3 < c.cc)) return;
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
  if (v.w.i4 == v.s.pass.cc3 && pickupBox(h.xpos, h.ypos, v.X, v.Y)) {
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
  const CellPass& c = v.s.pass;
  if (v.s.hero.chip > 2 && v.w.i4 == c.exit_frame) v.w.i4 = c.exit_frame2;
}

// Runs only while Down is held. Nothing checks for a running sequence: the
// values are set again on every frame of contact, and `death` is not asked.
void useExitOrTeleporter(Visit& v) {
  Hero& h = v.s.hero;
  const WorkingCopy& w = v.w;
  if ((w.i4 == 3 || w.i4 == 4) && pickupBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.teleport = 1;
    h.end_level = 1;
  }
  if ((w.i4 == 1 || w.i4 == 2) && pickupBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.teleport = 1;
    h.tabt_y1 = w.i4c;
    h.tabt_y2 = w.i4d;
  }
}

// Each pickup raises its request by one; the hero step handles one a frame.
void pickups(Visit& v) {
  Hero& h = v.s.hero;
  WorkingCopy& w = v.w;
  if (!pickupBox(h.xpos, h.ypos, v.X, v.Y)) return;
  if ((w.i4 == 5 || w.i4 == 6) && w.i5 == 0) {
    w.i5 = 1;
    ++h.take_weapon;
  }
  if ((w.i4b == 62 || w.i4b == 63) && w.i20 == 0) {
    w.i20 = 1;
    ++h.take_weapon;
  }
  if ((w.i4 == 7 || w.i4 == 8) && w.i5a == 0) {
    w.i5a = 1;
    ++h.take_chip;
  }
}

}  // namespace cellpass
