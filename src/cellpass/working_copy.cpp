// Copy-in and write-back of the working copy of a cell visit.
#include "cellpass/working_copy.h"

namespace cellpass {

WorkingCopy copyIn(const Room& room, const CellPass& pass, int cell) {
  WorkingCopy w;
  w.tile = room.tabf[cell];
  w.object = room.tabf3[cell];
  w.cellTimer = room.tabf3_time[cell];
  w.occupantAtStart = room.tabf4[cell];
  w.teleportRow = room.tabt_y1[cell];
  w.arrivalY = room.tabt_y2[cell];
  w.objectUsedUp = room.zatichka[cell];
  w.chipTaken = room.zatichka2_[cell];
  w.occupantOffset = room.nx[cell];
  w.occupantStep = room.nxs[cell];
  // Reads the same table as occupantAtStart, but only this copy is stored back, so the next
  // visit's occupantAtStart is whatever kind this visit ended with.
  w.occupant = room.tabf4[cell];
  w.occupantDelay = room.tabf4_time2[cell];
  w.bulletX = room.npx[cell];
  w.bulletY = room.npy[cell];
  w.behaviourCounter = room.tabf4_fire[cell];
  w.stepPhase = room.tabf4_time[cell];
  w.bulletState = room.npx_go[cell];
  w.bulletPicture = room.npf[cell];
  w.gasCounter = room.poison[cell];
  w.cannonTimer = room.tabf3_pushka[cell];
  // The only member taken from the pass rather than the room, which is why writeBack, given the
  // room alone, has nowhere to store it.
  w.cannonFireTime = pass.pfire[cell];
  w.shellOffset = room.ppy[cell];
  w.occupantGone = room.zatichka3_[cell];
  return w;
}

// Each line writes a different table, so their order does not matter; tabf, tabt_y1 and tabt_y2
// are never written here, so a direct change to them during the visit stays.
void writeBack(Room& room, int cell, const WorkingCopy& w) {
  room.tabf3[cell] = w.object;
  room.tabf3_time[cell] = w.cellTimer;
  room.zatichka[cell] = w.objectUsedUp;
  room.zatichka2_[cell] = w.chipTaken;
  room.nx[cell] = w.occupantOffset;
  room.nxs[cell] = w.occupantStep;
  room.tabf4[cell] = w.occupant;
  room.tabf4_time2[cell] = w.occupantDelay;
  room.npx[cell] = w.bulletX;
  room.npy[cell] = w.bulletY;
  room.tabf4_fire[cell] = w.behaviourCounter;
  room.tabf4_time[cell] = w.stepPhase;
  room.npx_go[cell] = w.bulletState;
  room.npf[cell] = w.bulletPicture;
  room.poison[cell] = w.gasCounter;
  room.tabf3_pushka[cell] = w.cannonTimer;
  room.ppy[cell] = w.shellOffset;
  room.zatichka3_[cell] = w.occupantGone;
}

}  // namespace cellpass
