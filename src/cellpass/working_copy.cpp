// Copy-in and write-back of the working copy of a cell visit.
#include "cellpass/working_copy.h"

namespace cellpass {

WorkingCopy copyIn(const Room& room, const CellPass& pass, int cell) {
  WorkingCopy w;
  w.i3 = room.tabf[cell];
  w.i4 = room.tabf3[cell];
  w.i4a = room.tabf3_time[cell];
  w.i4b = room.tabf4[cell];
  w.i4c = room.tabt_y1[cell];
  w.i4d = room.tabt_y2[cell];
  w.i5 = room.zatichka[cell];
  w.i5a = room.zatichka2_[cell];
  w.i6 = room.nx[cell];
  w.i6b = room.nxs[cell];
  w.i7 = room.tabf4[cell];
  w.i7b = room.tabf4_time2[cell];
  w.i8 = room.npx[cell];
  w.i8b = room.npy[cell];
  w.i8c = room.tabf4_fire[cell];
  w.i8e = room.tabf4_time[cell];
  w.i8f = room.npx_go[cell];
  w.i8g = room.npf[cell];
  w.i9 = room.poison[cell];
  w.i10 = room.tabf3_pushka[cell];
  w.i11 = pass.pfire[cell];
  w.i12 = room.ppy[cell];
  w.i20 = room.zatichka3_[cell];
  return w;
}

void writeBack(Room& room, int cell, const WorkingCopy& w) {
  room.tabf3[cell] = w.i4;
  room.tabf3_time[cell] = w.i4a;
  room.zatichka[cell] = w.i5;
  room.zatichka2_[cell] = w.i5a;
  room.nx[cell] = w.i6;
  room.nxs[cell] = w.i6b;
  room.tabf4[cell] = w.i7;
  room.tabf4_time2[cell] = w.i7b;
  room.npx[cell] = w.i8;
  room.npy[cell] = w.i8b;
  room.tabf4_fire[cell] = w.i8c;
  room.tabf4_time[cell] = w.i8e;
  room.npx_go[cell] = w.i8f;
  room.npf[cell] = w.i8g;
  room.poison[cell] = w.i9;
  room.tabf3_pushka[cell] = w.i10;
  room.ppy[cell] = w.i12;
  room.zatichka3_[cell] = w.i20;
}

}  // namespace cellpass
