// The monster step after the cell pass: monster constants and cannon fire
// times, the gas and cannon counters, and the monster set-up of a room entry.
#include "cellpass/cellpass.h"

namespace cellpass {

namespace {

void assignMonsterConstants(CellPass& c) {
  c.maxf4_time = 2;
  c.mm1 = 13;
  c.mm2 = 1;
  c.mm3 = 26;
  c.mm4 = 14;
  c.mm5 = 50;
  c.mm6 = 100;
  c.mm7 = 100;
  c.nps = 8;
  c.nps2 = 8;
  c.nps3 = 2;
  c.npxb = 30;
  c.npxc = 30;
  for (int cell = 1; cell <= kCells; ++cell) c.pfire[cell] = 100 + 10 * ((cell - 1) % 11);
}

// Every cell counts, whatever it holds; room entry never resets them.
void raiseCounters(Room& room) {
  for (int cell = 1; cell <= kCells; ++cell) room.poison[cell] = room.poison[cell] + 1;
  for (int cell = 1; cell <= kCells; ++cell) room.tabf3_pushka[cell] = room.tabf3_pushka[cell] + 1;
}

// Walkers (kinds 1..26) face the hero, by the left edge of their picture as
// this frame's pass left it; a walker exactly at `xpos` keeps its kind.
void faceWalkersTowardHero(GameState& s) {
  Room& room = s.room;
  for (int cell = 1; cell <= kCells; ++cell) {
    const int32_t W = s.pass.a[cellColumn(cell)] + room.nx[cell];
    if (room.tabf4[cell] >= 1 && room.tabf4[cell] <= 26) {
      if (s.hero.xpos < W) {
        room.tabf4[cell] = 1;
      } else if (s.hero.xpos > W) {
        room.tabf4[cell] = 14;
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
  assignMonsterConstants(s.pass);
  raiseCounters(s.room);
  if (s.shell.new_xy != 2) return;
  faceWalkersTowardHero(s);
  cellTimersFromDelays(s.room);
  s.shell.new_xy = 0;
}

}  // namespace cellpass
