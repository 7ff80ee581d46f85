// The teleport sequence: a teleporter between rooms, an exit to the next
// world, the column snap and the arrival of a new game at the checkpoint.
#include <gtest/gtest.h>

#include <map>

#include "hero/hero_steps.h"
#include "hero_fixture.h"
#include "platform/keys.h"

namespace herotest {
namespace {

TEST(ColumnSnap, MovesOnlyStrictlyWithin24PixelsOfAColumnEdge) {
  const std::pair<int32_t, int32_t> cases[] = {
      {23, 0}, {25, 48}, {24, 24}, {-23, 0}, {-24, -24}, {599, 576}, {600, 600},
      {0, 0},  {71, 48}, {72, 72}, {73, 96}, {552, 552}, {553, 576}, {-500, -500},
  };
  for (const auto& [x, snapped] : cases) {
    EXPECT_EQ(hero::columnSnap(x), snapped) << "x " << x;
  }
}

// Room 2,1 with a teleporter (row 4, arrival y 192) under a hero standing at
// x 23 on row 8; room 2,4 with a floor at row 6 and its own marker tile.
class Teleporter : public ::testing::Test {
 protected:
  static constexpr int kTeleporterCell = cellAt(1, 7);
  static constexpr int kMarkerCell = cellAt(13, 1);

  void SetUp() override {
    Room from = emptyRoom();
    floorRow(from, 8);
    from.tabf3[kTeleporterCell] = 1;
    from.tabt_y1[kTeleporterCell] = 4;
    from.tabt_y2[kTeleporterCell] = 192;
    w.writeRoom(2, 1, from);
    Room to = emptyRoom();
    floorRow(to, 6);
    to.tabf[kMarkerCell] = 5;
    w.writeRoom(2, 4, to);
    w.enter(2, 1);
    w.place(23, kOnFloor8);
    w.pass();
    ASSERT_EQ(w.hero().teleport, 0);
  }

  HeroWorld w;
};

TEST_F(Teleporter, CarriesTheHeroToTheTargetRowInTheColumnItLeftFrom) {
  const std::string leftRoomFile = w.file("level_zatichki/x2y1.txt");
  testsupport::writeWholeFile(leftRoomFile, "");  // so its writing shows
  // Pictures of the sequence by step, facing right.
  const std::map<int, int32_t> pictures = {{1, 2},   {3, 2},   {4, 3},   {7, 33},  {13, 31},
                                           {16, 31}, {17, 30}, {25, 28}, {26, 34}, {50, 34},
                                           {51, 28}, {66, 33}, {69, 3},  {72, 2},  {73, 2}};
  w.tap(plat::key::Down);
  for (int step = 1; step <= 74; ++step) {
    ASSERT_EQ(w.pass(), game::Screen::Game);
    const Hero& h = w.hero();
    if (step < 74) {
      ASSERT_EQ(h.tele_sprite, step);
      EXPECT_EQ(h.block3, 1);
    }
    if (auto it = pictures.find(step); it != pictures.end()) {
      EXPECT_EQ(h.player_sprite, it->second) << step;
    }
    if (step >= 23 && step <= 25) {
      EXPECT_EQ(w.s().shell.save2, 1) << step;
    }
    if (step == 36) {
      EXPECT_EQ(w.s().shell.level_Y, 1);
    }
    if (step == 37) {
      EXPECT_EQ(w.s().shell.level_Y, 4);
      EXPECT_EQ(h.ypos, -96);
    }
    if (step == 38) {
      EXPECT_EQ(w.s().room.tabf[kMarkerCell], 5) << "room 2,4 is read before step 38";
      EXPECT_EQ(h.ypos, 204);
      EXPECT_EQ(h.xpos, 0);
    }
  }
  const Hero& h = w.hero();
  EXPECT_EQ(h.teleport, 0);
  EXPECT_EQ(h.tele_sprite, 0);
  EXPECT_EQ(h.block3, 0);
  EXPECT_EQ(h.player_sprite, 1);  // the walk step shows the standing picture at step 74
  EXPECT_EQ(w.s().shell.level_X, 2);
  EXPECT_EQ(w.s().shell.level_Y, 4);
  EXPECT_EQ(w.soundCount("teleport"), 1);
  w.p().finishLaterWrites();
  EXPECT_EQ(testsupport::readWholeFile(leftRoomFile).size(), 104u * 3u) << "104 lines \"0\" CR LF";

  // Control is back: the hero stands on row 6 and walks.
  w.hold(plat::key::Right);
  for (int i = 0; i < 3; ++i) w.pass();
  EXPECT_EQ(w.hero().ypos, 204);
  EXPECT_EQ(w.hero().xpos, 8);
}

TEST_F(Teleporter, DownStillHeldOverATeleporterStartsANewSequenceAfterStep74) {
  Room to = emptyRoom();
  floorRow(to, 6);
  to.tabf3[cellAt(1, 5)] = 2;  // under the arriving hero
  to.tabt_y1[cellAt(1, 5)] = 1;
  to.tabt_y2[cellAt(1, 5)] = 288;
  w.writeRoom(2, 4, to);
  w.hold(plat::key::Down);
  for (int step = 1; step <= 74; ++step) w.pass();
  EXPECT_EQ(w.hero().teleport, 0);
  w.pass();
  EXPECT_EQ(w.hero().teleport, 1);
  EXPECT_EQ(w.hero().tele_sprite, 1);
  EXPECT_EQ(w.hero().tabt_y1, 1);
}

// The rules' 32-bit arithmetic wraps on overflow (the build says -fwrapv):
// a room file with extreme numbers plays on instead of stopping the game.
TEST_F(Teleporter, ExtremeNumbersInARoomFileWrapAround) {
  constexpr int32_t kMax = 2147483647;
  Room to = emptyRoom();
  floorRow(to, 6);
  to.nxs[cellAt(5, 5)] = kMax;  // an occupant whose step overflows its offset
  to.tabf4[cellAt(5, 5)] = 1;
  to.tabf4_time2[cellAt(5, 5)] = kMax;
  w.writeRoom(2, 4, to);
  Room from = emptyRoom();
  floorRow(from, 8);
  from.tabf3[kTeleporterCell] = 1;
  from.tabt_y1[kTeleporterCell] = 4;
  from.tabt_y2[kTeleporterCell] = kMax - 5;
  w.writeRoom(2, 1, from);
  w.enter(2, 1);
  w.place(23, kOnFloor8);
  w.pass();
  w.tap(plat::key::Down);
  for (int step = 1; step <= 38; ++step) ASSERT_EQ(w.pass(), game::Screen::Game) << step;
  EXPECT_EQ(w.hero().ypos, int32_t(uint32_t(kMax - 5) + 12u)) << "arrival y + 12 wraps";
  for (int i = 0; i < 120; ++i) ASSERT_EQ(w.pass(), game::Screen::Game) << i;
}

TEST(Exit, LeavesForTheNextWorldTitleAtStep38WithoutShowingThatFrame) {
  HeroWorld w;
  Room room = emptyRoom();
  floorRow(room, 8);
  room.tabf3[cellAt(5, 7)] = 3;  // an open exit
  w.writeRoom(1, 1, room);
  w.enter(1, 1);
  w.place(192, kOnFloor8);
  w.pass();
  const int32_t world = w.s().shell.l;
  w.tap(plat::key::Down);
  for (int step = 1; step <= 37; ++step) {
    ASSERT_EQ(w.pass(), game::Screen::Game) << step;
  }
  EXPECT_EQ(w.hero().end_level, 1);
  const int64_t shown = w.backend().presented();
  EXPECT_EQ(w.pass(), game::Screen::NextWorldTitle);
  EXPECT_EQ(w.backend().presented(), shown) << "the frame of step 38 is not shown";
  EXPECT_EQ(w.s().shell.l, world + 1);
  EXPECT_EQ(w.hero().tele_sprite, 38);
}

TEST(Arrival, ANewGameBringsTheHeroInAtTheCheckpointWithTheFadeIn) {
  testsupport::GameHarness g;
  ASSERT_TRUE(g.runUntil(game::Screen::Title));
  g.backend().tap(g.frame() + 1, plat::key::Space);
  ASSERT_TRUE(g.runUntil(game::Screen::Game));
  const int teleportSounds = [&] {
    int n = 0;
    for (const auto& played : g.backend().played()) n += played.path.find("teleport") != std::string::npos;
    return n;
  }();
  std::map<int, int32_t> seen;  // step -> picture
  for (int step = 27; step <= 74; ++step) {
    g.stepOnce();
    ASSERT_EQ(g.screen, game::Screen::Game);
    seen[step] = g.s->hero.player_sprite;
    if (step == 38) {
      EXPECT_EQ(g.s->hero.xpos, 144);
      EXPECT_EQ(g.s->hero.ypos, 253);
      EXPECT_EQ(g.s->hero.respaun, 0);
    }
  }
  EXPECT_EQ(seen[27], 34);
  EXPECT_EQ(seen[50], 34);
  EXPECT_EQ(seen[51], 28);
  EXPECT_EQ(seen[73], 2);
  EXPECT_EQ(g.s->hero.teleport, 0);
  EXPECT_EQ(g.s->shell.level_X, 1);
  EXPECT_EQ(g.s->shell.level_Y, 1);
  int after = 0;
  for (const auto& played : g.backend().played()) after += played.path.find("teleport") != std::string::npos;
  EXPECT_EQ(after, teleportSounds) << "the arrival plays no teleport sound";
}

}  // namespace
}  // namespace herotest
