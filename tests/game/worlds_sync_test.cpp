// The copy of the committed room files into the game folder at build time
// and back: the editor's rooms in the game folder are never lost.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace fs = std::filesystem;
using testsupport::readWholeFile;
using testsupport::writeWholeFile;

namespace {

// A repository worlds folder, a game folder and the build's stamps.
struct SyncRig {
  // The temporary directory is declared first because the three paths on the next line are built
  // from it, and members are set up in declaration order.
  testsupport::TempDir dir;
  // Only worlds and game are created by the constructor; the stamps path is handed to the script
  // as it is.
  std::string worlds = dir.file("worlds"), game = dir.file("game"), stamps = dir.file("stamps");

  // The world-0 room folder exists in the repository, and the game folder starts with a state-file
  // folder, so the pull test can check that it is left behind.
  SyncRig() {
    fs::create_directories(worlds + "/level0");
    fs::create_directories(game + "/level_zatichki");
  }
  // Runs the sync script in CMake script mode (-P) with MODE, WORLDS, GAME and STAMPS defined,
  // each path quoted so spaces survive. Output is discarded, and std::system's status is returned,
  // where 0 means the script succeeded.
  int run(const char* mode) const {
    const std::string cmd = std::string("\"") + SKV_CMAKE + "\" -DMODE=" + mode + " -DWORLDS=\"" + worlds +
                            "\" -DGAME=\"" + game + "\" -DSTAMPS=\"" + stamps + "\" -P \"" + SKV_WORLDS_SYNC +
                            "\" >/dev/null 2>&1";
    return std::system(cmd.c_str());
  }
  std::string inGame(const std::string& rel) const { return readWholeFile(game + "/" + rel); }
  std::string inWorlds(const std::string& rel) const { return readWholeFile(worlds + "/" + rel); }
};

// The steps share one rig in order: each push meets the game folder and stamps left by the one
// before it.
TEST(WorldsSync, BuildCopiesNewAndChangedRoomsButKeepsTheEditorsWork) {
  SyncRig r;
  writeWholeFile(r.worlds + "/level0/x1y1.txt", "1\r\n");
  // A text file in the same folder that does not follow the xNyM room naming, expected to stay
  // behind.
  writeWholeFile(r.worlds + "/level0/notes.txt", "not a room\r\n");
  ASSERT_EQ(r.run("push"), 0);
  EXPECT_EQ(r.inGame("level0/x1y1.txt"), "1\r\n") << "a new room is copied byte for byte";
  EXPECT_FALSE(fs::exists(r.game + "/level0/notes.txt")) << "only room files are copied";

  // The game copy now differs from the one last pushed, while the committed room has not changed
  // since that push.
  writeWholeFile(r.game + "/level0/x1y1.txt", "2\r\n");  // the editor saves
  ASSERT_EQ(r.run("push"), 0);
  EXPECT_EQ(r.inGame("level0/x1y1.txt"), "2\r\n")
      << "an unchanged committed room never replaces the editor's";

  // With the game copy gone, the next push restores it from the unchanged committed room.
  fs::remove(r.game + "/level0/x1y1.txt");
  ASSERT_EQ(r.run("push"), 0);
  EXPECT_EQ(r.inGame("level0/x1y1.txt"), "1\r\n") << "a room missing from the game folder comes back";

  // The game copy still equals what was last pushed, so the changed committed room replaces it.
  writeWholeFile(r.worlds + "/level0/x1y1.txt", "3\r\n");  // a new committed version
  ASSERT_EQ(r.run("push"), 0);
  EXPECT_EQ(r.inGame("level0/x1y1.txt"), "3\r\n") << "an untouched game copy follows the repository";
}

// Both sides changed after the first push. The repository's text wins in the room file, and the
// editor's text is expected once, in a file named with the prefix x1y1.txt.edited-, whose suffix
// the test does not fix.
TEST(WorldsSync, ChangedOnBothSidesKeepsTheEditorsVersionBeside) {
  SyncRig r;
  writeWholeFile(r.worlds + "/level0/x1y1.txt", "1\r\n");
  ASSERT_EQ(r.run("push"), 0);
  writeWholeFile(r.game + "/level0/x1y1.txt", "2\r\n");
  writeWholeFile(r.worlds + "/level0/x1y1.txt", "3\r\n");
  ASSERT_EQ(r.run("push"), 0);
  EXPECT_EQ(r.inGame("level0/x1y1.txt"), "3\r\n");
  int kept = 0;
  for (const auto& e : fs::directory_iterator(r.game + "/level0")) {
    const std::string name = e.path().filename().string();
    // rfind with position 0 is a starts-with test on the file name.
    if (name.rfind("x1y1.txt.edited-", 0) == 0) {
      ++kept;
      EXPECT_EQ(readWholeFile(e.path().string()), "2\r\n");
    }
  }
  EXPECT_EQ(kept, 1) << "the editor's version is kept beside the new room";
}

// The pull covers an edited room, an untouched room, and a new room in a new world with a negative
// coordinate. A file in level_zatichki must not reach the repository.
TEST(WorldsSync, PullBringsTheEditorsRoomsIntoTheRepository) {
  SyncRig r;
  writeWholeFile(r.worlds + "/level0/x1y1.txt", "1\r\n");
  writeWholeFile(r.worlds + "/level0/x2y1.txt", "5\r\n");
  ASSERT_EQ(r.run("push"), 0);
  writeWholeFile(r.game + "/level0/x1y1.txt", "-5\r\n");  // edited
  fs::create_directories(r.game + "/level-1");
  writeWholeFile(r.game + "/level-1/x0y-2.txt", "7\r\n");        // a new room in a new world
  writeWholeFile(r.game + "/level_zatichki/x1y1.txt", "1\r\n");  // a state file, not a room
  ASSERT_EQ(r.run("pull"), 0);
  EXPECT_EQ(r.inWorlds("level0/x1y1.txt"), "-5\r\n");
  EXPECT_EQ(r.inWorlds("level0/x2y1.txt"), "5\r\n");
  EXPECT_EQ(r.inWorlds("level-1/x0y-2.txt"), "7\r\n");
  EXPECT_FALSE(fs::exists(r.worlds + "/level_zatichki")) << "state files stay in the game folder";

  // After the pull the committed rooms equal the game copies, so the push has nothing to replace.
  ASSERT_EQ(r.run("push"), 0);  // the next build leaves the pulled rooms as they are
  EXPECT_EQ(r.inGame("level0/x1y1.txt"), "-5\r\n");
}

}  // namespace
