// The room drawing: every layer at every cell's grid position, the order of
// the layers in one cell, and the order of occupants and their bullets.
#include <gtest/gtest.h>

#include "room_fixture.h"
#include "rooms/rooms.h"

namespace {

using roomtest::colour;
using roomtest::RoomRig;
using roomtest::Sheet;

// Cell 20: column 7, row 2, at (288, 96).
constexpr int kCell = 20;
constexpr int kX = 288, kY = 96;

struct DrawRig : RoomRig {
  DrawRig() { roomtest::loadColourSheets(*this); }
  void frame() {
    p().Cls();
    rooms::roomStep(*s, p());
  }
};

TEST(RoomDraw, EveryLayerOfEveryCellLandsOnItsGridSquare) {
  struct Layer {
    const char* name;
    CellTable Room::*table;
    Sheet sheet;
  } layers[] = {
      {"tiles", &Room::tabf, roomtest::kTiles},
      {"objects", &Room::tabf3, roomtest::kObjects},
      {"occupants", &Room::tabf4, roomtest::kOccupants},
      {"foreground", &Room::tabf5, roomtest::kForeground},
  };
  for (const Layer& layer : layers) {
    SCOPED_TRACE(layer.name);
    DrawRig r;
    CellTable& t = r.s->room.*layer.table;
    for (int c = 1; c <= kCells; ++c) t[c] = (c - 1) % 63 + 1;
    r.frame();
    if (layer.sheet == roomtest::kForeground) rooms::drawForeground(*r.s, r.p());
    for (int c = 1; c <= kCells; ++c) {
      const int x = (c - 1) % 13 * 48, y = 48 + (c - 1) / 13 * 48;
      const uint16_t want = colour(r, layer.sheet, t[c]);
      ASSERT_EQ(r.p().pixel(x, y), want) << "cell " << c;
      ASSERT_EQ(r.p().pixel(x + 47, y + 47), want) << "cell " << c;
    }
    // Nothing outside the grid: x 0..623, y 48..431.
    EXPECT_EQ(r.p().pixel(624, 200), 0);
    EXPECT_EQ(r.p().pixel(300, 47), 0);
    EXPECT_EQ(r.p().pixel(300, 432), 0);
  }
}

// One cell with its layers switched on one by one: which picture is on top.
TEST(RoomDraw, LayersOfOneCellStackInTheirOrder) {
  enum Mark { NoMark, MarkHere, MarkOtherColumn, MarkOtherRow };
  constexpr int32_t Parked = kShellParked;
  struct Case {
    const char* name;
    int32_t tile, object, occupant;
    int32_t used, chip, gone;
    int32_t shell;  // shell offset
    Mark mark;
    Sheet top;  // 0: nothing drawn
    int32_t topFrame;
    int32_t occupantAfter;
  } cases[] = {
      {"tile", 5, 0, 0, 0, 0, 0, Parked, NoMark, roomtest::kTiles, 5, 0},
      {"object over tile", 5, 9, 0, 0, 0, 0, Parked, NoMark, roomtest::kObjects, 9, 0},
      {"used-up object shows its tile", 5, 9, 0, 1, 0, 0, Parked, NoMark, roomtest::kTiles, 5, 0},
      {"taken chip shows its tile", 5, 7, 0, 0, 1, 0, Parked, NoMark, roomtest::kTiles, 5, 0},
      {"only flag 1 hides an object", 5, 9, 0, 2, 2, 0, Parked, NoMark, roomtest::kObjects, 9, 0},
      {"shell over object", 5, 9, 0, 0, 0, 0, 0, NoMark, roomtest::kShell, 0, 0},
      {"shell over used-up tile", 5, 9, 0, 1, 0, 0, 0, NoMark, roomtest::kShell, 0, 0},
      {"mark over shell", 5, 9, 0, 0, 0, 0, 0, MarkHere, roomtest::kMark, 0, 0},
      {"mark only in its room (column)", 5, 9, 0, 0, 0, 0, Parked, MarkOtherColumn, roomtest::kObjects, 9, 0},
      {"mark only in its room (row)", 5, 9, 0, 0, 0, 0, Parked, MarkOtherRow, roomtest::kObjects, 9, 0},
      {"occupant over mark", 5, 9, 27, 0, 0, 0, 0, MarkHere, roomtest::kOccupants, 27, 27},
      {"gone occupant cleared, not drawn", 5, 9, 27, 0, 0, 1, Parked, NoMark, roomtest::kObjects, 9, 0},
      {"only flag 1 clears an occupant", 5, 9, 27, 0, 0, 2, Parked, NoMark, roomtest::kOccupants, 27, 27},
      {"tile frame 64 draws nothing", 64, 0, 0, 0, 0, 0, Parked, NoMark, Sheet(0), 0, 0},
      {"tile frame -1 draws nothing", -1, 0, 0, 0, 0, 0, Parked, NoMark, Sheet(0), 0, 0},
      {"object frame 64 draws nothing", 5, 64, 0, 0, 0, 0, Parked, NoMark, roomtest::kTiles, 5, 0},
      {"occupant frame 100 draws nothing", 5, 9, 100, 0, 0, 0, Parked, NoMark, roomtest::kObjects, 9, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawRig r;
    Room& room = r.s->room;
    room.tabf[kCell] = c.tile;
    room.tabf3[kCell] = c.object;
    room.tabf4[kCell] = c.occupant;
    room.zatichka[kCell] = c.used;
    room.zatichka2_[kCell] = c.chip;
    room.zatichka3_[kCell] = c.gone;
    room.ppy[kCell] = c.shell;
    Shell& sh = r.s->shell;
    sh.l = 3;  // the mark does not look at the world
    sh.xkr = kX;
    sh.ykr = kY;
    if (c.mark != NoMark) {
      sh.old_level_X = sh.level_X + (c.mark == MarkOtherColumn);
      sh.old_level_Y = sh.level_Y + (c.mark == MarkOtherRow);
    }
    r.frame();
    const uint16_t want = c.top == 0 ? 0 : colour(r, c.top, c.topFrame);
    EXPECT_EQ(r.p().pixel(kX + 4, kY + 4), want);
    EXPECT_EQ(room.tabf4[kCell], c.occupantAfter);
  }
}

TEST(RoomDraw, ShellHangsBelowItsCellByItsOffset) {
  DrawRig r;
  r.s->room.ppy[kCell] = 30;
  r.s->room.ppy[kCell + 1] = kShellParked;
  r.frame();
  EXPECT_EQ(r.p().pixel(kX, kY + 30), colour(r, roomtest::kShell));
  EXPECT_EQ(r.p().pixel(kX + 15, kY + 45), colour(r, roomtest::kShell));
  EXPECT_EQ(r.p().pixel(kX, kY + 29), 0);
  // (the missing-file notes lie below y 450)
  for (int y = 0; y < 450; ++y) ASSERT_EQ(r.p().pixel(kX + 48, y), 0) << "parked shell drawn at y " << y;
}

// Row 1: occupants of cells 1, 2, 3 with bullet 2 lying across all three.
// A bullet covers its own occupant and lower-numbered ones and lies under
// the higher-numbered ones; the occupant offset moves an occupant right.
TEST(RoomDraw, BulletFollowsItsOwnOccupant) {
  DrawRig r;
  Room& room = r.s->room;
  room.tabf4[1] = 5;  // x 0..47
  room.tabf4[2] = 6;  // x 48..95
  room.tabf4[3] = 7;
  room.nx[3] = -24;  // x 72..119
  room.npx[2] = 40;  // bullet of cell 2: x 40..87
  room.npy[2] = 48;
  room.npf[2] = 2;
  r.frame();
  const int y = 70;
  EXPECT_EQ(r.p().pixel(20, y), colour(r, roomtest::kOccupants, 5));
  EXPECT_EQ(r.p().pixel(44, y), colour(r, roomtest::kBullets, 2));    // over occupant 1
  EXPECT_EQ(r.p().pixel(60, y), colour(r, roomtest::kBullets, 2));    // over its own occupant
  EXPECT_EQ(r.p().pixel(80, y), colour(r, roomtest::kOccupants, 7));  // under occupant 3
  EXPECT_EQ(r.p().pixel(110, y), colour(r, roomtest::kOccupants, 7));
  EXPECT_EQ(r.p().pixel(125, y), 0);
}

TEST(RoomDraw, ForegroundCoversWhatWasDrawnBeforeIt) {
  DrawRig r;
  r.s->room.tabf4[kCell] = 27;
  r.s->room.tabf5[kCell] = 2;  // a walker marker is drawn like any frame
  r.frame();
  r.p().DrawImage(r.s->assets.nogi_pulya, kX, kY, 3);  // what the hero step draws
  rooms::drawForeground(*r.s, r.p());
  EXPECT_EQ(r.p().pixel(kX + 4, kY + 4), colour(r, roomtest::kForeground, 2));
}

}  // namespace
