// The cell pass: the head that assigns the collision constants and the grid,
// the 104 cell visits in cell order, and the visit steps in their order.
#include "cellpass/cellpass.h"

#include "cellpass/visit_steps.h"
#include "cellpass/working_copy.h"
#include "platform/keys.h"

namespace cellpass {

namespace {

// Head of the pass: the hero's solid-tile threshold follows the world the
// pass runs in, 22 in world 0 and 20 in world 1; any other world keeps what
// the last pass in world 0 or 1 left. The grid and every other constant of
// the pass never change (see cellpass_state.h).
void assignSolidThreshold(CellPass& c, int32_t l) {
  if (l == 0) c.cc = kTileSolidBelowWorld0;
  if (l == 1) c.cc = kTileSolidBelowWorld1;
}

// One cell visit: the visit steps in their fixed order, from the copy-in to
// the write-back. A gated step runs only while its gate holds.
void runVisit(Visit& v) {
  v.w = copyIn(v.s.room, v.s.pass, v.cell);
  shotsAgainstDestructibleObjects(v);
  shotsAgainstSolidTiles(v);
  shotsAgainstOccupants(v);
  shotsAgainstTurrets(v);
  if (v.s.shell.l == 1) shotsAgainstWorldOneOccupants(v);
  walkerTurnMarkers(v);
  bomberTurnMarkers(v);
  bulletPictureByKind(v);
  turnAtGridEdges(v);
  contactDeaths(v);
  behaviourCounter(v);
  runBomber(v);
  runWalker(v);
  runTurrets(v);
  bulletsAgainstWalls(v);
  shellsAgainstWalls(v);
  hazardDeaths(v);
  gasCycle(v);
  cannonCycle(v);
  blinkers(v);
  if (v.s.shell.l == 1) worldOneAnimationsAndBlocks(v);
  heroAgainstSolidTile(v);
  checkpointObject(v);
  exitOpening(v);
  cellTimer(v);
  if (v.p.KeyDown(plat::key::Down) == 1) useExitOrTeleporter(v);
  pickups(v);
  writeBack(v.s.room, v.cell, v.w);
}

}  // namespace

void cellPass(GameState& s, plat::Platform& p) {
  CellPass& c = s.pass;
  assignSolidThreshold(c, s.shell.l);
  // Rows top to bottom, columns left to right: cells 1..104 in order. Every
  // pass makes all 104 visits, also after a death has been found.
  for (c.i = c.b[1]; c.i <= c.b[kRows]; c.i += 48) {
    for (c.i2 = c.a[1]; c.i2 <= c.a[kCols]; c.i2 += 48) {
      Visit v{s, p, kCols * (c.i / 48 - 1) + c.i2 / 48 + 1, c.i2, c.i, {}};
      runVisit(v);
    }
  }
}

}  // namespace cellpass
