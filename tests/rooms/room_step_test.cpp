// The room step: missing-file notes, the room read on entry and its failure
// rules, and the layer order of the room drawing, read back from pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "room_fixture.h"
#include "roomfile/room_file.h"
#include "rooms/rooms.h"

namespace {

using roomtest::colour;
using roomtest::RoomRig;

// Cell 20: column 7, row 2, at (288, 96).
constexpr int kCell = 20;
constexpr int kX = 288, kY = 96;

std::vector<uint16_t> screen(plat::Platform& p) { return {p.backBuffer(), p.backBuffer() + 640 * 480}; }

TEST(RoomNotes, ShowWhileTheRoomFileOrFirstStateFileIsMissing) {
  struct Case {
    bool roomFile, state1, state2;
    bool faila, zatichek;
  } cases[] = {
      {true, true, true, false, false},  {false, true, true, true, false},  {true, false, true, false, true},
      {false, false, false, true, true}, {true, true, false, false, false},  // the second set has no note
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.roomFile << c.state1 << c.state2);
    RoomRig r;
    roomtest::loadColourSheets(r);
    if (c.roomFile) {
      ASSERT_TRUE(roomfile::writeRoomFile(r.p(), "level0\\x1y1.txt", Room{}));
    }
    if (c.state1) roomtest::writeLines(r, "level_zatichki/x1y1.txt", {"0"});
    if (c.state2) roomtest::writeLines(r, "level_zatichki2/x1y1.txt", {"0"});

    r.p().Cls();
    if (c.faila) r.p().DrawText("net faila", 336, 450);
    if (c.zatichek) r.p().DrawText("net zatichek", 336, 465);
    const std::vector<uint16_t> expected = screen(r.p());

    // The notes do not depend on a read: both with and without one.
    for (int load : {0, 1}) {
      r.s->shell.load = load;
      r.p().Cls();
      rooms::roomStep(*r.s, r.p());
      EXPECT_TRUE(screen(r.p()) == expected) << "load " << load;
    }
  }
}

// A room read stops at the first missing file; that file's values and every
// later file's keep the previous room's. A path that is there but cannot be
// read (a folder, a file that cannot be opened) counts as missing.
TEST(RoomRead, StopsAtTheFirstMissingFile) {
  struct Case {
    const char* files;  // room, set 1, set 2, set 3: P present, M missing, D a folder, U cannot be opened
    const char* fresh;  // stored values, set 1, set 2, set 3: N from the files, O kept
  } cases[] = {
      {"PPPP", "NNNN"}, {"MPPP", "OOOO"}, {"PMPP", "NOOO"}, {"PPMP", "NNOO"}, {"PPPM", "NNNO"},
      {"DPPP", "OOOO"}, {"PDPP", "NOOO"}, {"PPPD", "NNNO"}, {"UPPP", "OOOO"}, {"PPUP", "NNOO"},
  };
  const char* paths[4] = {"level0/x1y1.txt", "level_zatichki/x1y1.txt", "level_zatichki2/x1y1.txt",
                          "level_zatichki3/x1y1.txt"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files);
    RoomRig r;
    roomtest::loadColourSheets(r);
    for (int i = 0; i < 4; ++i) {
      if (c.files[i] == 'D') r.mkdir(paths[i]);
      if (c.files[i] == 'U') roomtest::makeUnopenable(r, paths[i]);
      if (c.files[i] != 'P') continue;
      if (i == 0) {
        Room fresh;
        roomtest::fillStored(fresh, 5);
        ASSERT_TRUE(roomfile::writeRoomFile(r.p(), "level0\\x1y1.txt", fresh));
      } else {
        roomtest::writeLines(r, paths[i], std::vector<std::string>(104, std::to_string(2 + i)));
      }
    }
    Room& room = r.s->room;
    roomtest::fillStored(room, 77);  // the previous room (flag 2 hides nothing)
    room.zatichka.fill(2);
    room.zatichka2_.fill(2);
    room.zatichka3_.fill(2);
    r.s->shell.load = 1;

    rooms::roomStep(*r.s, r.p());

    EXPECT_EQ(r.s->shell.load, 0);
    const int32_t stored = c.fresh[0] == 'N' ? 5 : 77;
    EXPECT_EQ(room.tabf[1], stored);
    EXPECT_EQ(room.tabf4_time2[104], stored);
    EXPECT_EQ(room.zatichka[104], c.fresh[1] == 'N' ? 3 : 2);
    EXPECT_EQ(room.zatichka2_[104], c.fresh[2] == 'N' ? 4 : 2);
    EXPECT_EQ(room.zatichka3_[104], c.fresh[3] == 'N' ? 5 : 2);
  }
}

TEST(RoomRead, HappensOnlyWhenAskedAndOnlyOnce) {
  RoomRig r;
  roomtest::loadColourSheets(r);
  Room fresh;
  roomtest::fillStored(fresh, 5);
  ASSERT_TRUE(roomfile::writeRoomFile(r.p(), "level0\\x1y1.txt", fresh));

  r.s->room.tabf.fill(77);
  rooms::roomStep(*r.s, r.p());  // load 0: no read
  EXPECT_EQ(r.s->room.tabf[1], 77);

  r.s->shell.load = 1;
  rooms::roomStep(*r.s, r.p());
  EXPECT_EQ(r.s->room.tabf[1], 5);
  EXPECT_EQ(r.s->shell.load, 0);
  r.s->room.tabf[1] = 9;  // a change made in play lasts until the next read
  rooms::roomStep(*r.s, r.p());
  EXPECT_EQ(r.s->room.tabf[1], 9);
}

// The frame that reads a room already hides its used-up objects, taken
// chips and gone occupants.
TEST(RoomRead, EntryFrameShowsTheStateFilesFlags) {
  RoomRig r;
  roomtest::loadColourSheets(r);
  Room fresh;
  fresh.tabf.fill(5);
  fresh.tabf3.fill(9);
  fresh.tabf4[kCell] = 27;
  fresh.tabf4[kCell + 1] = 27;
  ASSERT_TRUE(roomfile::writeRoomFile(r.p(), "level0\\x1y1.txt", fresh));
  std::vector<std::string> used(104, "0"), chips(104, "0"), gone(104, "0");
  used[kCell - 1] = "1";
  chips[kCell] = "1";
  gone[kCell - 1] = "1";
  roomtest::writeLines(r, "level_zatichki/x1y1.txt", used);
  roomtest::writeLines(r, "level_zatichki2/x1y1.txt", chips);
  roomtest::writeLines(r, "level_zatichki3/x1y1.txt", gone);
  r.s->shell.load = 1;

  rooms::roomStep(*r.s, r.p());

  EXPECT_EQ(r.p().pixel(kX + 10, kY + 10), colour(r, roomtest::kTiles, 5));  // used up, occupant gone
  EXPECT_EQ(r.p().pixel(kX + 48 + 10, kY + 10), colour(r, roomtest::kOccupants, 27));  // chip taken
  EXPECT_EQ(r.p().pixel(kX + 96 + 10, kY + 10), colour(r, roomtest::kObjects, 9));
  EXPECT_EQ(r.s->room.tabf4[kCell], 0);
  EXPECT_EQ(r.s->room.tabf4[kCell + 1], 27);
}

}  // namespace
