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
  if (l == 0) c.cc = 22;
  if (l == 1) c.cc = 20;
}

// One cell visit: the visit steps in their fixed order. A gated step runs
// only while its gate holds.
void runVisit(Visit& v) {
  v.w = copyIn(v.s.room, v.s.pass, v.cell);                // 1
  shotsAgainstDestructibleObjects(v);                      // 2
  shotsAgainstSolidTiles(v);                               // 3
  shotsAgainstOccupants(v);                                // 4
  shotsAgainstTurrets(v);                                  // 5
  if (v.s.shell.l == 1) shotsAgainstWorldOneOccupants(v);  // 6
  walkerTurnMarkers(v);                                    // 7
  bomberTurnMarkers(v);                                    // 8
  bulletPictureByKind(v);                                  // 9
  turnAtGridEdges(v);                                      // 10
  contactDeaths(v);                                        // 11
  behaviourCounter(v);                                     // 12
  runBomber(v);                                            // 13
  runWalker(v);                                            // 14
  runTurrets(v);                                           // 15
  bulletsAgainstWalls(v);                                  // 16
  shellsAgainstWalls(v);                                   // 17
  hazardDeaths(v);                                         // 18
  gasCycle(v);                                             // 19
  cannonCycle(v);                                          // 20
  blinkers(v);                                             // 21
  if (v.s.shell.l == 1) worldOneAnimationsAndBlocks(v);    // 22
  heroAgainstSolidTile(v);                                 // 23
  checkpointObject(v);                                     // 24
  exitOpening(v);                                          // 25
  cellTimer(v);                                            // 26
  if (v.p.KeyDown(plat::key::Down) == 1) useExitOrTeleporter(v);  // 27
  pickups(v);                                              // 28
  writeBack(v.s.room, v.cell, v.w);                        // 29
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
