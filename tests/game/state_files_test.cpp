// Scenario tests of the room state files over whole runs: what the wipes
// leave for every file the game reads, over deaths, room changes, a program
// end and a new start in the same folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/keys.h"
#include "roomfile/room_file.h"
#include "support/game_harness.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using game::Screen;

namespace {

std::string flagText(int setCell = 0) {
  std::string text;
  for (int c = 1; c <= 104; ++c) text += (c == setCell ? "1" : "0") + std::string("\r\n");
  return text;
}

struct StateFile {
  int set, x, y;
  std::string path() const { return roomfile::stateFilePath(set, x, y); }
  std::string file() const {
    static const char* dirs[] = {"", "level_zatichki/", "level_zatichki2/", "level_zatichki3/"};
    return dirs[set] + ("x" + std::to_string(x) + "y" + std::to_string(y) + ".txt");
  }
};

// One start of the program in `dir`, up to the title.
std::unique_ptr<runner::HeadlessRun> startRun(const std::string& dir) {
  auto run = std::make_unique<runner::HeadlessRun>(dir);
  run->startUp();
  run->runTo(100);
  run->stepOnce();  // play start, then the title
  EXPECT_EQ(run->screen, Screen::Title);
  return run;
}

// Space at the title, then the first game pass (which holds the wipes).
void newGame(runner::HeadlessRun& run) {
  run.backend().tap(run.frame() + 1, plat::key::Space);
  ASSERT_TRUE(run.runUntil(Screen::Game, 200));
  run.stepOnce();
}

// The flags of a state file as the game's own reader finds them; false when
// the game would count the file as missing.
bool gameReads(plat::Platform& p, const StateFile& r, CellTable& flags) {
  flags.fill(-1);
  return p.FileType(r.path()) == 1 && roomfile::readStateFile(p, r.path(), flags);
}

// Every file of a set for columns and rows 1 to 25 reads 104 zeros in the game.
void expectSetWiped(plat::Platform& p, int set) {
  int bad = 0;
  for (int x = 1; x <= 25; ++x) {
    for (int y = 1; y <= 25; ++y) {
      CellTable flags;
      const bool present = gameReads(p, {set, x, y}, flags);
      bool zero = present;
      for (int c = 1; c <= 104; ++c) zero = zero && flags[c] == 0;
      if (!zero && ++bad <= 3) ADD_FAILURE() << "set " << set << " x" << x << "y" << y;
    }
  }
  EXPECT_EQ(bad, 0) << "set " << set;
}

}  // namespace

TEST(StateFiles, EveryWipedFileReadsZerosOverDeathsQuitsAndRestarts) {
  testsupport::GameDir g;
  const std::string dir = g.dir.path();
  // Left over from an earlier game: flags in every set, one room outside the
  // wiped columns and rows, and a file no wipe ever touches.
  const StateFile oldFlags[] = {{1, 3, 3}, {2, 1, 1}, {3, 25, 25}, {2, 25, 1}};
  for (const StateFile& r : oldFlags) testsupport::writeWholeFile(g.dir.file(r.file()), flagText(7));
  const StateFile outside{1, 26, 1};
  testsupport::writeWholeFile(g.dir.file(outside.file()), flagText(9));

  int32_t x = 0, y = 0;
  {
    auto run = startRun(dir);
    newGame(*run);
    plat::Platform& p = run->platform();
    for (int set = 1; set <= 3; ++set) expectSetWiped(p, set);
    CellTable flags;
    ASSERT_TRUE(gameReads(p, outside, flags));
    EXPECT_EQ(flags[9], 1) << "rooms beyond 25 are never wiped";

    // The room being played is left with a used-up object and a taken chip:
    // its files hold them, the next room's still read zeros.
    x = run->s->shell.level_X;
    y = run->s->shell.level_Y;
    run->s->room.zatichka[5] = 1;
    run->s->room.zatichka2_[6] = 1;
    run->backend().tap(run->frame() + 1, plat::key::D);
    run->stepOnce();
    ASSERT_TRUE(gameReads(p, {1, x, y}, flags));
    EXPECT_EQ(flags[5], 1);
    ASSERT_TRUE(gameReads(p, {2, x, y}, flags));
    EXPECT_EQ(flags[6], 1);
    ASSERT_TRUE(gameReads(p, {1, x + 1, y}, flags));
    EXPECT_EQ(flags[5], 0);

    // A death wipes the first and third sets again, that room's written file
    // too; the chip stays taken.
    run->backend().tap(run->frame() + 1, plat::key::Enter);
    ASSERT_TRUE(run->runUntil(Screen::PlayStart, 300));
    ASSERT_TRUE(run->runUntil(Screen::Game, 300));
    run->stepOnce();
    ASSERT_TRUE(gameReads(p, {1, x, y}, flags));
    EXPECT_EQ(flags[5], 0) << "wiped after the death although this run wiped it before";
    ASSERT_TRUE(gameReads(p, {2, x, y}, flags));
    EXPECT_EQ(flags[6], 1) << "chips stay taken after a death";
    expectSetWiped(p, 1);
    expectSetWiped(p, 3);

    // Back at the checkpoint room: it is left with a gone occupant, then F12
    // ends the program; the writes it started are all on disk then.
    ASSERT_EQ(run->s->shell.level_X, x);
    run->s->room.zatichka3_[8] = 1;
    run->backend().tap(run->frame() + 1, plat::key::A);
    run->backend().tap(run->frame() + 2, plat::key::F12);
    run->runTo(run->frame() + 5);
    ASSERT_TRUE(run->exitStatus.has_value());
  }
  // On disk, as a player's file manager sees it after the program ended.
  for (int set = 1; set <= 3; ++set) {
    const char* dirs[] = {"", "level_zatichki", "level_zatichki2", "level_zatichki3"};
    int files = 0;
    for (const auto& e : fs::directory_iterator(g.dir.file(dirs[set]))) {
      const std::string name = e.path().filename().string();
      EXPECT_EQ(name.find(".skvtmp-"), std::string::npos) << name;
      ++files;
    }
    EXPECT_EQ(files, set == 1 ? 626 : 625) << dirs[set];
  }
  const std::string room = "x" + std::to_string(x) + "y" + std::to_string(y) + ".txt";
  EXPECT_EQ(testsupport::readWholeFile(g.dir.file("level_zatichki/" + room)), flagText());
  EXPECT_EQ(testsupport::readWholeFile(g.dir.file("level_zatichki2/" + room)), flagText(6));
  EXPECT_EQ(testsupport::readWholeFile(g.dir.file("level_zatichki3/" + room)), flagText(8));
  EXPECT_EQ(testsupport::readWholeFile(g.dir.file(outside.file())), flagText(9));

  // A new start keeps the files until its own first game pass, which wipes
  // all three sets again.
  auto run = startRun(dir);
  CellTable flags;
  ASSERT_TRUE(gameReads(run->platform(), {3, x, y}, flags));
  EXPECT_EQ(flags[8], 1);
  newGame(*run);
  for (int set = 1; set <= 3; ++set) expectSetWiped(run->platform(), set);
}

TEST(StateFiles, AMissingStateFolderWarnsOnceForEveryWipedFile) {
  testsupport::GameDir g;
  fs::remove_all(g.dir.file("level_zatichki3"));
  testing::internal::CaptureStderr();
  {
    auto run = startRun(g.dir.path());
    newGame(*run);
    CellTable flags;
    EXPECT_FALSE(gameReads(run->platform(), {3, 1, 1}, flags));
    EXPECT_TRUE(gameReads(run->platform(), {1, 1, 1}, flags));
  }
  const std::string err = testing::internal::GetCapturedStderr();
  size_t warnings = 0;
  for (size_t at = err.find("warning: cannot write "); at != std::string::npos;
       at = err.find("warning: cannot write ", at + 1)) {
    ++warnings;
  }
  EXPECT_EQ(warnings, 625u);
  EXPECT_NE(err.find("warning: cannot write " + g.dir.path() + "/level_zatichki3/x25y25.txt\n"),
            std::string::npos);
}

// ---- the disk changed by someone else during a run ----
// Every write the game's rules ask for reaches the disk, whatever this run
// wrote there before: another program may have changed or removed the files
// meanwhile.

namespace {

// A new game whose first wipe is on disk, ready for the disk to be changed.
std::unique_ptr<runner::HeadlessRun> newGameOnDisk(const std::string& dir) {
  auto run = startRun(dir);
  newGame(*run);
  run->platform().finishLaterWrites();
  return run;
}

// A self-destruct, then the first game pass after it (which holds the wipe).
void dieAndComeBack(runner::HeadlessRun& run) {
  run.backend().tap(run.frame() + 1, plat::key::Enter);
  ASSERT_TRUE(run.runUntil(Screen::PlayStart, 300));
  ASSERT_TRUE(run.runUntil(Screen::Game, 300));
  run.stepOnce();
}

// A room key and the pass that changes rooms.
void leaveRoom(runner::HeadlessRun& run, int key) {
  run.backend().tap(run.frame() + 1, key);
  run.stepOnce();
}

std::string onesText() {
  std::string text;
  for (int c = 1; c <= 104; ++c) text += "1\r\n";
  return text;
}

bool allZero(const CellTable& flags) {
  for (int c = 1; c <= 104; ++c)
    if (flags[c] != 0) return false;
  return true;
}

}  // namespace

TEST(StateFilesChangedOutside, FilesFilledWithOnesAreWipedByTheNextDeath) {
  testsupport::GameDir g;
  auto run = newGameOnDisk(g.dir.path());
  // Another program writes 1s over every file of the first and third sets:
  // every object of every room used up, every occupant gone.
  for (int set : {1, 3}) {
    for (int x = 1; x <= 25; ++x) {
      for (int y = 1; y <= 25; ++y)
        testsupport::writeWholeFile(g.dir.file(StateFile{set, x, y}.file()), onesText());
    }
  }
  dieAndComeBack(*run);
  EXPECT_TRUE(allZero(run->s->room.zatichka)) << "the checkpoint room comes back with its objects";
  EXPECT_TRUE(allZero(run->s->room.zatichka3_)) << "and its occupants";
  expectSetWiped(run->platform(), 1);
  expectSetWiped(run->platform(), 3);
}

TEST(StateFilesChangedOutside, DeletedFilesAreWrittenAgainWhenTheHeroLeavesAndReadOnReentry) {
  testsupport::GameDir g;
  auto run = newGameOnDisk(g.dir.path());
  const int32_t x = run->s->shell.level_X, y = run->s->shell.level_Y;
  // Another program removes every state file.
  for (const char* dir : {"level_zatichki", "level_zatichki2", "level_zatichki3"}) {
    for (const auto& e : fs::directory_iterator(g.dir.file(dir))) fs::remove(e.path());
  }
  // The first room is left as the wipe left it: its files hold zeros again.
  leaveRoom(*run, plat::key::D);
  ASSERT_EQ(run->s->shell.level_X, x + 1);
  for (int set = 1; set <= 3; ++set) {
    SCOPED_TRACE(set);
    CellTable flags;
    ASSERT_TRUE(gameReads(run->platform(), {set, x, y}, flags));
    EXPECT_TRUE(allZero(flags));
  }
  // The room beside it (its own files gone too) is left with flags set;
  // back in the first room, the game reads the first room's zeros, not them.
  run->s->room.zatichka[5] = 1;
  run->s->room.zatichka2_[6] = 1;
  run->s->room.zatichka3_[7] = 1;
  leaveRoom(*run, plat::key::A);
  ASSERT_EQ(run->s->shell.level_X, x);
  run->stepOnce();
  EXPECT_EQ(run->s->room.zatichka[5], 0);
  EXPECT_EQ(run->s->room.zatichka2_[6], 0);
  EXPECT_EQ(run->s->room.zatichka3_[7], 0);
  run->platform().finishLaterWrites();
  EXPECT_EQ(testsupport::readWholeFile(g.dir.file(StateFile{1, x + 1, y}.file())), flagText(5));
  EXPECT_EQ(testsupport::readWholeFile(g.dir.file(StateFile{2, x + 1, y}.file())), flagText(6));
  EXPECT_EQ(testsupport::readWholeFile(g.dir.file(StateFile{3, x + 1, y}.file())), flagText(7));
}

TEST(StateFilesChangedOutside, WithTheFoldersGoneEveryWriteWarnsOnceNamingItsFile) {
  testsupport::GameDir g;
  auto run = newGameOnDisk(g.dir.path());
  const int32_t x = run->s->shell.level_X, y = run->s->shell.level_Y;
  for (const char* dir : {"level_zatichki", "level_zatichki2", "level_zatichki3"})
    fs::remove_all(g.dir.file(dir));
  auto warningsFor = [&](const std::string& err, const StateFile& r) {
    const std::string line = "warning: cannot write " + g.dir.file(r.file()) + "\n";
    size_t n = 0;
    for (size_t at = err.find(line); at != std::string::npos; at = err.find(line, at + 1)) ++n;
    return n;
  };
  auto countWarnings = [](const std::string& err) {
    size_t n = 0;
    for (size_t at = err.find("warning: "); at != std::string::npos; at = err.find("warning: ", at + 1)) ++n;
    return n;
  };

  // Leaving the room: its three files.
  testing::internal::CaptureStderr();
  leaveRoom(*run, plat::key::D);
  run->platform().finishLaterWrites();
  std::string err = testing::internal::GetCapturedStderr();
  for (int set = 1; set <= 3; ++set) EXPECT_EQ(warningsFor(err, {set, x, y}), 1u) << set << "\n" << err;
  EXPECT_EQ(countWarnings(err), 3u) << err;

  // A death: every file of the first and third sets, once each.
  testing::internal::CaptureStderr();
  dieAndComeBack(*run);
  run->platform().finishLaterWrites();
  err = testing::internal::GetCapturedStderr();
  size_t wrong = 0;
  for (int set : {1, 3}) {
    for (int cx = 1; cx <= 25; ++cx) {
      for (int cy = 1; cy <= 25; ++cy) {
        if (warningsFor(err, {set, cx, cy}) != 1 && ++wrong <= 3)
          ADD_FAILURE() << set << " x" << cx << "y" << cy;
      }
    }
  }
  EXPECT_EQ(wrong, 0u);
  EXPECT_EQ(countWarnings(err), 1250u);
}
