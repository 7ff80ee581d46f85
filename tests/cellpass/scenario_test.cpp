// The cell pass in the real game loop: a new game arrives in a small room,
// lands on its floor, takes the chip it stands on and walks into a wall.
#include <gtest/gtest.h>

#include "platform/keys.h"
#include "roomfile/room_file.h"
#include "support/game_harness.h"

namespace {

TEST(CellPassInPlay, ArrivalLandsTakesTheChipAndWalksIntoAWall) {
  testsupport::GameHarness h;
  Room room{};
  room.tabf.fill(40);
  for (int col = 1; col <= kCols; ++col) room.tabf[cellAt(col, 7)] = 0;  // floor, top at y 336
  room.tabf[cellAt(8, 6)] = 0;                                           // wall, left edge at x 336
  room.tabf3[cellAt(4, 6)] = 7;                                          // a chip where the hero arrives
  ASSERT_TRUE(roomfile::writeRoomFile(h.p(), roomfile::roomFilePath(0, 1, 1), room));

  h.runTo(100);
  h.stepOnce();  // play start, on to the title
  ASSERT_EQ(h.screen, game::Screen::Title);
  h.backend().tap(h.frame() + 1, plat::key::Space);
  ASSERT_TRUE(h.runUntil(game::Screen::Game, 200));

  h.runTo(h.frame() + 60);  // the arrival ends after 48 frames
  ASSERT_EQ(h.s->hero.teleport, 0);
  EXPECT_EQ(h.s->hero.xpos, 144);
  EXPECT_EQ(h.s->hero.ypos, 252);  // put at y 253, held with its feet on the floor
  EXPECT_EQ(h.s->hero.chip, 1);
  EXPECT_EQ(h.s->room.zatichka2_[cellAt(4, 6)], 1);

  h.backend().hold(h.frame() + 1, plat::key::Right);
  h.runTo(h.frame() + 80);
  EXPECT_EQ(h.s->hero.xpos, 336 - 32);
  EXPECT_EQ(h.s->hero.ypos, 252);
  EXPECT_EQ(h.s->hero.death, 0);
}

}  // namespace
