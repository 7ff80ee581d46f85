// Monster bullets and cannon shells against solid tiles: the boxes' edges,
// parking, the reset of the testing cell's bullet state or cannon timer, and
// what cell order does to a bullet entering a wall.
#include "pass_fixture.h"

namespace cellpasstest {
namespace {

// The wall: a solid tile at column 7, row 5 (X 288..335, Y 240..287).
constexpr int kWallCol = 7, kWallRow = 5;
constexpr int32_t kX = 288, kY = 240;

struct BulletBoxCase {
  const char* name;
  int32_t bx, by;
  bool parked;
};

// The bullet belongs to cell 100, later than the wall, so the wall's visit
// sees it where the pass began; it has no owner and no flight, so it stays.
TEST_F(PassTest, BulletBoxAgainstAWall) {
  const BulletBoxCase cases[] = {
      {"inside", kX, kY, true},
      {"box bottom on the wall's top row (BY + 37 = Y)", kX, kY - 37, true},
      {"one above", kX, kY - 38, false},
      {"top on the wall's bottom edge (BY = Y + 48)", kX, kY + 48, false},
      {"one above the bottom edge", kX, kY + 47, true},
      {"box right side on the left edge (BX + 37 = X)", kX - 37, kY, false},
      {"one further right", kX - 36, kY, true},
      {"box left side on the right column (BX + 11 = X + 47)", kX + 36, kY, true},
      {"one further right of that", kX + 37, kY, false},
  };
  for (const BulletBoxCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    const int wall = cell(kWallCol, kWallRow);
    room().tabf[wall] = 0;
    room().npx[100] = k.bx;
    room().npy[100] = k.by;
    // The wall cell's own bullet flies elsewhere; a hit ends its flight.
    room().npx[wall] = 100;
    room().npy[wall] = 100;
    room().npx_go[wall] = 6;
    pass();
    EXPECT_EQ(room().npx[100], k.parked ? kBulletParkedByWallX : k.bx);
    EXPECT_EQ(room().npy[100], k.by);
    EXPECT_EQ(room().npx_go[wall], k.parked ? 0 : 6);
  }
}

TEST_F(PassTest, OnlyTilesBelowTwentyTwoStopBullets) {
  for (int32_t tile : {21, 22}) {
    SCOPED_TRACE(tile);
    SetUp();
    st().shell.l = 1;  // the hero's threshold there is 20: it plays no part
    room().tabf[cell(kWallCol, kWallRow)] = tile;
    room().npx[100] = kX;
    room().npy[100] = kY;
    pass();
    EXPECT_EQ(room().npx[100], tile < 22 ? kBulletParkedByWallX : kX);
  }
}

// A bullet overlapping two solid cells is parked by the first in cell order,
// and only that cell's bullet state ends.
TEST_F(PassTest, BulletOverTwoWallsIsParkedByTheFirst) {
  const int first = cell(kWallCol, kWallRow), second = first + 1;
  room().tabf[first] = 0;
  room().tabf[second] = 0;
  room().npx[100] = kX + 22;  // box 321..346 over both
  room().npy[100] = kY;
  for (int c : {first, second}) {
    room().npx[c] = 100;
    room().npy[c] = 100;
    room().npx_go[c] = 6;
  }
  pass();
  EXPECT_EQ(room().npx[100], kBulletParkedByWallX);
  EXPECT_EQ(room().npx_go[first], 0);
  EXPECT_EQ(room().npx_go[second], 6);
}

// A walker bullet (8 px a frame) flies into the wall. When the wall comes
// later in cell order than the bullet's owner, the bullet is parked in the
// pass that moved it in, so the next drawing never shows it inside the wall;
// when the wall comes earlier, one drawing shows it there first.
TEST_F(PassTest, BulletEnteringAWallIsParkedInTheSamePassOnlyWhenTheWallComesLater) {
  struct OrderCase {
    const char* name;
    int ownerCol;
    int32_t state, startX;
    int passesToPark;
  };
  const OrderCase cases[] = {
      {"wall after the owner, bullet moving right", 5, 1, kX - 40, 1},  // moves to X - 32: box reaches X + 4
      {"wall before the owner, bullet moving left", 9, 2, kX + 40, 2},  // moves to X + 32: box from X + 43
  };
  for (const OrderCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    const int wall = cell(kWallCol, kWallRow), owner = cell(k.ownerCol, kWallRow);
    room().tabf[wall] = 0;
    room().npx[owner] = k.startX;
    room().npy[owner] = kY;
    room().npx_go[owner] = k.state;
    pass();
    if (k.passesToPark == 1) {
      EXPECT_EQ(room().npx[owner], kBulletParkedByWallX);
      EXPECT_EQ(room().npx_go[owner], k.state);  // its owner's next visit ends it
      pass();
      EXPECT_EQ(room().npx_go[owner], 0);
    } else {
      // Drawn inside the wall once, then parked and ended.
      EXPECT_EQ(room().npx[owner], k.startX + (k.state == 1 ? 8 : -8));
      EXPECT_EQ(room().npx_go[owner], k.state);
      pass();
      EXPECT_GT(room().npx[owner], 640);
      EXPECT_EQ(room().npx_go[owner], 0);
    }
  }
}

// A monster standing in a solid cell with its own bullet inside that cell:
// the parking is overwritten by its own visit's write-back, but its flight
// ends, so the bullet stays where it stopped.
TEST_F(PassTest, OwnBulletInItsOwnWallStopsWhereItIs) {
  const int wall = cell(kWallCol, kWallRow);
  room().tabf[wall] = 0;
  room().npx[wall] = kX;
  room().npy[wall] = kY;
  room().npx_go[wall] = 1;
  pass();
  EXPECT_EQ(room().npx[wall], kX + 8);
  EXPECT_EQ(room().npx_go[wall], 0);
  pass();
  EXPECT_EQ(room().npx[wall], kX + 8);
}

struct ShellCase {
  const char* name;
  int col;
  int32_t top;  // S, the shell's top on the screen
  bool parked;
};

// The shell belongs to a cell two rows above the wall, in the wall's column
// unless a case says otherwise; it has no cannon, so nothing moves it.
TEST_F(PassTest, ShellIsParkedOnlyByAWallInItsOwnColumn) {
  const ShellCase cases[] = {
      {"top on the wall's bottom row (S = Y + 47)", kWallCol, kY + 47, true},
      {"bottom on the wall's top row (S + 11 = Y)", kWallCol, kY - 11, true},
      {"top below the wall (S = Y + 48)", kWallCol, kY + 48, false},
      {"bottom above the wall (S + 12 = Y)", kWallCol, kY - 12, false},
      {"inside, one column right", kWallCol + 1, kY, false},
      {"inside, one column left", kWallCol - 1, kY, false},
  };
  for (const ShellCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    const int wall = cell(kWallCol, kWallRow), owner = cell(k.col, kWallRow - 2);
    room().tabf[wall] = 0;
    room().tabf3_pushka[wall] = 50;
    room().ppy[owner] = k.top - rowY(kWallRow - 2);
    pass();
    EXPECT_EQ(room().ppy[owner], k.parked ? kShellParked : k.top - rowY(kWallRow - 2));
    EXPECT_EQ(room().tabf3_pushka[wall], k.parked ? 0 : 50);
    EXPECT_EQ(room().tabf3_pushka[owner], 0);  // the shell's cannon runs on
  }
}

// A downward cannon fires a shell that falls onto a floor three rows below:
// the shell is parked there, the floor's timer restarts, and the cannon
// keeps its rhythm.
TEST_F(PassTest, FallingShellIsParkedByTheFloorAndTheCannonKeepsItsRhythm) {
  const int cannon = cell(5, 1), floor = cell(5, 4);  // fire time 140; floor top 192
  room().tabf3[cannon] = 15;
  room().tabf[floor] = 0;
  for (int f = 0; f < 141; ++f) frame();  // fires at timer 140: offset 40, top 88
  ASSERT_EQ(room().ppy[cannon], 40);
  int parkedAfter = 0;
  for (int f = 1; f <= 20 && parkedAfter == 0; ++f) {
    frame();
    if (room().ppy[cannon] >= kShellParked) parkedAfter = f;
  }
  // Top 88 + 8n; the floor (after the cannon in cell order) catches the
  // shell once its bottom, top + 11, reaches 192: n = 12.
  EXPECT_EQ(parkedAfter, 12);
  EXPECT_EQ(room().ppy[cannon], kShellParked);
  EXPECT_EQ(room().tabf3_pushka[cannon], 141 + 12);  // untouched by the wall
  EXPECT_EQ(room().tabf3_pushka[floor], 1);          // 0 in that pass, then counted once
}

}  // namespace
}  // namespace cellpasstest
