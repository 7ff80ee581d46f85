// Monster bullets and cannon shells of every cell against the current
// cell's wall.
//
// Both read and park the other cells' bullets and shells directly in the
// cell tables, so what they see depends on cell order: a cell earlier than
// the current one shows the position its visit gave it in this pass, a later
// cell the position of the previous pass, and the current cell the position
// its visit began with. So a bullet that moves into a solid cell later in
// the order is parked in the same pass and never drawn inside it, while one
// that moves into an earlier solid cell is drawn there once. Parking the
// current cell's own bullet or shell has no effect (the write-back stores
// the working copy over it); the state or timer reset does.
#include "cellpass/visit_steps.h"

namespace cellpass {

// A bullet's wall box is x BX + 11 .. BX + 36 and y BY .. BY + 37 of its
// 48 x 48 picture. A hit parks that bullet and ends the flight of the
// current cell's bullet, not of the bullet's owner: the owner's off-screen
// test ends a parked flight.
void bulletsAgainstWalls(Visit& v) {
  if (!stopsShots(v.w.tile)) return;
  Room& r = v.s.room;
  for (int M = 1; M <= kCells; ++M) {
    const int32_t BX = r.npx[M];
    const int32_t BY = r.npy[M];
    if (BX + 37 > v.X && BX + 11 < v.X + 48 && BY + 37 >= v.Y && BY < v.Y + 48) {
      r.npx[M] = kBulletParkedByWallX;
      v.w.bulletState = kBulletNone;
    }
  }
}

// A shell is 12 pixels high and has no width here but its column: only the
// shells of the current cell's column are tested. A hit parks that shell and
// restarts the current cell's cannon timer, not the shell's cannon's.
void shellsAgainstWalls(Visit& v) {
  const CellPass& c = v.s.pass;
  if (!stopsShots(v.w.tile)) return;
  Room& r = v.s.room;
  for (int M = 1; M <= kCells; ++M) {
    const int32_t S = c.b[cellRow(M)] + r.ppy[M];
    if (S + 12 > v.Y && S < v.Y + 48 && v.X == c.a[cellColumn(M)]) {
      r.ppy[M] = kShellParked;
      v.w.cannonTimer = 0;
    }
  }
}

}  // namespace cellpass
