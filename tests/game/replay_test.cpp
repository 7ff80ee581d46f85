// The replay tool as a black box: scripts in, JSON lines out.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

struct ReplayRun {
  std::vector<std::string> lines;
  int status = -1;
};

ReplayRun replay(const std::string& gameDir, const std::string& script, const std::string& args) {
  testsupport::writeWholeFile(gameDir + "/script.txt", script);
  const std::string cmd = std::string(SKV_REPLAY) + " --game-dir " + gameDir + " --script " + gameDir +
                          "/script.txt " + args + " 2>/dev/null";
  ReplayRun run;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c == '\n') {
      run.lines.push_back(line);
      line.clear();
    } else {
      line += char(c);
    }
  }
  run.status = pclose(pipe);
  return run;
}

bool has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

}  // namespace

// Frame numbers given to --frames, --dump and --shot are taken as the
// script's own: whole numbers from 1 to the last script frame, digits only.
// Anything else is a usage error (status 2) naming the text, before the game
// starts; a number past the 64-bit range once ran without end.
TEST(Replay, FrameNumbersOutOfRangeOrMalformedAreUsageErrors) {
  testsupport::TempDir dir;
  testsupport::makeGameDir(dir.path());
  const char* const cases[] = {
      "--frames 18446744073709551617",
      "--frames 9223372036854775808",
      "--frames 1000000000000",
      "--frames 0",
      "--frames -5",
      "--frames +12",
      "--frames ' 12'",
      "--frames 12x",
      "--frames ''",
      "--dump 99999999999999999999",
      "--dump 5,,7",
      "--dump 5,",
      "--dump ''",
      "--shot 18446744073709551617:a.png",
      "--shot :a.png",
      "--shot 1e3:a.png",
  };
  for (const char* args : cases) {
    SCOPED_TRACE(args);
    // The timeout only ends a run that was wrongly started.
    const std::string cmd = "timeout 20 " + std::string(SKV_REPLAY) + " --game-dir " + dir.path() + " " +
                            args + " 2>&1 >/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string err;
    for (int c; (c = std::fgetc(pipe)) != EOF;) err += char(c);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
    EXPECT_TRUE(has(err, "replay: not a frame number (a whole number from 1 to 999999999999)")) << err;
  }
}

TEST(Replay, HowARunEnds) {
  struct Case {
    const char* name;
    const char* script;
    const char* args;
    const char* lastLine;
  };
  const Case cases[] = {
      {"frames", "# nothing pressed\n", "--frames 20", R"({"end":"frames"})"},
      {"program", "101 down Space\n103 up Space\n230 tap F12\n", "--frames 400",
       R"({"end":"program","status":0})"},
      {"quit question waits", "101 tap Esc\n", "--frames 400", R"({"end":"input"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir dir;
    testsupport::makeGameDir(dir.path());
    const ReplayRun run = replay(dir.path(), c.script, c.args);
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), c.lastLine);
  }
}

TEST(Replay, DumpsNamedMembersAndSoundsAndIsRepeatable) {
  testsupport::TempDir a, b;
  testsupport::makeGameDir(a.path());
  testsupport::makeGameDir(b.path());
  const char* script = "101 down Space\n103 up Space\n";
  const ReplayRun first = replay(a.path(), script, "--frames 260 --dump 1,101,190 --cells");
  const ReplayRun second = replay(b.path(), script, "--frames 260 --dump 1,101,190 --cells");
  ASSERT_EQ(first.lines.size(), 4u);
  EXPECT_EQ(first.lines, second.lines) << "the same script gives the same run";
  EXPECT_TRUE(has(first.lines[0], R"("frame":1,"screen":"loading")"));
  EXPECT_TRUE(has(first.lines[0], R"("load3_time":20)"));
  EXPECT_TRUE(has(first.lines[1], R"("screen":"loading")"))
      << "Space starts a new game in the title's first frame";
  EXPECT_TRUE(has(first.lines[1], R"("sounds":["sounds\\intro.ogg"])")) << "the title music of play start";
  EXPECT_TRUE(has(first.lines[2], R"("screen":"game")"));
  // Frame 190: play has begun and the arriving hero has not yet touched a
  // checkpoint of the start room, so the new game's checkpoint still stands.
  EXPECT_TRUE(has(first.lines[2], R"("old_level_X":1,"old_level_Y":1,"oldX":144,"oldY":253)"));
  EXPECT_TRUE(has(first.lines[2], R"("cells":{"pfire":[100,110,)"));
}

// A frame finished after a wait dumps as the screen the wait began in, and
// the script's frames count shown pictures only.
TEST(Replay, FramesEndingAWaitDumpAsTheirScreen) {
  testsupport::TempDir dir;
  testsupport::makeGameDir(dir.path());
  const char* script = "101 tap Esc\n140 tap N\n";
  const ReplayRun run = replay(dir.path(), script, "--frames 103 --dump 101,102,103");
  ASSERT_EQ(run.lines.size(), 4u);
  EXPECT_TRUE(has(run.lines[0], R"("frame":101,"screen":"title")"));
  EXPECT_TRUE(has(run.lines[0], R"("quit2":1,"quit_time2":1)"));
  EXPECT_TRUE(has(run.lines[1], R"("frame":102,"screen":"title")")) << "N ends the wait at once";
  EXPECT_TRUE(has(run.lines[1], R"("quit2":0,"quit_time2":0)"));
  EXPECT_TRUE(has(run.lines[2], R"("frame":103,"screen":"title")"));
  EXPECT_EQ(run.lines[3], R"({"end":"frames"})");
}
