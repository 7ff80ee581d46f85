// One cell visit of the cell pass: the current cell with its working copy,
// and the visit steps, declared in the order in which every visit runs them
// (runVisit in cellpass.cpp is the one place that calls them).
#pragma once

#include "cellpass/working_copy.h"
#include "platform/platform.h"
#include "state/game_state.h"

namespace cellpass {

// The current cell. A step reads and changes the current cell only through
// `w`; the turn markers and the bullets and shells against walls also address
// other cells directly in s.room.
struct Visit {
  GameState& s;
  plat::Platform& p;
  int cell;  // cell number #, 1..104
  int X;     // its left edge (`i2`)
  int Y;     // its top edge (`i`)
  WorkingCopy w;
};

// The copy-in that begins a visit and the write-back that ends it: see
// working_copy.h.

// ---- hero shots against the cell (hero_shots.cpp) ----
void shotsAgainstDestructibleObjects(Visit& v);  // isDestructible: object kinds 9..17
void shotsAgainstSolidTiles(Visit& v);           // tile below `ww`
void shotsAgainstOccupants(Visit& v);            // isShootable: occupants 1..28
void shotsAgainstTurrets(Visit& v);              // isTurret: occupants 46..51
void shotsAgainstWorldOneOccupants(Visit& v);    // pods 43..45, spikes 33..36; only while `l` = 1

// ---- monster rules (monsters.cpp) ----
void walkerTurnMarkers(Visit& v);    // reads `tab#f5` of the cells of the current row
void bomberTurnMarkers(Visit& v);    // likewise
void bulletPictureByKind(Visit& v);  // sets bulletPicture
void turnAtGridEdges(Visit& v);      // walkers and bombers at the grid's left and right edges

// ---- the hero against the cell (hero_contact.cpp) ----
void contactDeaths(Visit& v);  // bullets, walker body, cannon shell, gas; only while `death` = 0

// ---- monster rules, continued (monsters.cpp) ----
void behaviourCounter(Visit& v);  // counts while the occupant delay is above 0
void runBomber(Visit& v);         // walk, bomb, stand
void runWalker(Visit& v);         // walk, stand, announce, fire
void runTurrets(Visit& v);        // turrets 46 and 47, then 50 and 51

// ---- bullets and shells against the cell's wall (walls.cpp) ----
void bulletsAgainstWalls(Visit& v);  // every cell's `n#px`, `n#py`; parks by writing `n#px`
void shellsAgainstWalls(Visit& v);   // every cell's `ppy#`; parks by writing `ppy#`

// ---- the hero against the cell, and the cell's clocks ----
void hazardDeaths(Visit& v);                 // occupants 38 and 33..36 (hero_contact.cpp)
void gasCycle(Visit& v);                     // cycles.cpp
void cannonCycle(Visit& v);                  // cycles.cpp
void blinkers(Visit& v);                     // cycles.cpp
void worldOneAnimationsAndBlocks(Visit& v);  // only while `l` = 1 (world_one.cpp)
void heroAgainstSolidTile(Visit& v);         // landing, head, right wall, left wall (hero_contact.cpp)
void checkpointObject(Visit& v);             // hero_contact.cpp
void exitOpening(Visit& v);                  // more than two chips held (hero_contact.cpp)
void cellTimer(Visit& v);                    // cycles.cpp
void useExitOrTeleporter(Visit& v);          // only while Down is held (hero_contact.cpp)
void pickups(Visit& v);                      // hero_contact.cpp

}  // namespace cellpass
