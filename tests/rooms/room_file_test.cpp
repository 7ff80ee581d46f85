// The room file: its paths, the 832 values in file order, and bad files.
#include "roomfile/room_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "room_fixture.h"

namespace {

using roomtest::RoomRig;

// The file's blocks in order, as the format fixes them.
constexpr CellTable Room::*kFileOrder[8] = {&Room::tabf,    &Room::tabf3, &Room::tabf4, &Room::tabt_y1,
                                            &Room::tabt_y2, &Room::tabf5, &Room::nxs,   &Room::tabf4_time2};

// A value of its own for every line, half of them negative, and the extremes.
int32_t lineValue(int line) {
  if (line == 1) return INT32_MIN;
  if (line == 832) return INT32_MAX;
  return (line % 2 ? -1 : 1) * (line * 1009 + 3);
}

Room patternedRoom() {
  Room room;
  for (int n = 1; n <= 832; ++n) (room.*kFileOrder[(n - 1) / 104])[(n - 1) % 104 + 1] = lineValue(n);
  return room;
}

std::vector<std::string> splitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t at = 0;
  // Each piece of text before a CR LF becomes one line, with the CR LF dropped. A lone LF stays
  // inside the line's text.
  for (size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(bytes.substr(at, end - at));
  if (at != bytes.size()) lines.push_back(bytes.substr(at));  // a tail without CR LF
  return lines;
}

// The two rooms are compared byte for byte over the whole object, so a changed value in any table
// counts as a difference.
bool sameRoom(const Room& x, const Room& y) { return std::memcmp(&x, &y, sizeof(Room)) == 0; }

TEST(RoomFilePath, NamesWorldColumnAndRowWithSigns) {
  struct Case {
    int32_t l, x, y;
    const char* room;
    const char* state2;
  } cases[] = {
      {0, 1, 3, "level0\\x1y3.txt", "level_zatichki2\\x1y3.txt"},
      {0, -2, 3, "level0\\x-2y3.txt", "level_zatichki2\\x-2y3.txt"},
      {12, -1, -1, "level12\\x-1y-1.txt", "level_zatichki2\\x-1y-1.txt"},
      {1, 0, 25, "level1\\x0y25.txt", "level_zatichki2\\x0y25.txt"},
  };
  // Paths use backslashes, and negative coordinates keep their minus sign after x or y. The state
  // path never uses c.l: it is built only from its first argument and the coordinates.
  for (const Case& c : cases) {
    EXPECT_EQ(roomfile::roomFilePath(c.l, c.x, c.y), c.room);
    EXPECT_EQ(roomfile::stateFilePath(2, c.x, c.y), c.state2);
  }
  // State number 1 gives the folder name with no suffix; 2 and 3 append their number.
  EXPECT_EQ(roomfile::stateFilePath(1, 4, 5), "level_zatichki\\x4y5.txt");
  EXPECT_EQ(roomfile::stateFilePath(3, 4, 5), "level_zatichki3\\x4y5.txt");
}

TEST(RoomFile, WritesEveryValueInFileOrderAndReadsItBack) {
  RoomRig r;
  const Room written = patternedRoom();
  // The backslash path is written to level0/x-1y2.txt inside the rig's folder, which is where the
  // next lines read it back.
  ASSERT_TRUE(roomfile::writeRoomFile(r.p(), "level0\\x-1y2.txt", written));

  const std::vector<std::string> lines = splitCrLf(testsupport::readWholeFile(r.file("level0/x-1y2.txt")));
  // Eight blocks of 104 values give 832 lines, and each line must match lineValue in order.
  ASSERT_EQ(lines.size(), 832u);
  for (int n = 1; n <= 832; ++n) ASSERT_EQ(lines[n - 1], std::to_string(lineValue(n))) << "line " << n;
  // Anchors of the order: the top-left tile, the object of cell 1, the
  // occupant of cell 14, the delay of cell 104.
  EXPECT_EQ(lines[0], std::to_string(written.tabf[1]));
  EXPECT_EQ(lines[104], std::to_string(written.tabf3[1]));
  EXPECT_EQ(lines[221], std::to_string(written.tabf4[14]));
  EXPECT_EQ(lines[831], std::to_string(written.tabf4_time2[104]));

  // Reading fills the stored values only; flags and live values stay.
  Room read;
  // Flags and bullet positions are not in the file. They are preset the same way on both rooms, so
  // the byte comparison shows that reading leaves them alone.
  read.zatichka.fill(1);
  read.npx.fill(kBulletParkedX);
  Room expected = written;
  expected.zatichka.fill(1);
  expected.npx.fill(kBulletParkedX);
  // Index 0 has no line in the file, so it is set to 0 on both sides to keep it out of the
  // comparison.
  for (CellTable Room::*block : kFileOrder) (read.*block)[0] = (expected.*block)[0] = 0;
  ASSERT_TRUE(roomfile::readRoomFile(r.p(), "level0\\x-1y2.txt", read));
  EXPECT_TRUE(sameRoom(read, expected));
}

TEST(RoomFile, ReadsLineEndsShortLongAndOddFilesAlike) {
  std::vector<std::string> pattern;
  for (int n = 1; n <= 832; ++n) pattern.push_back(std::to_string(lineValue(n)));
  std::vector<std::string> longer = pattern;
  for (int i = 0; i < 20; ++i) longer.push_back("5");
  const std::vector<std::string> tilesOnly(pattern.begin(), pattern.begin() + 104);
  const std::vector<std::string> odd = {"$1F",  "%101", "  -7",      "+5",         "",
                                        "word", "-",    "12 apples", "-2147483648"};

  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* eol;
    // The number forms work out to: "$1F" read as 31, "%101" as 5, leading spaces skipped, "+5" as
    // 5, and empty, "word" and "-" as 0. "12 apples" keeps its leading 12, and the INT32_MIN text
    // reads back exactly.
    std::vector<int32_t> expect;  // lines 1.. ; all further lines expect 0
  };
  std::vector<int32_t> all;
  for (int n = 1; n <= 832; ++n) all.push_back(lineValue(n));
  const std::vector<int32_t> tiles(all.begin(), all.begin() + 104);
  const Case cases[] = {
      {"CR LF", pattern, "\r\n", all},
      {"LF only", pattern, "\n", all},
      {"more than 832 lines", longer, "\r\n", all},
      {"tiles only", tilesOnly, "\r\n", tiles},
      {"number forms", odd, "\r\n", {31, 5, -7, 5, 0, 0, 0, 12, INT32_MIN}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoomRig r;
    roomtest::writeLines(r, "level0/x1y1.txt", c.lines, c.eol);
    Room room;
    roomtest::fillStored(room, 99);  // the previous room: every value must be replaced
    ASSERT_TRUE(roomfile::readRoomFile(r.p(), "level0\\x1y1.txt", room));
    for (int n = 1; n <= 832; ++n) {
      // Lines the file lacks must come back as 0, not the 99 set by fillStored, so even a short
      // file replaces every stored value.
      const int32_t want = n <= int(c.expect.size()) ? c.expect[n - 1] : 0;
      ASSERT_EQ((room.*kFileOrder[(n - 1) / 104])[(n - 1) % 104 + 1], want) << "line " << n;
    }
  }
}

// A path that is there but is no readable file counts as missing: nothing
// is read, nothing changes, and the game goes on.
TEST(RoomFile, MissingOrUnreadablePathLeavesTheRoomAlone) {
  enum Kind { Missing, Folder, Unopenable, NoPermission };
  for (Kind kind : {Missing, Folder, Unopenable, NoPermission}) {
    SCOPED_TRACE(kind);
    // Root ignores mode 0, so this case is skipped there. The Unopenable case still covers a path
    // that root cannot read.
    if (kind == NoPermission && geteuid() == 0) continue;  // root reads anything
    RoomRig r;
    // A folder with the file's name stands in the file's place.
    if (kind == Folder) r.mkdir("level0/x1y1.txt");
    if (kind == Unopenable) roomtest::makeUnopenable(r, "level0/x1y1.txt");
    if (kind == NoPermission) {
      roomtest::writeLines(r, "level0/x1y1.txt", {"1", "2", "3"});
      ASSERT_EQ(chmod(r.file("level0/x1y1.txt").c_str(), 0), 0);
    }
    const Room before = patternedRoom();
    Room room = before;
    // A failed read returns false and leaves the room byte-identical to before.
    EXPECT_FALSE(roomfile::readRoomFile(r.p(), "level0\\x1y1.txt", room));
    EXPECT_TRUE(sameRoom(room, before));
  }
}

TEST(RoomFile, WriteReplacesAWholeFileAndFailsCleanlyWithoutItsFolder) {
  RoomRig r;
  // The old file has 900 lines, more than 832. Getting back exactly 832 lines shows the write
  // replaces the file rather than overwriting its start.
  std::vector<std::string> old(900, "7");
  roomtest::writeLines(r, "level0/x1y1.txt", old);
  ASSERT_TRUE(roomfile::writeRoomFile(r.p(), "level0\\x1y1.txt", Room{}));
  const std::vector<std::string> lines = splitCrLf(testsupport::readWholeFile(r.file("level0/x1y1.txt")));
  EXPECT_EQ(lines, std::vector<std::string>(832, "0"));

  // RoomRig never creates level5, so the write must fail and must not create the folder.
  EXPECT_FALSE(roomfile::writeRoomFile(r.p(), "level5\\x1y1.txt", Room{}));
  EXPECT_FALSE(std::filesystem::exists(r.file("level5")));
}

}  // namespace
