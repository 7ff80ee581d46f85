// Test helpers for the rooms tests: temporary room folders and colour sheets.
#include "room_fixture.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace roomtest {

namespace {

struct SheetDef {
  Sheet sheet;
  const char* name;
  // The size is in pixels. Frames are laid out eight to a row of the sheet.
  int size;    // frame width and height
  int frames;  // in rows of 8
};

constexpr SheetDef kSheetDefs[] = {
    {kTiles, "c_tab.png", 48, 64},       {kObjects, "c_tab3.png", 48, 64}, {kOccupants, "c_tab4.png", 48, 64},
    {kForeground, "c_tab5.png", 48, 64}, {kBullets, "c_pulya.png", 48, 8}, {kShell, "c_shell.png", 16, 1},
    {kMark, "c_mark.png", 16, 1},
};

// Maps each sheet to the Assets handle the drawing code reads. A value outside the enum falls
// through to tab.
int32_t& handleOf(Assets& as, Sheet sheet) {
  switch (sheet) {
    case kTiles:
      return as.tab;
    case kObjects:
      return as.tab3;
    case kOccupants:
      return as.tab4;
    case kForeground:
      return as.tab5;
    case kBullets:
      return as.nogi_pulya;
    case kShell:
      return as.pulya_pushka;
    case kMark:
      return as.krestik;
  }
  return as.tab;
}

// Frame 0 of a multi-frame sheet is see-through; every other frame is one
// solid colour made of the sheet number (red) and the frame number (green).
void writeSheet(const std::string& path, const SheetDef& sheetDef) {
  // For example, 64 frames of 48 give 8 columns by 8 rows, a 384 x 384 image. The 8 bullet frames
  // give 384 x 48, and one shell frame gives 16 x 16.
  const int cols = sheetDef.frames < 8 ? sheetDef.frames : 8;
  const int rows = (sheetDef.frames + 7) / 8;
  const int w = cols * sheetDef.size, h = rows * sheetDef.size;
  std::vector<uint8_t> rgba(size_t(w) * h * 4, 0);
  for (int f = 0; f < sheetDef.frames; ++f) {
    const bool clear = sheetDef.frames > 1 && f == 0;
    for (int y = 0; y < sheetDef.size; ++y) {
      for (int x = 0; x < sheetDef.size; ++x) {
        // Frame f sits at column f % 8 and row f / 8 of the sheet, with 4 bytes per pixel.
        uint8_t* px = &rgba[(size_t((f / 8) * sheetDef.size + y) * w + (f % 8) * sheetDef.size + x) * 4];
        // Red is 32 * sheet (32..224) and green is 4 * frame (0..252), so each sheet and frame
        // pair gets its own RGB colour.
        px[0] = uint8_t(32 * sheetDef.sheet);
        px[1] = uint8_t(4 * f);
        px[2] = 200;
        // Alpha 0 makes frame 0 of the multi-frame sheets see-through. The single-frame shell and
        // mark stay opaque.
        px[3] = clear ? 0 : 255;
      }
    }
  }
  std::string why;
  // A failed ASSERT here only returns from writeSheet; the caller goes on.
  ASSERT_TRUE(plat::writePng(path, w, h, rgba.data(), why)) << why;
}

}  // namespace

RoomRig::RoomRig() {
  for (const char* d : {"level0", "level12", "level_zatichki", "level_zatichki2", "level_zatichki3"})
    mkdir(d);
  // Room 1,1 is the room that newGame and the room tests expect.
  s->shell.level_X = 1;
  s->shell.level_Y = 1;
}

void RoomRig::mkdir(const std::string& rel) const { std::filesystem::create_directories(file(rel)); }

void loadColourSheets(RoomRig& r) {
  for (const SheetDef& sheetDef : kSheetDefs) {
    writeSheet(r.file(sheetDef.name), sheetDef);
    int32_t& handle = handleOf(r.s->assets, sheetDef.sheet);
    // Single-frame sheets load as plain images. The others load as square frames starting at frame
    // 0, with the sheet's frame count.
    handle = sheetDef.frames == 1
                 ? r.p().LoadImage(sheetDef.name)
                 : r.p().LoadAnimImage(sheetDef.name, sheetDef.size, sheetDef.size, 0, sheetDef.frames);
    ASSERT_NE(handle, 0) << sheetDef.name;
  }
  // Only cells 1..kCells are parked; index 0 is no cell.
  for (int c = 1; c <= kCells; ++c) {
    r.s->room.ppy[c] = kShellParked;
    r.s->room.npx[c] = kBulletParkedX;
  }
  r.s->shell.old_level_X = 99;
}

uint16_t colour(RoomRig& r, Sheet sheet, int frame) {
  const plat::Image* img = r.p().image(handleOf(r.s->assets, sheet));
  // Frames are solid, so the top-left pixel gives the frame's colour. at() throws for a frame the
  // sheet lacks, and an unloaded handle gives 0.
  return img ? img->rgb565.at(frame).at(0) : 0;
}

void fillStored(Room& room, int32_t value) {
  // These are the same eight tables as the room file's blocks.
  for (CellTable* t : {&room.tabf, &room.tabf3, &room.tabf4, &room.tabt_y1, &room.tabt_y2, &room.tabf5,
                       &room.nxs, &room.tabf4_time2}) {
    t->fill(value);
  }
}

void writeLines(const RoomRig& r, const std::string& rel, const std::vector<std::string>& lines,
                const std::string& eol) {
  std::string bytes;
  // Every line, including the last, is ended by eol.
  for (const std::string& line : lines) bytes += line + eol;
  testsupport::writeWholeFile(r.file(rel), bytes);
}

void makeUnopenable(const RoomRig& r, const std::string& rel) {
  const std::string path = r.file(rel);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // sun_path must hold the path plus its terminating NUL, which the memcpy copies.
  ASSERT_LT(path.size(), sizeof(addr.sun_path));
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  // bind creates a socket file at the path. It exists and is no folder, but opening it for reading
  // fails.
  EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)), 0) << path;
  close(fd);  // the socket file stays
}

}  // namespace roomtest
