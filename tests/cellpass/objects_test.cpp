// The hero's dealings with objects in the cell pass: checkpoint, exits,
// teleporters and pickups.
#include "pass_fixture.h"

namespace cellpasstest {
namespace {

TEST_F(PassTest, CheckpointInTheTopLeftCell) {
  st().shell.level_X = 4;
  st().shell.level_Y = 2;
  room().tabf3[cellAt(1, 1)] = 42;
  putHero(5, 20);
  pass();
  EXPECT_EQ(st().shell.oldX, 0);
  EXPECT_EQ(st().shell.oldY, 48);
  EXPECT_EQ(st().shell.xkr, 0);
  EXPECT_EQ(st().shell.ykr, 48);
  EXPECT_EQ(st().shell.old_level_X, 4);
  EXPECT_EQ(st().shell.old_level_Y, 2);
}

TEST_F(PassTest, CheckpointNeedsThePickupBox) {
  room().tabf3[cellAt(5, 4)] = 42;
  putHero(colX(5) + 28, rowY(4));  // xpos + 20 = X + 48: just outside
  pass();
  EXPECT_EQ(st().shell.oldX, 0);
  EXPECT_EQ(st().shell.oldY, 0);
}

struct ExitCase {
  const char* name;
  int32_t chips;
  bool down;
  int32_t kindAfter;
  int teleport;
};

TEST_F(PassTest, ClosedExitOpensWithThreeChipsAndServesInTheSamePass) {
  const ExitCase cases[] = {
      {"two chips, Down: stays shut", 2, true, 45, 0},
      {"three chips, Down: opens and is used", 3, true, 3, 1},
      {"three chips, no Down: opens only", 3, false, 3, 0},
  };
  const int c = cellAt(8, 6);
  for (const ExitCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    room().tabf3[c] = 45;
    room().tabt_y1[c] = 7;
    hero().chip = k.chips;
    hero().tabt_y1 = 11;
    holdDown(k.down);
    putHero(colX(8), rowY(6) - 36);
    pass();
    EXPECT_EQ(room().tabf3[c], k.kindAfter);
    EXPECT_EQ(hero().teleport, k.teleport);
    EXPECT_EQ(hero().end_level, k.teleport);
    EXPECT_EQ(hero().tabt_y1, 11);  // an exit leaves the teleport target alone
  }
}

TEST_F(PassTest, TeleporterUnderDownSetsItsTarget) {
  const int c = cellAt(3, 7);
  room().tabf3[c] = 2;
  room().tabt_y1[c] = 4;
  room().tabt_y2[c] = 192;
  putHero(colX(3), rowY(7));
  pass();
  EXPECT_EQ(hero().teleport, 0);
  holdDown(true);
  hero().death = 1;  // dying does not stop it
  pass();
  EXPECT_EQ(hero().teleport, 1);
  EXPECT_EQ(hero().end_level, 0);
  EXPECT_EQ(hero().tabt_y1, 4);
  EXPECT_EQ(hero().tabt_y2, 192);
}

TEST_F(PassTest, EveryPickupRaisesItsRequestByOneOnce) {
  // Two chips side by side, and a cell with a weapon object and a weapon
  // occupant, all under the hero.
  const int chipA = cellAt(6, 4), chipB = cellAt(7, 4), weapons = cellAt(6, 5);
  room().tabf3[chipA] = 7;
  room().tabf3[chipB] = 8;
  room().tabf3[weapons] = 5;
  room().tabf4[weapons] = 62;
  putHero(colX(6) + 24, rowY(4) + 10);
  pass();
  EXPECT_EQ(hero().take_chip, 2);
  EXPECT_EQ(hero().take_weapon, 2);
  EXPECT_EQ(room().zatichka2_[chipA], 1);
  EXPECT_EQ(room().zatichka2_[chipB], 1);
  EXPECT_EQ(room().zatichka[weapons], 1);
  EXPECT_EQ(room().zatichka3_[weapons], 1);
  pass();  // taken once only
  EXPECT_EQ(hero().take_chip, 2);
  EXPECT_EQ(hero().take_weapon, 2);
}

TEST_F(PassTest, OpenedExitStaysOpenInTheRoom) {
  const int c = cellAt(8, 6);
  room().tabf3[c] = 45;
  room().tabf3_time[c] = 15;
  hero().chip = 3;
  pass();
  EXPECT_EQ(room().tabf3[c], 3);
  hero().chip = 0;  // a later pass blinks it like any open exit
  pass();
  EXPECT_EQ(room().tabf3[c], 4);
}

}  // namespace
}  // namespace cellpasstest
