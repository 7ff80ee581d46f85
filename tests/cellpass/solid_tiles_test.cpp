// The hero against solid tiles and world 1's blocks: landing, head bump,
// walls, and which tile values hold the hero in which world.
#include "pass_fixture.h"

namespace cellpasstest {
namespace {

// One solid tile in column 7, row 5.
constexpr int kCol = 7, kRow = 5;
constexpr int32_t X = colX(kCol), Y = rowY(kRow);

class SolidTileTest : public PassTest {
 protected:
  void SetUp() override {
    PassTest::SetUp();
    room().tabf[cell(kCol, kRow)] = 0;
  }
};

struct LandingCase {
  const char* name;
  int32_t feet;    // feet (ypos + 84) relative to the tile's top
  int32_t prTime;  // jump clock
  bool lands;
};

TEST_F(SolidTileTest, LandingCatchesFeetFromSixAboveTheTopUnlessRising) {
  const LandingCase cases[] = {
      {"seven above: falls on", -7, 0, false}, {"six above: snapped", -6, 0, true},
      {"standing on the top", 0, 0, true},     {"one above the bottom edge", 47, 0, true},
      {"falling (clock 25)", -3, 25, true},    {"head-bump clock 20 lands", -3, 20, true},
      {"rising, clock 1", -3, 1, false},       {"rising, clock 19", -3, 19, false},
  };
  for (const LandingCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    putHero(X, Y + c.feet - 84, c.prTime);
    pass();
    EXPECT_EQ(hero().ypos, c.lands ? Y - 84 : Y + c.feet - 84);
    EXPECT_EQ(hero().stop_prijok, c.lands ? 1 : 0);
    EXPECT_EQ(hero().xpos, X);  // a hero on the top is no wall contact
    EXPECT_EQ(hero().block_left + hero().block_right, 0);
  }
}

struct HeadCase {
  const char* name;
  int32_t top;  // hero's top (ypos) relative to the tile's top
  int32_t prTime;
  bool bumps;
};

TEST_F(SolidTileTest, HeadBumpPutsTheHeroUnderTheTileAtTheApex) {
  const HeadCase cases[] = {
      {"top 7 below the tile's top", 7, 5, true}, {"top 47 below", 47, 12, true},
      {"top 6 below: no bump", 6, 5, false},      {"top 48 below: clear of it", 48, 5, false},
      {"bumps whatever the clock", 30, 0, true},
  };
  for (const HeadCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    putHero(X, Y + c.top, c.prTime);
    pass();
    EXPECT_EQ(hero().ypos, c.bumps ? Y + 48 : Y + c.top);
    EXPECT_EQ(hero().pr_time, c.bumps ? 20 : c.prTime);
    EXPECT_EQ(hero().stop_prijok, 0);
  }
}

TEST_F(SolidTileTest, RisingJumpPassesTheFloorTestAndStopsAtTheHead) {
  // Top at Y + 20 while rising: the feet are below the tile, the head in it.
  putHero(X, Y + 20, 9);
  pass();
  EXPECT_EQ(hero().ypos, Y + 48);
  EXPECT_EQ(hero().pr_time, 20);
  EXPECT_EQ(hero().stop_prijok, 0);
}

struct WallCase {
  const char* name;
  int32_t x;  // xpos relative to the tile's left edge
  int32_t expectX;
  int blockRight, blockLeft;
};

TEST_F(SolidTileTest, WallPushesOutRightTestFirst) {
  const WallCase cases[] = {
      {"33 left of it: no contact", -33, -33, 0, 0}, {"32 left: held where it is", -32, -32, 1, 0},
      {"overlapping from the left", -10, -32, 1, 0}, {"X + 18: still put on the left", 18, -32, 1, 0},
      {"X + 19: put on the right", 19, 32, 0, 1},    {"X + 32: held where it is", 32, 32, 0, 1},
      {"X + 33: no contact", 33, 33, 0, 0},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    putHero(X + c.x, Y - 20);  // beside the tile: feet 64 below its top
    pass();
    EXPECT_EQ(hero().xpos, X + c.expectX);
    EXPECT_EQ(hero().ypos, Y - 20);
    EXPECT_EQ(hero().block_right, c.blockRight);
    EXPECT_EQ(hero().block_left, c.blockLeft);
  }
}

TEST_F(SolidTileTest, TileTopLessThanFourAboveTheFeetIsNoWall) {
  // Rising (no landing), feet 3 below the tile's top: not a wall.
  putHero(X - 10, Y - 81, 5);
  pass();
  EXPECT_EQ(hero().xpos, X - 10);
  EXPECT_EQ(hero().block_right, 0);
  // Feet 4 below the top: the right wall pushes.
  SetUp();
  putHero(X - 10, Y - 80, 5);
  pass();
  EXPECT_EQ(hero().xpos, X - 32);
  EXPECT_EQ(hero().block_right, 1);
}

TEST_F(PassTest, PushIsSeenByLaterCellsOfTheSamePassOnly) {
  // A wall tile at (7, 5) and chips at (6, 4), visited before it, and (6, 6),
  // visited after it. Only the push puts the hero over the chips' column.
  room().tabf[cell(7, 5)] = 0;
  room().tabf3[cell(6, 4)] = 7;
  room().tabf3[cell(6, 6)] = 7;
  putHero(X - 10, Y - 20, 5);
  pass();
  EXPECT_EQ(hero().xpos, X - 32);
  EXPECT_EQ(hero().take_chip, 1);
  EXPECT_EQ(room().zatichka2_[cell(6, 6)], 1);
  EXPECT_EQ(room().zatichka2_[cell(6, 4)], 0);
  pass();
  EXPECT_EQ(hero().take_chip, 2);
  EXPECT_EQ(room().zatichka2_[cell(6, 4)], 1);
}

struct WorldCase {
  int32_t world;
  int32_t tile;
  bool solid;
};

TEST_F(PassTest, SolidTileThresholdFollowsTheWorld) {
  const WorldCase cases[] = {
      {0, 21, true}, {0, 22, false}, {1, 19, true}, {1, 20, false}, {1, 21, false},
  };
  for (const WorldCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "world " << c.world << " tile " << c.tile);
    SetUp();
    st().shell.l = c.world;
    room().tabf[cell(kCol, kRow)] = c.tile;
    putHero(X, Y - 86);
    pass();
    EXPECT_EQ(hero().stop_prijok, c.solid ? 1 : 0);
  }
}

TEST_F(PassTest, OtherWorldsKeepTheThresholdOfTheLastWorldZeroOrOnePass) {
  room().tabf[cell(kCol, kRow)] = 21;
  for (int32_t from : {1, 0}) {
    SCOPED_TRACE(testing::Message() << "reached from world " << from);
    st().shell.l = from;
    pass();
    st().shell.l = 5;
    putHero(X, Y - 86);
    hero().stop_prijok = 0;
    pass();
    EXPECT_EQ(st().pass.cc, from == 1 ? 20 : 22);
    EXPECT_EQ(hero().stop_prijok, from == 1 ? 0 : 1);
    putHero(300, -300);
  }
}

struct BlockCase {
  const char* name;
  int32_t kind;
  int32_t x, y;  // hero relative to the block's corner
  int32_t prTime;
  int32_t expectX, expectY;
  int blockRight, blockLeft, stop;
};

TEST_F(PassTest, WorldOneBlocksStopSidesAndCarryOnTop) {
  const BlockCase cases[] = {
      {"48 stops a hero moving right", 48, -20, -20, 5, -32, -20, 1, 0, 0},
      {"49 likewise, xpos + 33 below X + 48", 49, 14, -20, 5, -32, -20, 1, 0, 0},
      {"49: xpos + 33 = X + 48 passes", 49, 15, -20, 5, 15, -20, 0, 0, 0},
      {"50 stops a hero moving left", 50, 20, -20, 5, 32, -20, 0, 1, 0},
      {"stands 18 below the block's top", 48, 0, -70, 0, 0, -66, 0, 0, 1},
      {"feet 6 above where it would stand", 49, 0, -72, 0, 0, -72, 0, 0, 0},
      {"not while rising", 50, 0, -70, 7, 0, -70, 0, 0, 0},
      {"other kinds carry nothing", 47, 0, -70, 0, 0, -70, 0, 0, 0},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    st().shell.l = 1;
    room().tabf3[cell(kCol, kRow)] = c.kind;
    putHero(X + c.x, Y + c.y, c.prTime);
    pass();
    EXPECT_EQ(hero().xpos, X + c.expectX);
    EXPECT_EQ(hero().ypos, Y + c.expectY);
    EXPECT_EQ(hero().block_right, c.blockRight);
    EXPECT_EQ(hero().block_left, c.blockLeft);
    EXPECT_EQ(hero().stop_prijok, c.stop);
  }
}

TEST_F(PassTest, BlocksDoNothingOutsideWorldOne) {
  room().tabf3[cell(kCol, kRow)] = 48;
  putHero(X, Y - 70);
  pass();
  EXPECT_EQ(hero().ypos, Y - 70);
  EXPECT_EQ(hero().stop_prijok, 0);
}

}  // namespace
}  // namespace cellpasstest
