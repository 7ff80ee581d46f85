// The monster step after the pass: counters of every cell and, once per room
// entry, walkers turned toward the hero and cell timers from the delays.
#include "cellpass/cellpass.h"
#include "pass_fixture.h"

namespace cellpasstest {
namespace {

// One row of the facing table: the occupant's kind, its offset, the hero's x and the kind expected
// after one monster step on room entry.
struct FacingCase {
  const char* name;
  int32_t kind;
  int32_t offset;  // occupant offset in its cell (column 5, left edge 192)
  int32_t xpos;
  int32_t expect;
};

TEST_F(PassTest, RoomEntryTurnsWalkersTowardTheHero) {
  const FacingCase cases[] = {
      {"hero to the left: faces left", 20, 0, 191, 1},
      {"hero to the right: faces right", 5, 0, 193, 14},
      {"hero exactly at its x: keeps it", 5, 0, 192, 5},
      {"offset counts: exactly at 192 + 10", 20, 10, 202, 20},
      {"offset counts: left of 202", 20, 10, 201, 1},
      {"kind 13 turns like a walker", 13, 0, 400, 14},
      {"kind 26 turns like a walker", 26, 0, 0, 1},
      {"bomber 27 is left alone", 27, 0, 0, 27},
      {"gas is left alone", 32, 0, 0, 32},
  };
  const int c = cellAt(5, 3);
  for (const FacingCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    room().tabf4[c] = k.kind;
    room().nx[c] = k.offset;
    hero().xpos = k.xpos;
    // A value of 2 asks for the room-entry setup, and the step clears it to 0.
    st().shell.new_xy = 2;
    cellpass::monsterStep(st());
    EXPECT_EQ(room().tabf4[c], k.expect);
    EXPECT_EQ(st().shell.new_xy, 0);
  }
}

// Only a value of 2 runs the setup. The hero at 500 is right of the walker, so 5 becomes 14, and
// the delay 70 is copied into the cell timer. With 0 or 1, kind, timer and flag are left
// unchanged.
TEST_F(PassTest, SetUpRunsOnlyWhileRoomEntryAsksForIt) {
  const int c = cellAt(5, 3);
  for (int32_t newXy : {0, 1, 2}) {
    SCOPED_TRACE(newXy);
    SetUp();
    room().tabf4[c] = 5;
    room().tabf4_time2[c] = 70;
    room().tabf3_time[c] = 9;
    hero().xpos = 500;
    st().shell.new_xy = newXy;
    cellpass::monsterStep(st());
    EXPECT_EQ(room().tabf4[c], newXy == 2 ? 14 : 5);
    EXPECT_EQ(room().tabf3_time[c], newXy == 2 ? 70 : 9);
    EXPECT_EQ(st().shell.new_xy, newXy == 2 ? 0 : newXy);
  }
}

// Each step adds one to both counters of every cell: 5 becomes 6, -3 becomes -2, and the fixture's
// zeros become 1.
TEST_F(PassTest, EveryCellCountsEveryFrame) {
  room().poison[1] = 5;
  room().tabf3_pushka[104] = -3;
  cellpass::monsterStep(st());
  for (int c = 1; c <= kCells; ++c) {
    EXPECT_EQ(room().poison[c], c == 1 ? 6 : 1);
    EXPECT_EQ(room().tabf3_pushka[c], c == 104 ? -2 : 1);
  }
}

// Entry copies the delay 90 into the cell timer. The next pass sees a value above 64 and sets it
// to 1.
TEST_F(PassTest, CellTimerFromALargeDelayWrapsAtItsFirstStep) {
  const int c = cellAt(2, 2);
  room().tabf4_time2[c] = 90;
  st().shell.new_xy = 2;
  frame();
  EXPECT_EQ(room().tabf3_time[c], 90);
  pass();
  EXPECT_EQ(room().tabf3_time[c], 1);
}

}  // namespace
}  // namespace cellpasstest
