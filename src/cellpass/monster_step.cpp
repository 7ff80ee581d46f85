// The monster step after the cell pass: the gas and cannon counters, and the
// monster set-up of a room entry.
#include "cellpass/cellpass.h"
#include "state/kinds.h"

namespace cellpass {

namespace {

// Every cell counts, whatever it holds; room entry never resets them.
void raiseCounters(Room& room) {
  for (int cell = 1; cell <= kCells; ++cell) room.poison[cell] = room.poison[cell] + 1;
  for (int cell = 1; cell <= kCells; ++cell) room.tabf3_pushka[cell] = room.tabf3_pushka[cell] + 1;
}

// Walkers (and the wrap picture 26) face the hero, by the left edge of their picture as
// this frame's pass left it; a walker exactly at `xpos` keeps its kind.
void faceWalkersTowardHero(GameState& s) {
  Room& room = s.room;
  for (int cell = 1; cell <= kCells; ++cell) {
    const int32_t W = s.pass.a[cellColumn(cell)] + room.nx[cell];
    if (isWalkerOrWrap(room.tabf4[cell])) {
      if (s.hero.xpos < W) {
        room.tabf4[cell] = kOccWalkerLeft;
      } else if (s.hero.xpos > W) {
        room.tabf4[cell] = kOccWalkerRight;
      }
    }
  }
}

// Cell timers start from the occupant delays, copied unchanged.
void cellTimersFromDelays(Room& room) {
  for (int cell = 1; cell <= kCells; ++cell) room.tabf3_time[cell] = room.tabf4_time2[cell];
}

}  // namespace

void monsterStep(GameState& s) {
  raiseCounters(s.room);
  if (s.shell.new_xy != 2) return;
  faceWalkersTowardHero(s);
  cellTimersFromDelays(s.room);
  s.shell.new_xy = 0;
}

}  // namespace cellpass
