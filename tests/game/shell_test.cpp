// Scenario tests of the game shell: screens, play start, room changes,
// state files, save file and hot keys, run through the headless backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/asset_manifest.h"
#include "game/shell_steps.h"
#include "platform/keys.h"
#include "rooms/rooms.h"
#include "support/game_harness.h"

namespace fs = std::filesystem;
using game::Screen;
using testsupport::GameHarness;

namespace {

int countFiles(const std::string& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

bool playedAt(const plat::HeadlessBackend& b, int64_t frame, const std::string& path) {
  for (const auto& s : b.played()) {
    if (s.frame == frame && s.path == path) return true;
  }
  return false;
}

// Runs the first loading screen and play start up to the title screen.
void toTitle(GameHarness& h) {
  h.runTo(100);
  ASSERT_EQ(h.screen, Screen::PlayStart);
  h.stepOnce();  // play start shows nothing
  ASSERT_EQ(h.screen, Screen::Title);
}

// From the title, a new game by Space held at frame `frame` (held for one frame).
void newGame(GameHarness& h) {
  const int64_t f = h.frame() + 1;
  h.backend().tap(f, plat::key::Space);
  ASSERT_TRUE(h.runUntil(Screen::Game, 200));
}

}  // namespace

TEST(Screens, FirstLoadingScreenLastsHundredFramesAndFlickersFirst) {
  GameHarness h;
  int64_t firstFrameLoad3Time = -1;
  h.backend().onPresent = [&](int64_t frame, const uint16_t*) {
    if (frame == 1) firstFrameLoad3Time = h.s->shell.load3_time;
  };
  EXPECT_EQ(h.s->shell.l, 0);
  EXPECT_EQ(h.s->shell.level_X, 0);
  EXPECT_EQ(h.s->shell.old_level_X, 0);
  EXPECT_EQ(h.frame(), 0) << "start-up shows nothing";
  h.runTo(99);
  EXPECT_EQ(h.screen, Screen::Loading);
  EXPECT_EQ(firstFrameLoad3Time, 20) << "the first random value draws the flicker";
  h.runTo(100);
  EXPECT_EQ(h.screen, Screen::PlayStart);
  h.stepOnce();
  EXPECT_EQ(h.screen, Screen::Title);
  EXPECT_EQ(h.frame(), 100);
  EXPECT_TRUE(playedAt(h.backend(), 101, assets::snd::intro));
  // Nothing of a game was read or written yet.
  EXPECT_EQ(countFiles(h.dir.file("level_zatichki")), 0);
}

TEST(Screens, NewGameLoadsForNinetyNineMinusLoadTimeFramesAndWipesAllSets) {
  GameHarness h;
  toTitle(h);
  h.backend().hold(101, plat::key::Space);
  h.stepOnce();  // the title frame that sees Space is not shown
  ASSERT_EQ(h.screen, Screen::Loading);
  EXPECT_EQ(h.frame(), 100);
  const int32_t loadTime = h.s->shell.load_time;
  EXPECT_GE(loadTime, 0);
  EXPECT_LT(loadTime, 50);
  h.backend().release(102, plat::key::Space);
  ASSERT_TRUE(h.runUntil(Screen::PlayStart, 200));
  EXPECT_EQ(h.frame(), 100 + (99 - loadTime));
  EXPECT_TRUE(playedAt(h.backend(), h.frame() + 1, assets::snd::slowa1) ||
              playedAt(h.backend(), h.frame(), assets::snd::slowa1));
  h.stepOnce();
  ASSERT_EQ(h.screen, Screen::Game);
  EXPECT_EQ(h.s->shell.old_level_X, 1);
  EXPECT_EQ(h.s->shell.old_level_Y, 1);
  EXPECT_EQ(h.s->shell.oldX, 144);
  EXPECT_EQ(h.s->shell.oldY, 253);
  EXPECT_EQ(h.s->shell.intro, 0);

  h.stepOnce();               // the first game pass wipes all three sets
  h.p().finishLaterWrites();  // the files as they stand once the background writes are done
  for (const char* set : {"level_zatichki", "level_zatichki2", "level_zatichki3"}) {
    EXPECT_EQ(countFiles(h.dir.file(set)), 625) << set;
  }
  EXPECT_EQ(testsupport::readWholeFile(h.dir.file("level_zatichki2/x25y25.txt")), [] {
    std::string s;
    for (int k = 0; k < 104; ++k) s += "0\r\n";
    return s;
  }());
  EXPECT_EQ(h.s->shell.zatichka, 0);
  EXPECT_EQ(h.s->shell.zatichka_2, 0);
}

TEST(SaveFile, F2WritesTheCheckpointAndF3LoadsIt) {
  GameHarness h;
  toTitle(h);
  newGame(h);
  h.backend().tap(h.frame() + 1, plat::key::F2);
  h.runTo(h.frame() + 1);
  EXPECT_EQ(testsupport::readWholeFile(h.dir.file("save/sk.txt")), "1\r\n1\r\n144\r\n253\r\n");
  EXPECT_EQ(h.s->shell.save_key, 1);

  // A second run loads a different checkpoint with F3 at the title.
  GameHarness g;
  testsupport::writeWholeFile(g.dir.file("save/sk.txt"), "2\r\n3\r\n100\r\n200\r\n");
  toTitle(g);
  g.backend().tap(101, plat::key::F3);
  g.stepOnce();
  EXPECT_EQ(g.screen, Screen::Loading);
  EXPECT_EQ(g.s->shell.old_level_X, 2);
  EXPECT_EQ(g.s->shell.old_level_Y, 3);
  EXPECT_EQ(g.s->shell.oldX, 100);
  EXPECT_EQ(g.s->shell.oldY, 200);
  ASSERT_TRUE(g.runUntil(Screen::Game, 200));
  EXPECT_EQ(g.s->shell.level_X, 2);
  EXPECT_EQ(g.s->shell.level_Y, 3);
}

TEST(SaveFile, F3WithoutASaveFileEndsTheProgram) {
  GameHarness h;
  toTitle(h);
  h.backend().tap(101, plat::key::F3);
  h.stepOnce();
  ASSERT_TRUE(h.exitStatus.has_value());
  EXPECT_EQ(*h.exitStatus, 0);
}

TEST(SaveFile, AnUnwritableSaveFolderWarnsAndPlayGoesOn) {
  GameHarness h;
  fs::remove_all(h.dir.file("save"));
  toTitle(h);
  newGame(h);
  h.backend().tap(h.frame() + 1, plat::key::F2);
  h.runTo(h.frame() + 3);
  EXPECT_FALSE(h.exitStatus.has_value());
  EXPECT_EQ(h.screen, Screen::Game);
}

TEST(QuitQuestion, AtTheTitleNReopensOnACountedEscAndYEnds) {
  GameHarness h;
  toTitle(h);
  h.backend().tap(101, plat::key::Esc);
  h.runTo(101);
  EXPECT_EQ(h.s->shell.quit2, 1);
  EXPECT_EQ(h.s->shell.quit_time2, 1);
  // From the question's second frame on it waits without showing: Esc then
  // N arrive while it waits; the counted Esc reopens the question after N.
  h.backend().tap(103, plat::key::Esc);
  h.backend().tap(103, plat::key::N);
  h.stepOnce();
  EXPECT_EQ(h.screen, Screen::TitleQuestion);
  EXPECT_EQ(h.frame(), 101);
  h.runTo(102);
  EXPECT_EQ(h.screen, Screen::Title);
  EXPECT_EQ(h.s->shell.quit2, 0);
  EXPECT_EQ(h.s->shell.quit_time2, 0);
  h.stepOnce();
  EXPECT_EQ(h.s->shell.quit2, 1);
  h.backend().tap(h.frame() + 1, plat::key::Y);
  h.runTo(h.frame() + 5);
  ASSERT_TRUE(h.exitStatus.has_value());
  EXPECT_EQ(*h.exitStatus, 0);
}

TEST(QuitQuestion, InPlayYReturnsToTheTitleThroughALoadingScreen) {
  GameHarness h;
  toTitle(h);
  newGame(h);
  h.backend().tap(h.frame() + 1, plat::key::Esc);
  h.runTo(h.frame() + 1);
  EXPECT_EQ(h.s->shell.quit, 1);
  EXPECT_TRUE(playedAt(h.backend(), h.frame(), assets::snd::exit));
  h.backend().tap(h.frame() + 1, plat::key::Y);
  h.stepOnce();  // the pass with Y is cut and not shown
  ASSERT_EQ(h.screen, Screen::Loading);
  const int64_t cut = h.frame();
  const int32_t loadTime = h.s->shell.load_time;
  EXPECT_LT(loadTime, 40);
  EXPECT_EQ(h.s->shell.intro, 1);
  ASSERT_TRUE(h.runUntil(Screen::PlayStart, 200));
  EXPECT_EQ(h.frame() - cut, 100 - loadTime);
  h.stepOnce();
  EXPECT_EQ(h.screen, Screen::Title);
}

// Steps while a question waits, up to the step that ends the wait.
void stepWhileWaiting(GameHarness& h, Screen waiting) {
  h.stepOnce();
  ASSERT_EQ(h.screen, waiting);
  for (int i = 0; i < 100 && h.screen == waiting && !h.ended(); ++i) h.stepOnce();
}

TEST(QuitQuestion, KeysPressedWhileItWaitsStayCounted) {
  // In play: Esc and Enter pressed while the question waits act in the
  // pass after N, which asks again with the sound again.
  GameHarness h;
  toTitle(h);
  newGame(h);
  const int64_t f = h.frame();
  h.backend().tap(f + 1, plat::key::Esc);
  h.runTo(f + 1);
  h.backend().tap(f + 5, plat::key::Esc);
  h.backend().tap(f + 5, plat::key::Enter);
  h.backend().tap(f + 9, plat::key::N);
  stepWhileWaiting(h, Screen::PlayQuestion);
  EXPECT_EQ(h.frame(), f + 2) << "the frame finished after N shows the question";
  EXPECT_EQ(h.screen, Screen::Game);
  EXPECT_EQ(h.s->shell.quit, 0);
  EXPECT_EQ(h.s->shell.quit_time, 0);
  EXPECT_EQ(h.s->hero.death, 0);
  h.runTo(f + 3);
  EXPECT_EQ(h.s->hero.death, 1);
  EXPECT_EQ(h.s->shell.quit, 1);
  EXPECT_EQ(h.s->shell.quit_time, 1);
  EXPECT_TRUE(playedAt(h.backend(), f + 3, assets::snd::exit));

  // At the title: an F3 pressed while the question waits loads the save
  // file in the frame that N finishes, which is not shown.
  GameHarness g;
  testsupport::writeWholeFile(g.dir.file("save/sk.txt"), "2\r\n3\r\n100\r\n200\r\n");
  toTitle(g);
  g.backend().tap(101, plat::key::Esc);
  g.runTo(101);
  g.backend().tap(104, plat::key::F3);
  g.backend().tap(110, plat::key::N);
  stepWhileWaiting(g, Screen::TitleQuestion);
  EXPECT_EQ(g.screen, Screen::Loading);
  EXPECT_EQ(g.frame(), 101);
  EXPECT_EQ(g.s->shell.quit2, 0);
  EXPECT_EQ(g.s->shell.old_level_X, 2);

  // At the next-world title N goes back to it and Y ends the program.
  GameHarness n;
  toTitle(n);
  n.screen = Screen::NextWorldTitle;
  n.backend().tap(101, plat::key::Esc);
  n.runTo(101);
  n.backend().tap(103, plat::key::N);
  stepWhileWaiting(n, Screen::NextWorldQuestion);
  EXPECT_EQ(n.screen, Screen::NextWorldTitle);
  EXPECT_EQ(n.frame(), 102);
  EXPECT_EQ(n.s->shell.quit2, 0);
  n.backend().tap(103, plat::key::Esc);
  n.backend().tap(105, plat::key::Y);
  n.runTo(103);
  stepWhileWaiting(n, Screen::NextWorldQuestion);
  ASSERT_TRUE(n.exitStatus.has_value());
  EXPECT_EQ(*n.exitStatus, 0);
}

TEST(HotKeys, F1TwiceHidesTheOverlayAgainAndEnterKills) {
  GameHarness h;
  toTitle(h);
  newGame(h);
  const int64_t f = h.frame();
  h.backend().tap(f + 1, plat::key::F1);
  h.runTo(f + 1);
  EXPECT_EQ(h.s->shell.text, 0);
  h.backend().tap(f + 2, plat::key::F1);
  h.runTo(f + 2);
  EXPECT_EQ(h.s->shell.text, 1);
  h.backend().tap(f + 3, plat::key::Enter);
  h.runTo(f + 3);
  EXPECT_EQ(h.s->hero.death, 1);
}

TEST(HotKeys, LeftShiftF4CountsPressesAndF12Ends) {
  GameHarness h;
  toTitle(h);
  newGame(h);
  const int64_t f = h.frame();
  h.backend().tap(f + 1, plat::key::F4);  // without Left Shift: stays counted
  h.runTo(f + 1);
  EXPECT_EQ(h.s->shell.editor, 0);
  h.backend().hold(f + 2, plat::key::LShift);
  h.backend().tap(f + 2, plat::key::F4);  // counts 2 with the earlier press: nothing
  h.runTo(f + 2);
  EXPECT_EQ(h.s->shell.editor, 0);
  h.backend().tap(f + 3, plat::key::F4);
  h.runTo(f + 3);
  EXPECT_EQ(h.s->shell.editor, 1);
  // The editor opens in frame f + 4; F4 and F12 pressed for the next frame
  // close it at the end of that pass, and the frame's hot keys end the run.
  h.backend().tap(f + 5, plat::key::F4);
  h.backend().tap(f + 5, plat::key::F12);
  h.runTo(f + 10);
  ASSERT_TRUE(h.exitStatus.has_value());
  EXPECT_EQ(*h.exitStatus, 0);
}

// Room changes run on their own, on a headless platform over a game folder.
struct RoomChangeCase {
  const char* name;
  int32_t xpos, ypos;
  int key;  // 0: none
  int32_t wantX, wantY, wantXpos, wantYpos;
};

TEST(RoomChanges, EdgesAndKeys) {
  const RoomChangeCase cases[] = {
      {"right edge stays", 596, 100, 0, 5, 5, 596, 100},
      {"right edge moves", 597, 100, 0, 6, 5, -20, 100},
      {"left edge stays", -20, 100, 0, 5, 5, -20, 100},
      {"left edge moves", -21, 100, 0, 4, 5, 596, 100},
      {"bottom edge stays", 100, 418, 0, 5, 5, 100, 418},
      {"bottom edge moves", 100, 419, 0, 5, 6, 100, -28},
      {"no top edge", 100, -500, 0, 5, 5, 100, -500},
      {"edge wins over key", -21, 100, plat::key::D, 4, 5, 596, 100},
  };
  for (const RoomChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::HeadlessRig rig(true);
    auto s = std::make_unique<GameState>();
    s->shell.level_X = 5;
    s->shell.level_Y = 5;
    s->hero.xpos = c.xpos;
    s->hero.ypos = c.ypos;
    if (c.key) rig.backend->tap(1, c.key);
    game::roomChanges(*s, *rig.p);
    EXPECT_EQ(s->shell.level_X, c.wantX);
    EXPECT_EQ(s->shell.level_Y, c.wantY);
    EXPECT_EQ(s->hero.xpos, c.wantXpos);
    EXPECT_EQ(s->hero.ypos, c.wantYpos);
    const bool moved = c.wantX != 5 || c.wantY != 5;
    EXPECT_EQ(s->shell.load, moved ? 1 : 0);
    EXPECT_EQ(s->shell.new_xy, moved ? 2 : 0);
    rig.p->finishLaterWrites();
    EXPECT_EQ(fs::exists(rig.dir.file("level_zatichki/x5y5.txt")), moved);
  }
}

TEST(RoomChanges, AllFourKeysApplyOnlyDAndWriteTheLeftRoomOnce) {
  testsupport::HeadlessRig rig(true);
  auto s = std::make_unique<GameState>();
  s->shell.level_X = -1;
  s->shell.level_Y = 0;
  s->room.zatichka[7] = 1;
  s->room.zatichka3_[104] = 1;
  for (int key : {87, 83, 65, 68}) rig.backend->tap(1, key);
  game::roomChanges(*s, *rig.p);
  EXPECT_EQ(s->shell.level_X, 0);
  EXPECT_EQ(s->shell.level_Y, 0);
  rig.p->finishLaterWrites();
  for (const char* set : {"level_zatichki", "level_zatichki2", "level_zatichki3"}) {
    EXPECT_EQ(countFiles(rig.dir.file(set)), 1) << set;
  }
  const std::string first = testsupport::readWholeFile(rig.dir.file("level_zatichki/x-1y0.txt"));
  EXPECT_EQ(first.substr(0, 18), "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
  EXPECT_EQ(first.substr(18, 3), "1\r\n");
  EXPECT_EQ(first.size(), 104u * 3);
  const std::string third = testsupport::readWholeFile(rig.dir.file("level_zatichki3/x-1y0.txt"));
  EXPECT_EQ(third.substr(third.size() - 3), "1\r\n");
  // Room entry resets: live values parked, shots and explosions reset.
  EXPECT_EQ(s->room.npx[50], kBulletParkedX);
  EXPECT_EQ(s->room.ppy[50], kShellParked);
  EXPECT_EQ(ringOf(s->hero, 5)[1].y, kShotParkY);
}

TEST(RoomChanges, WorldOneRowTimersAndUnwritableStateFolderWarns) {
  testsupport::HeadlessRig rig(true);
  auto s = std::make_unique<GameState>();
  s->shell.l = 1;
  fs::remove_all(rig.dir.file("level_zatichki2"));
  rig.backend->tap(1, plat::key::D);
  game::roomChanges(*s, *rig.p);  // warns about the missing folder, goes on
  rig.p->finishLaterWrites();
  EXPECT_EQ(s->room.tabf3_time[1], 28);
  EXPECT_EQ(s->room.tabf3_time[14], 24);
  EXPECT_EQ(s->room.tabf3_time[104], 0);
  EXPECT_TRUE(fs::exists(rig.dir.file("level_zatichki3/x0y0.txt")));
}

TEST(Screens, NextWorldTitleLoadsTheWorldsSheetsAndCheckpoint) {
  struct Case {
    int32_t l;
    bool tab, tab3, tab4, checkpoint;
  };
  const Case cases[] = {
      {1, true, true, true, true},    {2, false, false, false, false}, {9, true, true, true, true},
      {10, true, false, false, true}, {11, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.l);
    GameHarness h;
    toTitle(h);
    GameState& s = *h.s;
    s.shell.l = c.l;
    s.shell.old_level_X = 7;
    s.shell.old_level_Y = 8;
    s.shell.oldX = 300;
    s.shell.oldY = 100;
    s.hero.chip = 3;
    const Assets before = s.assets;
    h.screen = Screen::NextWorldTitle;
    h.stepOnce();
    EXPECT_EQ(h.screen, Screen::NextWorldTitle) << "the title waits for Space";
    EXPECT_TRUE(h.backend().played().size() == 1) << "no music at the next-world title";
    h.backend().tap(h.frame() + 1, plat::key::Space);
    h.stepOnce();
    ASSERT_EQ(h.screen, Screen::Loading);
    EXPECT_EQ(s.assets.tab != before.tab, c.tab);
    EXPECT_EQ(s.assets.tab3 != before.tab3, c.tab3);
    EXPECT_EQ(s.assets.tab4 != before.tab4, c.tab4);
    EXPECT_NE(s.assets.tab, 0);
    const bool moved =
        s.shell.old_level_X == 1 && s.shell.old_level_Y == 1 && s.shell.oldX == 144 && s.shell.oldY == 252;
    EXPECT_EQ(moved, c.checkpoint);
    EXPECT_EQ(s.hero.chip, 0);
    EXPECT_EQ(s.shell.zatichka_2, 1);
    EXPECT_EQ(s.shell.go, 1);
  }
}

TEST(HotKeys, F5MakesEveryPassWaitForAKey) {
  GameHarness h;
  toTitle(h);
  newGame(h);
  const int64_t f = h.frame();
  h.backend().tap(f + 1, plat::key::F5);  // this very pass waits before it is shown
  h.backend().tap(f + 50, plat::key::X);  // X and Z, far later in the script: each wait takes the next press
  h.backend().tap(f + 60, plat::key::Z);
  h.runTo(f + 1);
  ASSERT_FALSE(h.inputExhausted);
  EXPECT_EQ(h.s->shell.wait, 1);
  h.stepOnce();  // the next pass, up to its wait
  EXPECT_EQ(h.screen, Screen::WaitMode);
  EXPECT_EQ(h.frame(), f + 1);
  h.runTo(f + 2);
  EXPECT_FALSE(h.inputExhausted);
  EXPECT_EQ(h.frame(), f + 2);
  h.runTo(f + 3);  // nothing left to press: the game waits for ever
  EXPECT_TRUE(h.inputExhausted);
  EXPECT_EQ(h.screen, Screen::WaitMode);
  EXPECT_EQ(h.frame(), f + 2);
}
