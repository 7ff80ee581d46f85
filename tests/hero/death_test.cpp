// Death and explosions: Enter to the return at the checkpoint, the death
// schedule with its random positions, and the shared explosion beat.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "hero/hero_steps.h"
#include "hero_fixture.h"
#include "platform/keys.h"
#include "roomfile/room_file.h"

namespace herotest {
namespace {

TEST(Death, EnterKillsNextFrameAndPlayResumesAtTheCheckpointWithNoWeaponAndTheChipsKept) {
  HeroWorld w;
  Room room = emptyRoom();
  floorRow(room, 8);
  w.writeRoom(1, 1, room);
  w.enter(1, 1);
  w.place(300, kOnFloor8);
  Shell& sh = w.s().shell;
  sh.old_level_X = 1;
  sh.old_level_Y = 1;
  sh.oldX = 100;
  sh.oldY = kOnFloor8;
  Hero& h = w.hero();
  h.weapon_energy = 30;
  h.chip = 2;
  w.pass();

  w.tap(plat::key::Enter);
  w.pass();
  EXPECT_EQ(h.death, 1);
  EXPECT_EQ(h.player_sprite, 1) << "Enter acts from the next pass";
  EXPECT_EQ(w.soundCount("death"), 0);

  int passes = 0;
  game::Screen next = game::Screen::Game;
  int64_t shownBefore = 0;
  while (next == game::Screen::Game && passes < 200) {
    shownBefore = w.backend().presented();
    next = w.pass();
    ++passes;
    if (passes == 1) {
      EXPECT_EQ(h.player_sprite, 34);
      EXPECT_EQ(h.boom[6], 1);
      EXPECT_EQ(w.soundCount("death"), 1);
    }
    if (next == game::Screen::Game) {
      EXPECT_EQ(h.block3, 1);
    }
  }
  EXPECT_EQ(next, game::Screen::PlayStart);
  EXPECT_EQ(passes, 101);
  EXPECT_EQ(w.backend().presented(), shownBefore) << "the last frame of a death is not shown";
  EXPECT_EQ(sh.zatichka, 1);
  EXPECT_EQ(w.soundCount("slowa1"), 1);
  EXPECT_EQ(h.death, 0);
  EXPECT_EQ(h.death_time, 0);
  EXPECT_EQ(h.wzriw, 0);

  ASSERT_EQ(game::step(w.s(), w.p(), game::Screen::PlayStart), game::Screen::Game);
  for (int step = 27; step <= 74; ++step) {
    ASSERT_EQ(w.pass(), game::Screen::Game);
  }
  EXPECT_EQ(h.teleport, 0);
  EXPECT_EQ(h.xpos, 96);  // 100 snapped to its column
  EXPECT_EQ(h.ypos, kOnFloor8);
  EXPECT_EQ(h.weapon_energy, 0);
  EXPECT_EQ(h.weapon, 0);
  EXPECT_EQ(h.chip, 2);
  EXPECT_EQ(w.soundCount("teleport"), 0);
  w.hold(plat::key::Right);
  w.pass();
  w.pass();
  EXPECT_EQ(h.xpos, 100) << "the hero walks again";
}

// Every state file on disk, by path relative to the game folder, with its text.
std::map<std::string, std::string> stateFiles(const std::string& gameDir) {
  std::map<std::string, std::string> files;
  for (const char* set : {"level_zatichki", "level_zatichki2", "level_zatichki3"}) {
    const std::filesystem::path folder = std::filesystem::path(gameDir) / set;
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      files[std::string(set) + "/" + entry.path().filename().string()] =
          testsupport::readWholeFile(entry.path().string());
    }
  }
  return files;
}

// A hero that dies below the floor line of the checkpoint room: standing
// there, inside that room's floor, the wall push would carry it to the left
// edge and change rooms while it is hidden. It must come back in the
// checkpoint room as its file draws it, on the checkpoint, with no room change
// and no state file written on the way (the death's wipe of the first and
// third sets aside, which writes zeros).
TEST(Death, DeathBelowTheCheckpointRoomsFloorLineComesBackInThatRoomsOwnCells) {
  HeroWorld w;
  Room left = emptyRoom();  // 0,1: a floor on row 8 and a wall at the right edge
  floorRow(left, 8);
  for (int row = 5; row <= 8; ++row) left.tabf[cellAt(kCols, row)] = kSolid;
  Room checkpointRoom = emptyRoom();  // 1,1: solid from row 5 down
  for (int row = 5; row <= 8; ++row) floorRow(checkpointRoom, row);
  // 2,1: the hero dies on its row-8 floor. Hidden where it died, inside the
  // checkpoint room's floor, it would be pushed to the left edge and then
  // flip between 0,1 and 1,1 each frame, so that the arrival's room read is
  // undone by one more edge change.
  Room deathRoom = emptyRoom();
  floorRow(deathRoom, 8);
  w.writeRoom(0, 1, left);
  w.writeRoom(1, 1, checkpointRoom);
  w.writeRoom(2, 1, deathRoom);
  // Each room's state files hold a flag of their own, so that a file written with the
  // flags of another room shows.
  for (int x = 0; x <= 2; ++x) {
    CellTable chips{};
    chips[10 + x] = 1;
    for (int set = 1; set <= 3; ++set)
      w.p().WriteFilesLater({roomfile::stateFilePath(set, x, 1)}, roomfile::stateFileText(chips));
  }
  w.p().finishLaterWrites();

  Shell& sh = w.s().shell;
  sh.old_level_X = 1;
  sh.old_level_Y = 1;
  sh.oldX = 288;
  sh.oldY = 156;  // feet on the top of row 5
  w.enter(2, 1);
  w.place(252, kOnFloor8);
  w.pass();
  w.tap(plat::key::Enter);
  game::Screen next = w.pass();
  for (int passes = 0; next == game::Screen::Game && passes < 200; ++passes) next = w.pass();
  ASSERT_EQ(next, game::Screen::PlayStart);
  Hero& h = w.hero();
  ASSERT_EQ(h.ypos, kOnFloor8) << "the hero died where it stood";
  w.p().finishLaterWrites();
  const std::map<std::string, std::string> before = stateFiles(w.file(""));

  ASSERT_EQ(game::step(w.s(), w.p(), game::Screen::PlayStart), game::Screen::Game);
  Room fromFile{};
  ASSERT_TRUE(roomfile::readRoomFile(w.p(), roomfile::roomFilePath(0, 1, 1), fromFile));
  for (int step = 27; step <= 74; ++step) {
    SCOPED_TRACE("arrival step " + std::to_string(step));
    ASSERT_EQ(w.pass(), game::Screen::Game);
    ASSERT_EQ(h.tele_sprite, step == 74 ? 0 : step);
    EXPECT_EQ(sh.level_X, 1);
    EXPECT_EQ(sh.level_Y, 1);
    EXPECT_EQ(h.death, 0);
    if (step < 38) {
      EXPECT_EQ(h.ypos, kHiddenY) << "hidden, out of reach of the cell pass";
    } else {
      EXPECT_EQ(h.xpos, 288);
      EXPECT_EQ(h.ypos, 156);
      EXPECT_EQ(w.s().room.tabf, fromFile.tabf) << "the tiles of the checkpoint room's file";
    }
  }

  w.p().finishLaterWrites();
  const std::map<std::string, std::string> after = stateFiles(w.file(""));
  const std::string zeros = roomfile::stateFileText(CellTable{});
  for (const auto& [path, text] : after) {
    const auto was = before.find(path);
    const bool unchanged = was != before.end() && was->second == text;
    const bool wiped = path.rfind("level_zatichki2/", 0) != 0 && text == zeros;
    EXPECT_TRUE(unchanged || wiped) << path << " was written in the arrival:\n" << text;
  }
}

// The death step alone: which slot starts at which frame, and where.
TEST(Death, ThirtyExplosionsOnTheScheduleAroundTheHeroXDrawnBeforeY) {
  HeroWorld w;
  testsupport::HeadlessRig reference;  // the same generator, drawn by hand
  for (int i = 0; i < 100000 && reference.p->rngState() != w.p().rngState(); ++i) reference.p->RndDouble();
  ASSERT_EQ(reference.p->rngState(), w.p().rngState());

  const std::map<int32_t, int> schedule = {
      {1, 6},  {25, 6},  {5, 7},  {30, 7},  {10, 8},  {35, 8},  {15, 9},  {40, 9},  {20, 10}, {45, 10},
      {3, 11}, {27, 11}, {7, 12}, {32, 12}, {12, 13}, {37, 13}, {17, 14}, {42, 14}, {22, 15}, {47, 15},
      {4, 16}, {28, 16}, {8, 17}, {33, 17}, {13, 18}, {38, 18}, {18, 19}, {43, 19}, {23, 20}, {48, 20}};
  Hero& h = w.hero();
  h.death = 1;
  h.xpos = 5;
  h.ypos = 100;
  int starts = 0;
  for (int32_t t = 1; t <= 100; ++t) {
    h.ypos += 3;  // a hero falling on: later explosions lie lower
    for (int slot = 1; slot <= 20; ++slot) h.boom[slot] = 0;
    ASSERT_EQ(hero::deathStep(w.s(), w.p()), Flow::Continue);
    ASSERT_EQ(h.wzriw, t);
    std::set<int> started;
    for (int slot = 1; slot <= 20; ++slot) {
      if (h.boom[slot] == 1) started.insert(slot);
    }
    const auto it = schedule.find(t);
    if (it == schedule.end()) {
      EXPECT_TRUE(started.empty()) << "frame " << t;
      continue;
    }
    ASSERT_EQ(started, std::set<int>{it->second}) << "frame " << t;
    ++starts;
    const int slot = it->second;
    EXPECT_EQ(h.Frame_boom[slot], 0);
    EXPECT_EQ(h.xboom[slot], plat::FloatToInt(h.xpos + reference.p->Rnd(15, -15))) << "frame " << t;
    EXPECT_EQ(h.yboom[slot], plat::FloatToInt(h.ypos + reference.p->Rnd(40, -10))) << "frame " << t;
  }
  EXPECT_EQ(starts, 30);
  EXPECT_EQ(w.soundCount("death"), 1);
  EXPECT_EQ(hero::deathStep(w.s(), w.p()), Flow::PlayStart);  // the 101st frame
}

struct BeatCase {
  int32_t zadershka;  // the shared delay as the start frame's explosion step finds it
  int32_t firstPicture;
  int framesDrawn;
};

void PrintTo(const BeatCase& c, std::ostream* os) { *os << "delay " << c.zadershka; }

class ExplosionBeat : public ::testing::TestWithParam<BeatCase> {};

TEST_P(ExplosionBeat, AllSlotsAdvanceTogetherEveryThirdFrame) {
  const BeatCase& c = GetParam();
  HeroWorld w;
  Hero& h = w.hero();
  h.zadershka_boom = c.zadershka;
  h.boom[3] = 1;  // just started
  h.Frame_boom[3] = 0;
  h.boom[12] = 1;  // started earlier
  h.Frame_boom[12] = 4;
  hero::explosionStep(w.s(), w.p());
  EXPECT_EQ(h.Frame_boom[3], c.firstPicture);
  EXPECT_EQ(h.Frame_boom[12] - 4, c.firstPicture) << "every slot is on the same beat";
  int drawn = 1;
  while (h.boom[3] == 1 && drawn < 100) {
    hero::explosionStep(w.s(), w.p());
    if (h.boom[3] == 1) ++drawn;
  }
  EXPECT_EQ(drawn, c.framesDrawn);
  EXPECT_EQ(h.Frame_boom[3], 0);
}

INSTANTIATE_TEST_SUITE_P(Phases, ExplosionBeat,
                         ::testing::Values(BeatCase{-1, 1, 21}, BeatCase{0, 0, 22}, BeatCase{1, 0, 23}));

TEST(Explosion, IsDrawnWithItsPicture) {
  HeroWorld w;
  Hero& h = w.hero();
  h.boom[6] = 1;
  h.Frame_boom[6] = 2;
  h.xboom[6] = 300;
  h.yboom[6] = 200;
  h.zadershka_boom = 2;
  w.p().Cls();
  hero::explosionStep(w.s(), w.p());
  const plat::Image* sheet = w.p().image(w.s().assets.player_boom);
  ASSERT_NE(sheet, nullptr);
  bool some = false;
  for (int i = 0; i < sheet->width * sheet->height; ++i) {
    if (!sheet->solid[2][i]) continue;
    some = true;
    EXPECT_EQ(w.p().pixel(300 + i % sheet->width, 200 + i / sheet->width), sheet->rgb565[2][i]);
  }
  EXPECT_TRUE(some);
}

}  // namespace
}  // namespace herotest
