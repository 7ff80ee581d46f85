// One cell visit of the cell pass: the current cell with its working copy,
// and the visit steps, declared in the order in which every visit runs them
// (runVisit in cellpass.cpp is the one place that calls them).
#pragma once

#include "cellpass/working_copy.h"
#include "state/game_state.h"
#include "platform/platform.h"

namespace cellpass {

// The current cell. A step reads and changes the current cell only through
// `w`; steps 7, 8, 16 and 17 also address other cells directly in s.room.
struct Visit {
  GameState& s;
  plat::Platform& p;
  int cell;  // cell number #, 1..104
  int X;     // its left edge (`i2`)
  int Y;     // its top edge (`i`)
  WorkingCopy w;
};

// Step 1 (copy-in) and step 29 (write-back): see working_copy.h.

// ---- hero shots against the cell (hero_shots.cpp) ----
void shotsAgainstDestructibleObjects(Visit& v);  // 2: object kinds 9..17
void shotsAgainstSolidTiles(Visit& v);           // 3: tile below `ww`
void shotsAgainstOccupants(Visit& v);            // 4: occupants 1..28
void shotsAgainstTurrets(Visit& v);              // 5: occupants 46..51
void shotsAgainstWorldOneOccupants(Visit& v);    // 6: occupants 43..45, 33..36; only while `l` = 1

// ---- monster rules (monsters.cpp) ----
void walkerTurnMarkers(Visit& v);    // 7: reads `tab#f5` of the cells of the current row
void bomberTurnMarkers(Visit& v);    // 8: likewise
void bulletPictureByKind(Visit& v);  // 9: sets `i8g`
void turnAtGridEdges(Visit& v);      // 10

// ---- the hero against the cell (hero_contact.cpp) ----
void contactDeaths(Visit& v);  // 11: bullets, walker body, cannon shell, gas; only while `death` = 0

// ---- monster rules, continued (monsters.cpp) ----
void behaviourCounter(Visit& v);  // 12
void runBomber(Visit& v);         // 13
void runWalker(Visit& v);         // 14
void runTurrets(Visit& v);        // 15: turrets 46 and 47, then 50 and 51

// ---- bullets and shells against the cell's wall (walls.cpp) ----
void bulletsAgainstWalls(Visit& v);  // 16: every cell's `n#px`, `n#py`; parks by writing `n#px`
void shellsAgainstWalls(Visit& v);   // 17: every cell's `ppy#`; parks by writing `ppy#`

// ---- the hero against the cell, and the cell's clocks ----
void hazardDeaths(Visit& v);                 // 18: occupants 38 and 33..36 (hero_contact.cpp)
void gasCycle(Visit& v);                     // 19 (cycles.cpp)
void cannonCycle(Visit& v);                  // 20 (cycles.cpp)
void blinkers(Visit& v);                     // 21 (cycles.cpp)
void worldOneAnimationsAndBlocks(Visit& v);  // 22: only while `l` = 1 (world_one.cpp)
void heroAgainstSolidTile(Visit& v);         // 23: landing, head, right wall, left wall (hero_contact.cpp)
void checkpointObject(Visit& v);             // 24 (hero_contact.cpp)
void exitOpening(Visit& v);                  // 25 (hero_contact.cpp)
void cellTimer(Visit& v);                    // 26 (cycles.cpp)
void useExitOrTeleporter(Visit& v);          // 27: only while Down is held (hero_contact.cpp)
void pickups(Visit& v);                      // 28 (hero_contact.cpp)

}  // namespace cellpass
