// Rooms in the running game: the room a new game starts in, room keys into
// rooms with and without a file, and state flags kept across a room change.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "roomfile/room_file.h"
#include "support/game_harness.h"

namespace {

using game::Screen;
using testsupport::GameHarness;

// Start-up, the first loading screen, the title, Space, the second loading
// screen and play start; then `frames` game passes.
void newGame(GameHarness& h, int frames) {
  h.runTo(100);
  h.stepOnce();  // play start to the title
  ASSERT_EQ(h.screen, Screen::Title);
  h.backend().tap(h.frame() + 1, plat::key::Space);
  ASSERT_TRUE(h.runUntil(Screen::Game, 200));
  for (int i = 0; i < frames; ++i) h.stepOnce();
}

// Presses a key for one pass and runs that pass.
void keyPass(GameHarness& h, int code) {
  h.backend().tap(h.frame() + 1, code);
  h.stepOnce();
}

Room readRoom(GameHarness& h, int32_t l, int32_t x, int32_t y) {
  Room room;
  EXPECT_TRUE(roomfile::readRoomFile(h.p(), roomfile::roomFilePath(l, x, y), room)) << x << "," << y;
  return room;
}

// The colour of one pixel of a cell after its layers are drawn bottom to
// top on black: (sheet, frame) pairs, pixel (dx, dy) of the 48 x 48 frame.
uint16_t layered(plat::Platform& p, const std::vector<std::pair<int32_t, int32_t>>& layers, int dx, int dy) {
  uint16_t out = 0;
  for (const auto& [handle, frame] : layers) {
    const plat::Image* img = p.image(handle);
    if (!img || frame < 0 || frame >= img->frames) continue;
    const size_t at = size_t(dy) * img->width + dx;
    if (img->solid[frame][at]) out = img->rgb565[frame][at];
  }
  return out;
}

TEST(RoomScenario, NewGameReadsAndDrawsRoomOneOneOfWorldZero) {
  GameHarness h;
  std::vector<uint16_t> shown;
  h.backend().onPresent = [&](int64_t, const uint16_t* px) { shown.assign(px, px + 640 * 480); };
  newGame(h, 1);
  ASSERT_EQ(h.screen, Screen::Game);
  const Shell& sh = h.s->shell;
  EXPECT_EQ(sh.l, 0);
  EXPECT_EQ(sh.level_X, 1);
  EXPECT_EQ(sh.level_Y, 1);
  EXPECT_EQ(sh.load, 0);

  const Room file = readRoom(h, 0, 1, 1);
  const Room& room = h.s->room;
  EXPECT_EQ(room.tabf, file.tabf);
  EXPECT_EQ(room.tabt_y1, file.tabt_y1);
  EXPECT_EQ(room.tabt_y2, file.tabt_y2);
  EXPECT_EQ(room.tabf5, file.tabf5);
  EXPECT_EQ(room.nxs, file.nxs);

  // The first pass draws the whole grid as the file gives it: tile, object,
  // occupant and foreground of every cell, in that order (the hero is
  // still hidden while it arrives; nothing else lies over the grid yet).
  const Assets& as = h.s->assets;
  for (int c = 1; c <= kCells; ++c) {
    const int x = (c - 1) % 13 * 48, y = 48 + (c - 1) / 13 * 48;
    const std::vector<std::pair<int32_t, int32_t>> layers = {
        {as.tab, file.tabf[c]}, {as.tab3, file.tabf3[c]}, {as.tab4, file.tabf4[c]}, {as.tab5, file.tabf5[c]}};
    int wrong = 0;
    for (int dy = 0; dy < 48; ++dy) {
      for (int dx = 0; dx < 48; ++dx)
        wrong += shown[size_t(y + dy) * 640 + x + dx] != layered(h.p(), layers, dx, dy);
    }
    EXPECT_EQ(wrong, 0) << "pixels of cell " << c;
  }
}

// Keying into a room that has no file moves the room coordinates but keeps
// the room on screen and in play; keying back reads the room again.
TEST(RoomScenario, RoomWithoutAFileKeepsThePreviousCells) {
  GameHarness h;
  std::filesystem::remove(h.dir.file("level0/x2y1.txt"));
  newGame(h, 80);  // past the arrival, which asks for the checkpoint room again
  const Room before = h.s->room;

  keyPass(h, plat::key::D);
  EXPECT_EQ(h.s->shell.level_X, 2);
  EXPECT_EQ(h.s->shell.load, 0);
  EXPECT_EQ(h.s->room.tabf, before.tabf);
  EXPECT_EQ(h.s->room.tabt_y1, before.tabt_y1);
  EXPECT_EQ(h.s->room.tabf5, before.tabf5);

  // The file appears while the room is played: not read until entered again.
  Room other;
  other.tabf.fill(30);
  other.tabf[0] = 0;  // index 0 is no cell and never read
  ASSERT_TRUE(roomfile::writeRoomFile(h.p(), "level0\\x2y1.txt", other));
  h.stepOnce();
  EXPECT_EQ(h.s->room.tabf, before.tabf);

  keyPass(h, plat::key::A);
  keyPass(h, plat::key::D);
  EXPECT_EQ(h.s->shell.level_X, 2);
  EXPECT_EQ(h.s->room.tabf, other.tabf);
}

TEST(RoomScenario, StateFlagsComeBackWhenTheRoomIsEnteredAgain) {
  GameHarness h;
  newGame(h, 80);
  ASSERT_EQ(h.s->shell.level_X, 1);
  Room& room = h.s->room;
  ASSERT_EQ(room.zatichka[61], 0);
  room.zatichka[61] = 1;  // as the cell pass marks them
  room.zatichka2_[62] = 1;
  room.zatichka3_[63] = 1;

  keyPass(h, plat::key::D);  // room 2,1 has its own (wiped) flags
  EXPECT_EQ(room.zatichka[61], 0);
  EXPECT_EQ(room.zatichka2_[62], 0);
  EXPECT_EQ(room.zatichka3_[63], 0);

  keyPass(h, plat::key::A);
  EXPECT_EQ(h.s->shell.level_X, 1);
  EXPECT_EQ(room.zatichka[61], 1);
  EXPECT_EQ(room.zatichka2_[62], 1);
  EXPECT_EQ(room.zatichka3_[63], 1);
  EXPECT_EQ(room.tabf4[63], 0);  // the gone occupant is cleared on entry
}

}  // namespace
