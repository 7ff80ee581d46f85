// The recorded playthrough (tests/playthrough.txt) run with the replay tool:
// from the title through every world, without dying and without the room
// keys, each world's exit used in order with more than two chips, to the
// ending hall.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

// Worlds 0 .. kWorldsBuilt - 1 are played through, each left by its exit; the
// script ends with the hero standing in world kWorldsBuilt, the ending hall,
// a single room 1,1 that has no exit.
constexpr int kWorldsBuilt = 12;

// The number after "name": in a dump line, or `missing` when it is not there.
int field(const std::string& line, const std::string& name, int missing = -9999) {
  const std::string key = "\"" + name + "\":";
  const auto at = line.find(key);
  return at == std::string::npos ? missing : std::atoi(line.c_str() + at + key.size());
}

std::string screenOf(const std::string& line) {
  const std::string key = "\"screen\":\"";
  const auto at = line.find(key);
  if (at == std::string::npos) return "";
  return line.substr(at + key.size(), line.find('"', at + key.size()) - at - key.size());
}

struct Exit {
  int frame, world, chips;
};

}  // namespace

TEST(Playthrough, ScriptUsesNoRoomKeys) {
  std::istringstream script(testsupport::readWholeFile(SKV_PLAYTHROUGH));
  ASSERT_FALSE(script.str().empty()) << SKV_PLAYTHROUGH;
  std::string line;
  for (int n = 1; std::getline(script, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string frame, action, key;
    words >> frame >> action >> key;
    for (const char* roomKey : {"W", "A", "S", "D", "87", "65", "83", "68"})
      EXPECT_NE(key, roomKey) << "line " << n << ": " << line;
  }
}

TEST(Playthrough, EveryWorldsExitInOrderWithItsChipsAndNoDeath) {
  testsupport::TempDir dir;
  testsupport::makeGameDir(dir.path());
  const std::string cmd = std::string(SKV_REPLAY) + " --game-dir " + dir.path() + " --script " +
                          SKV_PLAYTHROUGH + " --dump all 2>&1";
  FILE* pipe = popen(cmd.c_str(), "r");
  ASSERT_NE(pipe, nullptr);

  std::vector<Exit> exits;
  std::vector<int> deaths;
  std::string line, last, lastGame, previousScreen;
  int firstWorld = -1;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c != '\n') {
      line += char(c);
      continue;
    }
    const std::string screen = screenOf(line);
    if (screen == "game") {
      if (firstWorld < 0) firstWorld = field(line, "l");
      if (field(line, "death") != 0 && (deaths.empty() || deaths.back() != field(line, "frame")))
        deaths.push_back(field(line, "frame"));
      lastGame = line;
    }
    if (screen == "nextworld" && previousScreen != "nextworld")
      exits.push_back({field(line, "frame"), field(line, "l") - 1, field(line, "chip")});
    if (!screen.empty()) previousScreen = screen;
    last = line;
    line.clear();
  }
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(last, R"({"end":"frames"})");

  EXPECT_EQ(firstWorld, 0);
  EXPECT_TRUE(deaths.empty()) << "the hero died at frame " << deaths.front();
  ASSERT_EQ(int(exits.size()), kWorldsBuilt);
  for (int w = 0; w < kWorldsBuilt; ++w) {
    SCOPED_TRACE("exit of world " + std::to_string(w) + " at frame " + std::to_string(exits[w].frame));
    EXPECT_EQ(exits[w].world, w);
    EXPECT_GT(exits[w].chips, 2);
  }

  // The last frame is play in the ending hall, the hero on its floor.
  EXPECT_EQ(previousScreen, "game") << "the script ends in play";
  EXPECT_EQ(field(lastGame, "l"), kWorldsBuilt);
  EXPECT_EQ(field(lastGame, "level_X"), 1);
  EXPECT_EQ(field(lastGame, "level_Y"), 1);
  EXPECT_EQ(field(lastGame, "ypos"), 252) << "feet on the floor of row 7";
  EXPECT_EQ(field(lastGame, "teleport"), 0);
  EXPECT_EQ(field(lastGame, "death"), 0);
}
