// The working copy of a cell visit: the current cell's values as one record
// apart from the room's cell tables, copied in at the start of every visit
// and stored back into the same cell at its end.
#pragma once

#include <cstdint>

#include "state/cellpass_state.h"
#include "state/kinds.h"
#include "state/room_state.h"

namespace cellpass {

// 23 members, named by what they hold; the rule's own name of each stands
// first in its comment. Every one is set from the current cell at the
// copy-in, so nothing carries over from one visit to the next; 18 are stored
// back at the write-back, the other 5 (tile, occupantAtStart, teleportRow,
// arrivalY, cannonFireTime) are only read.
struct WorkingCopy {
  int32_t tile = 0;              // i3: tile kind `tab#f` (read only)
  int32_t object = 0;            // i4: object kind `tab#f3`, live
  int32_t cellTimer = 0;         // i4a: cell timer `tab#f3_time`
  int32_t occupantAtStart = 0;   // i4b: occupant kind `tab#f4` as it stood when the visit began (read only)
  int32_t teleportRow = 0;       // i4c: teleport target row `tab#t_y1` (read only)
  int32_t arrivalY = 0;          // i4d: arrival y `tab#t_y2` (read only)
  int32_t objectUsedUp = 0;      // i5: object used up `zatichka#`
  int32_t chipTaken = 0;         // i5a: chip taken `zatichka2_#`
  int32_t occupantOffset = 0;    // i6: occupant offset `n#x`: the occupant stands at the cell's left x + this
  int32_t occupantStep = 0;      // i6b: occupant step `n#xs` (stored back unchanged)
  int32_t occupant = 0;          // i7: occupant kind `tab#f4`, live
  int32_t occupantDelay = 0;     // i7b: occupant delay `tab#f4_time2`
  int32_t bulletX = 0;           // i8: bullet x `n#px`
  int32_t bulletY = 0;           // i8b: bullet y `n#py`
  int32_t behaviourCounter = 0;  // i8c: behaviour counter `tab#f4_fire`
  int32_t stepPhase = 0;         // i8e: step phase `tab#f4_time`
  int32_t bulletState = 0;       // i8f: bullet state `n#px_go` (BulletState, kinds.h)
  int32_t bulletPicture = 0;     // i8g: bullet picture `n#pf` (kinds.h)
  int32_t gasCounter = 0;        // i9: gas counter `poison#`
  int32_t cannonTimer = 0;       // i10: cannon timer `tab#f3_pushka`
  int32_t cannonFireTime = 0;    // i11: cannon fire time `pfire#` (read only)
  int32_t shellOffset = 0;       // i12: shell offset `ppy#`: the shell's top is the cell's top + this
  int32_t occupantGone = 0;      // i20: occupant gone `zatichka3_#`
};

// The first step of a visit: every member from cell `cell` (1..104).
WorkingCopy copyIn(const Room& room, const CellPass& pass, int cell);
// The last step of a visit: the 18 stored-back members into cell `cell`, whether or not
// a step changed them. A direct write made to this cell during its visit is
// overwritten here.
void writeBack(Room& room, int cell, const WorkingCopy& w);

}  // namespace cellpass
