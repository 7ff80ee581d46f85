// The cells' own clocks over many frames: gas cycle, cannon cycle, the two
// counters, blinking objects, the cell timer and world 1's animations.
#include <utility>
#include <vector>

#include "pass_fixture.h"

namespace cellpasstest {
namespace {

TEST_F(PassTest, GasCycleRunsIdleThenTwentyNineThirtyOneThirty) {
  const int c = cellAt(4, 6);
  room().tabf4[c] = 32;
  // (gas counter the pass saw, kind it left) at every change of kind.
  std::vector<std::pair<int32_t, int32_t>> changes;
  for (int f = 0; f < 245; ++f) {
    const int32_t counter = room().poison[c], before = room().tabf4[c];
    frame();
    if (room().tabf4[c] != before) changes.push_back({counter, room().tabf4[c]});
  }
  const std::vector<std::pair<int32_t, int32_t>> expected = {{50, 29}, {110, 31}, {115, 30}, {120, 32},
                                                             {50, 29}, {110, 31}, {115, 30}, {120, 32}};
  EXPECT_EQ(changes, expected);
}

TEST_F(PassTest, GasOutOfStepKeepsItsKindUntilItsStepComesRound) {
  const int c = cellAt(4, 6);
  room().tabf4[c] = 30;
  room().poison[c] = 60;
  for (int f = 0; f < 59; ++f) frame();
  EXPECT_EQ(room().tabf4[c], 30);  // the pass saw 60..118
  frame();                         // 119
  frame();                         // 120: back to idle
  EXPECT_EQ(room().tabf4[c], 32);
  EXPECT_EQ(room().poison[c], 1);
}

TEST_F(PassTest, CountersStayInRangeInEveryCell) {
  // A room with some gas and cannons, many frames, counters from odd values.
  room().tabf4[5] = 32;
  room().tabf3[20] = 15;
  room().tabf3[35] = 17;
  for (int c = 1; c <= kCells; ++c) {
    room().poison[c] = c * 7 % 300;
    room().tabf3_pushka[c] = c * 13 % 400;
  }
  for (int f = 0; f < 600; ++f) {
    frame();
    for (int c = 1; c <= kCells; ++c) {
      ASSERT_GE(room().poison[c], 0);
      ASSERT_LE(room().poison[c], 121);
      ASSERT_LE(room().tabf3_pushka[c], st().pass.pfire[c] + 101);
    }
  }
}

struct CannonCase {
  const char* name;
  int32_t kind;
  int32_t start, step;  // shell offset when fired, and per frame after
};

TEST_F(PassTest, CannonFiresAtItsTimeMovesEightAndParksAfterAHundredFrames) {
  const CannonCase cases[] = {{"firing down", 15, 40, 8}, {"firing up", 17, -5, -8}};
  for (const CannonCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    const int c = cellAt(5, 1);  // fire time 140
    ASSERT_EQ(st().pass.pfire[c], 140);
    room().tabf3[c] = k.kind;
    for (int f = 0; f < 140; ++f) frame();
    EXPECT_EQ(room().ppy[c], kShellParked);
    EXPECT_EQ(played(st().assets.sound8), 0);
    frame();  // the pass sees timer 140
    EXPECT_EQ(room().ppy[c], k.start);
    EXPECT_EQ(played(st().assets.sound8), 1);
    for (int n = 1; n <= 100; ++n) frame();  // timers 141..240
    EXPECT_EQ(room().ppy[c], k.start + 100 * k.step);
    frame();  // 241: above 140 + 100
    EXPECT_EQ(room().ppy[c], kShellParked);
    EXPECT_EQ(room().tabf3_pushka[c], 1);
    EXPECT_EQ(played(st().assets.sound8), 1);
    for (int f = 0; f < 140; ++f) frame();  // and again at 140
    EXPECT_EQ(room().ppy[c], k.start);
    EXPECT_EQ(played(st().assets.sound8), 2);
  }
}

TEST_F(PassTest, ShellFliesOnAfterItsCannonIsUsedUp) {
  const CannonCase cases[] = {{"firing down", 15, 40, 8}, {"firing up", 17, -5, -8}};
  for (const CannonCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    const int c = cellAt(5, 1);
    room().tabf3[c] = k.kind;
    room().tabf3_pushka[c] = 140;
    frame();
    ASSERT_EQ(room().ppy[c], k.start);
    room().zatichka[c] = 1;  // the cannon is shot while its shell flies
    for (int f = 0; f < 10; ++f) frame();
    EXPECT_EQ(room().ppy[c], k.start + 10 * k.step);
    room().tabf3_pushka[c] = 140;
    frame();  // its time comes round again: no new shell, no sound
    EXPECT_EQ(room().ppy[c], k.start + 10 * k.step);
    frame();
    EXPECT_EQ(room().ppy[c], k.start + 11 * k.step);
    EXPECT_EQ(played(st().assets.sound8), 1);
  }
}

TEST_F(PassTest, ParkedShellOfAnEmptyCellIsParkedAgainAtTheEndOfTheCycle) {
  // Any cell runs the cycle: a shell offset left by a wall hit (700 + moves)
  // is set back to 700 once the timer passes the fire time + 100.
  const int c = cellAt(1, 1);  // fire time 100
  room().ppy[c] = 765;
  room().tabf3_pushka[c] = 201;
  pass();
  EXPECT_EQ(room().ppy[c], kShellParked);
  EXPECT_EQ(room().tabf3_pushka[c], 0);
}

struct BlinkCase {
  int32_t world;
  int32_t kind;
  int32_t timer;
  int32_t expect;
};

TEST_F(PassTest, BlinkersChangeAtTheirTimesAndTheTimerWraps) {
  const BlinkCase cases[] = {
      {0, 1, 16, 2},  {0, 2, 32, 1},   {0, 1, 48, 2},   {0, 2, 64, 1},   {0, 1, 32, 1},
      {2, 4, 32, 3},  {0, 5, 48, 6},   {0, 8, 64, 7},   {0, 9, 9, 10},   {0, 9, 16, 9},
      {0, 10, 16, 9}, {0, 11, 16, 12}, {1, 11, 16, 11}, {3, 12, 64, 12}, {0, 45, 16, 45},
  };
  const int c = cellAt(3, 3);
  for (const BlinkCase& k : cases) {
    SCOPED_TRACE(testing::Message() << "world " << k.world << " kind " << k.kind << " at " << k.timer);
    SetUp();
    st().shell.l = k.world;
    room().tabf3[c] = k.kind;
    room().tabf3_time[c] = k.timer;
    pass();
    EXPECT_EQ(room().tabf3[c], k.expect);
    EXPECT_EQ(room().tabf3_time[c], k.timer == 64 ? 1 : k.timer + 1);
  }
}

TEST_F(PassTest, CellTimerRunsOneToSixtyFourFromAnyStart) {
  const int32_t starts[] = {0, 63, 64, 200, -3};
  const int32_t after[] = {1, 64, 1, 1, -2};
  for (int k = 0; k < 5; ++k) {
    SetUp();
    room().tabf3_time[7] = starts[k];
    pass();
    EXPECT_EQ(room().tabf3_time[7], after[k]) << "from " << starts[k];
  }
}

TEST_F(PassTest, WorldOneAnimatesOccupantsByTheCellTimer) {
  struct Case {
    int32_t kind, timer, expect;
  };
  const Case cases[] = {{37, 15, 38}, {38, 50, 37}, {33, 6, 34},  {34, 64, 33}, {35, 61, 34},
                        {43, 48, 43}, {44, 64, 43}, {62, 16, 63}, {63, 32, 62}, {38, 16, 38}};
  const int c = cellAt(9, 2);
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.kind << " at " << k.timer);
    SetUp();
    st().shell.l = 1;
    room().tabf4[c] = k.kind;
    room().tabf3_time[c] = k.timer;
    pass();
    EXPECT_EQ(room().tabf4[c], k.expect);
    SetUp();  // the same in world 0 changes nothing
    room().tabf4[c] = k.kind;
    room().tabf3_time[c] = k.timer;
    pass();
    EXPECT_EQ(room().tabf4[c], k.kind);
  }
}

TEST_F(PassTest, WorldOneFlickerDrawsRandomNumbersOnlyForItsKinds) {
  struct Case {
    const char* name;
    int32_t kind, timer;
    int draws;
    int32_t expect;
  };
  const Case cases[] = {
      {"no 61 or 62: no draw", 59, 16, 0, 60},
      {"61 at timer 0 never beats the draw", 61, 0, 1, 61},
      {"61 at 64 always does, then back as 62", 61, 64, 2, 61},
      {"62 at 64 becomes 61 with one draw", 62, 64, 1, 61},
  };
  const int c = cellAt(10, 8);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    st().shell.l = 1;
    room().tabf3[c] = k.kind;
    room().tabf3_time[c] = k.timer;
    const uint32_t before = p().rngState();
    pass();
    EXPECT_EQ(p().rngState(), afterDraws(before, k.draws));
    EXPECT_EQ(room().tabf3[c], k.expect);
  }
}

}  // namespace
}  // namespace cellpasstest
