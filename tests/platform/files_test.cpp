// Tests of the text file operations: line reading and writing, the write
// through a temporary file, file types and the fatal error on a bad handle.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testsupport::HeadlessRig;
using testsupport::readWholeFile;
using testsupport::writeWholeFile;

// The names in a folder, to see that no temporary file is left behind.
std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Sorted so the comparisons below do not depend on the order the directory iterator gives.
  std::sort(names.begin(), names.end());
  return names;
}

// A line ends at LF or at a NUL byte, every CR is dropped wherever it stands, a final LF adds no
// empty line, and bytes that are not valid UTF-8 pass through unchanged.
TEST(Files, ReadLineSplitsAtLfAndNulAndDropsCr) {
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;  // then "" for ever
  };
  const Case cases[] = {
      {"12\r\n7", {"12", "7"}},
      {"a\nb\n", {"a", "b"}},
      {std::string("a\0b", 3), {"a", "b"}},
      {"x\ry\r\r\nz\r", {"xy", "z"}},
      {"\n\nq", {"", "", "q"}},
      {"", {}},
      {"\xe9t\xc3\xa9", {"\xe9t\xc3\xa9"}},
  };
  HeadlessRig rig;
  for (const Case& c : cases) {
    writeWholeFile(rig.dir.file("in.txt"), c.bytes);
    const int32_t h = rig.p->ReadFile("in.txt");
    ASSERT_NE(h, 0);
    for (const std::string& line : c.lines)
      EXPECT_EQ(rig.p->ReadLine(h), line) << testing::PrintToString(c.bytes);
    // Past the end ReadLine keeps giving an empty string rather than failing, which is also why an
    // empty file has no lines to check.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rig.p->ReadLine(h), "") << testing::PrintToString(c.bytes);
    rig.p->CloseFile(h);
  }
}

TEST(Files, WriteLineEndsEveryLineWithCrLf) {
  HeadlessRig rig;
  const int32_t h = rig.p->WriteFile("out.txt");
  ASSERT_NE(h, 0);
  rig.p->WriteLine(h, "0");
  rig.p->CloseFile(h);
  EXPECT_EQ(readWholeFile(rig.dir.file("out.txt")), std::string("0\r\n"));

  // Opening for writing again starts from nothing, so the second file holds only the three new
  // lines, the empty one written as a bare CR LF.
  const int32_t h2 = rig.p->WriteFile("out.txt");  // empties the old file
  for (const char* line : {"-12", "", "\xe9"}) rig.p->WriteLine(h2, line);
  rig.p->CloseFile(h2);
  EXPECT_EQ(readWholeFile(rig.dir.file("out.txt")), std::string("-12\r\n\r\n\xe9\r\n"));
}

TEST(Files, WriteReplacesTheTargetOnlyWhenClosed) {
  HeadlessRig rig;
  writeWholeFile(rig.dir.file("sk.txt"), "old\r\n");
  const int32_t h = rig.p->WriteFile("sk.txt");
  ASSERT_NE(h, 0);
  rig.p->WriteLine(h, "new");
  // WriteLine does not touch the target while the handle is open, so the file still holds the old
  // bytes.
  EXPECT_EQ(readWholeFile(rig.dir.file("sk.txt")), "old\r\n");  // a crash here keeps the old file
  EXPECT_TRUE(rig.p->CloseFile(h));
  EXPECT_EQ(readWholeFile(rig.dir.file("sk.txt")), "new\r\n");
  // The written bytes reach sk.txt only at CloseFile; finding sk.txt alone shows nothing else is
  // left in the folder.
  EXPECT_EQ(namesIn(rig.dir.path()), std::vector<std::string>{"sk.txt"});
}

TEST(Files, FailedWriteKeepsTheOldFile) {
  HeadlessRig rig;
  writeWholeFile(rig.dir.file("sk.txt"), "old\r\n");
  const int32_t h = rig.p->WriteFile("sk.txt");
  ASSERT_NE(h, 0);
  // About 7600 bytes of lines are written while the limit is still normal; the failure is expected
  // only at CloseFile, once the limit is lowered.
  for (int i = 0; i < 200; ++i) rig.p->WriteLine(h, "a line long enough to pass the limit");

  // A full disk, as the file size limit makes it: the writes fail with EFBIG.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 64;
  // With SIGXFSZ ignored, passing the limit makes the write fail with EFBIG instead of killing the
  // test process.
  auto oldSignal = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  testing::internal::CaptureStderr();
  const bool closed = rig.p->CloseFile(h);
  const std::string err = testing::internal::GetCapturedStderr();
  // The limit and the signal are restored before any check, so a failing check can still write its
  // output and later tests run with the normal limit.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldSignal);

  // CloseFile reports the failure, and the old target stays with no temporary file beside it.
  EXPECT_FALSE(closed);
  EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
  EXPECT_EQ(readWholeFile(rig.dir.file("sk.txt")), "old\r\n");
  EXPECT_EQ(namesIn(rig.dir.path()), std::vector<std::string>{"sk.txt"});
}

TEST(Files, AFolderPutWhereTheWrittenFileGoesFailsTheClose) {
  HeadlessRig rig;
  const int32_t h = rig.p->WriteFile("sk.txt");
  ASSERT_NE(h, 0);
  rig.p->WriteLine(h, "new");
  fs::create_directory(rig.dir.file("sk.txt"));
  fs::create_directory(rig.dir.file("sk.txt/inside"));  // a folder that is not empty cannot be replaced
  testing::internal::CaptureStderr();
  // The written bytes cannot replace a folder that is not empty, so CloseFile fails, warns that
  // the old file is kept, and leaves the folder and its contents as they were.
  EXPECT_FALSE(rig.p->CloseFile(h));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("the old file is kept"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(rig.dir.file("sk.txt/inside")));
  EXPECT_EQ(namesIn(rig.dir.path()), std::vector<std::string>{"sk.txt"});
}

TEST(Files, FilesThatCannotBeOpenedGiveHandleZero) {
  HeadlessRig rig;
  fs::create_directory(rig.dir.file("save"));
  // A path into a missing folder fails at once with handle 0, and backslashes work as separators
  // here as in the game's own paths.
  EXPECT_EQ(rig.p->WriteFile("missing\\sk.txt"), 0);
  EXPECT_EQ(rig.p->WriteFile("save"), 0);  // a folder is not replaced by a file
  EXPECT_EQ(rig.p->ReadFile("save"), 0);
  EXPECT_EQ(rig.p->ReadFile("save\\sk.txt"), 0);
  // The failed opens create nothing, either beside the folder or inside it.
  EXPECT_EQ(namesIn(rig.dir.path()), std::vector<std::string>{"save"});
  EXPECT_TRUE(namesIn(rig.dir.file("save")).empty());
}

TEST(Files, FileTypeAndBothSeparators) {
  HeadlessRig rig;
  fs::create_directories(rig.dir.file("level0/deep"));
  writeWholeFile(rig.dir.file("level0/x1y1.txt"), "5\r\n");
  struct Case {
    const char* path;
    int type;
  };
  const Case cases[] = {
      {"nothing.txt", 0},  {"level0\\x1y1.txt", 1}, {"level0/x1y1.txt", 1},  {"level0", 2},
      {"level0\\deep", 2}, {"level0\\deep\\", 2},   {"level0\\x9y9.txt", 0}, {"", 0},
  };
  // FileType gives 0 for nothing or for the empty path, 1 for a file and 2 for a folder, whether
  // the path uses backslashes or slashes and with or without a trailing separator.
  for (const Case& c : cases) EXPECT_EQ(rig.p->FileType(c.path), c.type) << c.path;

  const int32_t w = rig.p->WriteFile("level0\\deep\\a.txt");
  ASSERT_NE(w, 0);
  rig.p->WriteLine(w, "3");
  rig.p->CloseFile(w);
  const int32_t r = rig.p->ReadFile("level0/deep/a.txt");
  ASSERT_NE(r, 0);
  EXPECT_EQ(rig.p->ReadLine(r), "3");
  rig.p->CloseFile(r);
  // resolve joins the path to the rig's folder and turns every backslash into a slash.
  EXPECT_EQ(rig.p->resolve("a\\b/c.txt"), rig.dir.path() + "/a/b/c.txt");
}

TEST(Files, HandlesAreNeverReused) {
  HeadlessRig rig;
  writeWholeFile(rig.dir.file("a.txt"), "1\r\n");
  const int32_t first = rig.p->ReadFile("a.txt");
  rig.p->CloseFile(first);
  const int32_t second = rig.p->ReadFile("a.txt");
  EXPECT_NE(second, 0);
  // A closed handle is not given out again, so a stale handle cannot reach a newer file.
  EXPECT_NE(second, first);
  rig.p->CloseFile(second);
}

TEST(Files, BadHandleEndsTheRunWithTheNullObjectMessage) {
  struct Case {
    const char* operation;
    std::function<void(plat::Platform&, int32_t closed)> call;
  };
  const Case cases[] = {
      {"ReadLine", [](plat::Platform& p, int32_t) { p.ReadLine(0); }},
      {"WriteLine", [](plat::Platform& p, int32_t) { p.WriteLine(0, "1"); }},
      {"CloseFile", [](plat::Platform& p, int32_t) { p.CloseFile(0); }},
      {"ReadLine", [](plat::Platform& p, int32_t) { p.ReadLine(77); }},
      {"ReadLine", [](plat::Platform& p, int32_t closed) { p.ReadLine(closed); }},
      {"CloseFile", [](plat::Platform& p, int32_t closed) { p.CloseFile(closed); }},
  };
  for (const Case& c : cases) {
    // A new rig for every case, since each case ends with a ProgramExit; the closed handle comes
    // from a file really opened and closed.
    HeadlessRig rig;
    writeWholeFile(rig.dir.file("a.txt"), "1\r\n");
    const int32_t closed = rig.p->ReadFile("a.txt");
    rig.p->CloseFile(closed);
    try {
      c.call(*rig.p, closed);
      // Reaching this line means the bad handle was accepted.
      ADD_FAILURE() << c.operation << " went on";
    } catch (const plat::ProgramExit& e) {
      EXPECT_EQ(e.status, 1);
      EXPECT_NE(e.message.find("Attempt to access field or method of Null object"), std::string::npos);
      // The message carries the name of the operation, so ReadLine on handle 0, on the
      // never-issued 77 and on a closed handle all name ReadLine.
      EXPECT_NE(e.message.find(c.operation), std::string::npos) << e.message;
    }
  }
}

}  // namespace

// ---- whole files written in the background ----

// Many files queued at once, so that the ones looked at are likely still
// waiting when the test asks for them; every answer must be the same as if
// the writes were done already.
namespace {

std::vector<std::string> manyFiles(const std::string& dir, int n) {
  std::vector<std::string> paths;
  for (int i = 0; i < n; ++i)
    paths.push_back((dir.empty() ? "" : dir + "\\") + "f" + std::to_string(i) + ".txt");
  return paths;
}

ino_t inodeOf(const std::string& path) {
  struct stat st {};
  // A missing file gives 0.
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

TEST(LaterWrites, TheGameFindsEveryQueuedFileAsIfItWereWritten) {
  enum class Look { FileType, ReadFile, WriteFile };
  const struct {
    const char* name;
    Look look;
  } cases[] = {{"type of a new file", Look::FileType},
               {"read", Look::ReadFile},
               {"the game's own write", Look::WriteFile}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRig rig;
    fs::create_directories(rig.dir.file("d"));
    const std::vector<std::string> paths = manyFiles("d", 400);
    // All 400 files are queued before the look, and the last one is the most likely to be still
    // waiting.
    rig.p->WriteFilesLater(paths, "0\r\n0\r\n");
    const std::string last = paths.back();
    switch (c.look) {
      case Look::FileType:
        EXPECT_EQ(rig.p->FileType(last), 1);
        break;
      case Look::ReadFile: {
        const int32_t h = rig.p->ReadFile(last);
        ASSERT_NE(h, 0);
        EXPECT_EQ(rig.p->ReadLine(h), "0");
        EXPECT_EQ(rig.p->ReadLine(h), "0");
        EXPECT_EQ(rig.p->ReadLine(h), "");
        rig.p->CloseFile(h);
        break;
      }
      case Look::WriteFile: {
        const int32_t h = rig.p->WriteFile(last);
        ASSERT_NE(h, 0);
        rig.p->WriteLine(h, "7");
        rig.p->CloseFile(h);
        break;
      }
    }
    // finishLaterWrites waits for the queue to empty, after which laterWritesDone must report
    // true.
    rig.p->finishLaterWrites();
    EXPECT_TRUE(rig.p->laterWritesDone());
    // The game's own write comes after the queued one and must win; the other looks leave the
    // queued contents.
    EXPECT_EQ(readWholeFile(rig.dir.file("d/f399.txt")), c.look == Look::WriteFile ? "7\r\n" : "0\r\n0\r\n");
    EXPECT_EQ(readWholeFile(rig.dir.file("d/f0.txt")), "0\r\n0\r\n");
    // Exactly 400 names means no temporary file sits beside the queued ones.
    EXPECT_EQ(namesIn(rig.dir.file("d")).size(), 400u) << "no temporary left";
  }
}

TEST(LaterWrites, EveryWriteReachesTheDiskWhateverTheRunWroteBefore) {
  HeadlessRig rig;
  const std::string file = rig.dir.file("s.txt");
  rig.p->WriteFilesLater({"s.txt"}, "0\r\n");
  rig.p->finishLaterWrites();
  const ino_t first = inodeOf(file);
  rig.p->WriteFilesLater({"s.txt"}, "0\r\n");  // the disk holds these bytes: the file is left as it is
  rig.p->finishLaterWrites();
  // The same inode shows the file was not replaced when it already held the queued bytes.
  EXPECT_EQ(inodeOf(file), first);
  EXPECT_EQ(readWholeFile(file), "0\r\n");

  // Between two writes of the same bytes, the file changes: by the game, by
  // a write of other bytes, through a symlink, or by another program (the
  // same size or longer, or gone). The second write puts the bytes back.
  struct Step {
    const char* name;
    std::function<void()> change;
    std::string holds;
  };
  const Step steps[] = {
      {"the game's write",
       [&] {
         const int32_t h = rig.p->WriteFile("s.txt");
         rig.p->WriteLine(h, "1");
         rig.p->CloseFile(h);
       },
       "1\r\n"},
      {"a later write of other content", [&] { rig.p->WriteFilesLater({"s.txt"}, "1\r\n1\r\n"); },
       "1\r\n1\r\n"},
      {"a write through a symlink",
       [&] {
         // The link stays in the folder after this step, which is why the final listing holds
         // link.txt.
         fs::create_symlink("s.txt", rig.dir.file("link.txt"));
         const int32_t h = rig.p->WriteFile("link.txt");
         rig.p->WriteLine(h, "2");
         rig.p->CloseFile(h);
       },
       "2\r\n"},
      {"another program's write", [&] { writeWholeFile(file, "1\r\n"); }, "1\r\n"},
      {"another program's longer write", [&] { writeWholeFile(file, "0\r\n0\r\n"); }, "0\r\n0\r\n"},
      {"another program's removal", [&] { fs::remove(file); }, ""},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    rig.p->WriteFilesLater({"s.txt"}, "0\r\n");
    rig.p->finishLaterWrites();
    s.change();
    // This finishLaterWrites lets the queued write of other content land before its bytes are
    // checked.
    rig.p->finishLaterWrites();
    EXPECT_EQ(fs::exists(file) ? readWholeFile(file) : "", s.holds);
    rig.p->WriteFilesLater({"s.txt"}, "0\r\n");  // must be written again
    rig.p->finishLaterWrites();
    // The write must not be skipped as if the file still held the bytes of the earlier queued
    // write.
    EXPECT_EQ(readWholeFile(file), "0\r\n");
  }
  EXPECT_EQ(namesIn(rig.dir.path()), (std::vector<std::string>{"link.txt", "s.txt"})) << "no temporary left";
}

TEST(LaterWrites, WritesThroughASymlinkKeepTheirOrderWithTheGamesWrites) {
  HeadlessRig rig;
  writeWholeFile(rig.dir.file("target.txt"), "old\r\n");
  fs::create_symlink("target.txt", rig.dir.file("link.txt"));
  rig.p->WriteFilesLater(manyFiles("", 300), "x\r\n");  // a queue to wait in
  rig.p->WriteFilesLater({"link.txt"}, "0\r\n");
  const int32_t h = rig.p->WriteFile("target.txt");  // after the queued write, so it wins
  rig.p->WriteLine(h, "1");
  rig.p->CloseFile(h);
  rig.p->finishLaterWrites();
  EXPECT_EQ(readWholeFile(rig.dir.file("target.txt")), "1\r\n");
  // Writing through the link changes the target, and the link stays a symlink rather than being
  // replaced by a plain file.
  EXPECT_TRUE(fs::is_symlink(rig.dir.file("link.txt")));
}

TEST(LaterWrites, FilesThatCannotBeWrittenWarnAtEveryWriteAndAreKept) {
  HeadlessRig rig;
  writeWholeFile(rig.dir.file("ro.txt"), "9\r\n");
  // Read-only so that the queued write to it fails.
  ASSERT_EQ(chmod(rig.dir.file("ro.txt").c_str(), 0444), 0);
  testing::internal::CaptureStderr();
  for (int i = 0; i < 2; ++i) {
    // Two rounds of the same queued writes, so each failing file is expected to warn both times
    // rather than once.
    rig.p->WriteFilesLater({"ro.txt", "nofolder\\x.txt"}, "0\r\n");
    rig.p->finishLaterWrites();
  }
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string ro = "warning: cannot write " + rig.dir.file("ro.txt") + "\n";
  const std::string missing = "warning: cannot write " + rig.dir.file("nofolder/x.txt") + "\n";
  EXPECT_NE(err.find(ro), std::string::npos) << err;
  EXPECT_NE(err.find(ro, err.find(ro) + 1), std::string::npos) << "warned at both writes: " << err;
  // Finding the missing-folder warning again past its first place shows it was given in both
  // rounds.
  EXPECT_NE(err.find(missing, err.find(missing) + 1), std::string::npos) << err;
  EXPECT_EQ(readWholeFile(rig.dir.file("ro.txt")), "9\r\n");
  // A failed write does not create the missing folder.
  EXPECT_FALSE(fs::exists(rig.dir.file("nofolder")));
}
