// The working copy of a cell visit: the current cell's values as one record
// apart from the room's cell tables, copied in at the start of every visit
// and stored back into the same cell at its end.
#pragma once

#include <cstdint>

#include "state/cellpass_state.h"
#include "state/room_state.h"

namespace cellpass {

// 23 members. Every one is set from the current cell at the copy-in, so
// nothing carries over from one visit to the next; 18 are stored back at
// the write-back, the other 5 (i3, i4b, i4c, i4d, i11) are only read.
struct WorkingCopy {
  int32_t i3 = 0;   // tile kind `tab#f` (read only)
  int32_t i4 = 0;   // object kind `tab#f3`, live
  int32_t i4a = 0;  // cell timer `tab#f3_time`
  int32_t i4b = 0;  // occupant kind `tab#f4` as it stood when the visit began (read only)
  int32_t i4c = 0;  // teleport target row `tab#t_y1` (read only)
  int32_t i4d = 0;  // arrival y `tab#t_y2` (read only)
  int32_t i5 = 0;   // object used up `zatichka#`
  int32_t i5a = 0;  // chip taken `zatichka2_#`
  int32_t i6 = 0;   // occupant offset `n#x`
  int32_t i6b = 0;  // occupant step `n#xs` (stored back unchanged)
  int32_t i7 = 0;   // occupant kind `tab#f4`, live
  int32_t i7b = 0;  // occupant delay `tab#f4_time2`
  int32_t i8 = 0;   // bullet x `n#px`
  int32_t i8b = 0;  // bullet y `n#py`
  int32_t i8c = 0;  // behaviour counter `tab#f4_fire`
  int32_t i8e = 0;  // step phase `tab#f4_time`
  int32_t i8f = 0;  // bullet state `n#px_go`
  int32_t i8g = 0;  // bullet picture `n#pf`
  int32_t i9 = 0;   // gas counter `poison#`
  int32_t i10 = 0;  // cannon timer `tab#f3_pushka`
  int32_t i11 = 0;  // cannon fire time `pfire#` (read only)
  int32_t i12 = 0;  // shell offset `ppy#`: the shell's top is the cell's top + i12
  int32_t i20 = 0;  // occupant gone `zatichka3_#`
};

// The first step of a visit: every member from cell `cell` (1..104).
WorkingCopy copyIn(const Room& room, const CellPass& pass, int cell);
// The last step of a visit: the 18 stored-back members into cell `cell`, whether or not
// a step changed them. A direct write made to this cell during its visit is
// overwritten here.
void writeBack(Room& room, int cell, const WorkingCopy& w);

}  // namespace cellpass
