// Contact sheets of the drawn pictures and of every room, for review.
#include "contact.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "png_out.h"
#include "roomfile/room_file.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// One room file: its path below the worlds folder ("level0/x1y1.txt") and
// its 832 values in file order.
struct RoomFile {
  std::string path;
  // Filled block after block in kRoomFileBlocks order, each block's cells in order, so roomView
  // finds block b, cell n at b * 104 + n.
  std::array<int32_t, roomfile::kRoomFileLines> values{};
};

// Whether `rel` reads "level<n>/x<n>y<n>.txt" (numbers may be negative).
bool isRoomName(const std::string& rel) {
  // `at` is the read position; `word` moves it only on a match, so a failed test ends the chain
  // with `at` unchanged.
  size_t at = 0;
  auto word = [&](const char* w) {
    const size_t n = std::char_traits<char>::length(w);
    if (rel.compare(at, n, w) != 0) return false;
    at += n;
    return true;
  };
  // An optional minus, then at least one digit; a lone "-" fails.
  auto number = [&] {
    if (at < rel.size() && rel[at] == '-') ++at;
    const size_t first = at;
    while (at < rel.size() && rel[at] >= '0' && rel[at] <= '9') ++at;
    return at > first;
  };
  // The final `at == rel.size()` rejects trailing text, so "level0/x1y1.txt" passes but
  // "level0/x1y1.txt.bak" and "level0/x-1y2.txt~" do not.
  return word("level") && number() && word("/x") && number() && word("y") && number() && word(".txt") &&
         at == rel.size();
}

// Every room file below `worldsDir`, sorted by path, read by the game's own
// room file reader (a missing line reads 0).
bool readRooms(const std::string& worldsDir, std::vector<RoomFile>& out, std::string& error) {
  // A headless platform exists only because the room file reader takes a Platform.
  plat::Platform p(std::make_unique<plat::HeadlessBackend>());
  std::error_code ec;
  // On an error the iterator sets `ec` and yields nothing; the check after the loop reports it.
  for (const auto& e : fs::recursive_directory_iterator(worldsDir, ec)) {
    // generic_string uses '/' on every system, the separator isRoomName expects.
    const std::string rel = fs::relative(e.path(), worldsDir).generic_string();
    if (!e.is_regular_file() || !isRoomName(rel)) continue;
    Room room{};
    // One unreadable room stops the whole read.
    if (!roomfile::readRoomFile(p, e.path().string(), room)) {
      error = e.path().string() + ": cannot read the room file";
      return false;
    }
    RoomFile f;
    f.path = rel;
    size_t k = 0;
    // Each table is read from index 1 to kCells; index 0 is not copied.
    for (CellTable Room::*block : roomfile::kRoomFileBlocks)
      for (int c = 1; c <= kCells; ++c) f.values[k++] = (room.*block)[c];
    out.push_back(std::move(f));
  }
  // A missing folder and a folder without room files give the same message.
  if (ec || out.empty()) {
    error = worldsDir + ": no room files found";
    return false;
  }
  // Directory order is unspecified; sorting keeps the room pictures in a repeatable order.
  std::sort(out.begin(), out.end(), [](const RoomFile& a, const RoomFile& b) { return a.path < b.path; });
  return true;
}

// The drawn picture of a manifest entry, or nullptr.
const Picture* drawn(const ArtSet& set, const assets::Picture& file) {
  const Picture& p = find(set, file);
  // A zero frame width marks an entry that was never drawn.
  return p.frameW ? &p : nullptr;
}

// Alternating 4-pixel squares measured from the area's corner: (5, 0) from the corner lands in
// square 1 and takes the lighter colour.
void checker(Canvas& c, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      c.set(i, j, ((i - x) / 4 + (j - y) / 4) % 2 ? hex(0x3c3c44) : hex(0x2c2c34));
}

// Nearest-neighbour scaling: each source pixel becomes an s-by-s block, and pixels that are not
// solid are skipped so the checker shows through.
void blitScaled(Canvas& c, const Canvas& src, int x, int y, int s) {
  for (int j = 0; j < src.h() * s; ++j)
    for (int i = 0; i < src.w() * s; ++i)
      if (src.solid(i / s, j / s)) c.set(x + i, y + j, src.get(i / s, j / s));
}

// The stem drops the folders and the last extension, so "sprites/tab1.png" gives "tab1".
std::string baseName(const std::string& path) {
  std::string name = fs::path(path).stem().string();
  return name;
}

// Frames first..first+count-1 of one picture in a grid, numbered; scale 0 picks one.
Canvas sheetView(const Picture& p, int first, int count, int scale) {
  // Frames up to 40x48 get 3, those up to 48 wide with at most 16 frames get 2, the rest 1; a
  // 48x48 sheet of 64 frames is shown at 1.
  if (scale == 0) scale = p.frameW <= 40 && p.frameH <= 48 ? 3 : (p.frameW <= 48 && p.frames <= 16 ? 2 : 1);
  const int cols = count >= 32 ? 8 : std::min(count, 8);
  // Rows round up: 20 frames in 8 columns take 3 rows.
  const int rows = (count + cols - 1) / cols;
  // Each cell adds 6 pixels of gap and 20 rows for the frame number above the image.
  const int cw = p.frameW * scale + 6, ch = p.frameH * scale + 20;
  Canvas c(cols * cw + 6, rows * ch + 26, hex(0x181820));
  drawText(c,
           p.path + "  " + std::to_string(p.frameW) + "x" + std::to_string(p.frameH) + " x" +
               std::to_string(p.frames),
           6, 4, pal::kWhite);
  for (int n = 0; n < count; ++n) {
    const int k = first + n;
    const int x = 6 + (n % cols) * cw, y = 24 + (n / cols) * ch;
    drawText(c, std::to_string(k), x, y, pal::kYellow[4]);
    checker(c, x, y + 16, p.frameW * scale, p.frameH * scale);
    blitScaled(c, frameOf(p, k), x, y + 16, scale);
  }
  return c;
}

Canvas heroView(const ArtSet& set) {
  // Cells are 48x88 frames at twice the size; the canvas holds three rows of twelve.
  const int s = 2, cw = 48 * s + 4, ch = 88 * s + 20;
  Canvas c(12 * cw + 6, 3 * ch + 8, hex(0x181820));
  for (int k = 1; k <= assets::kHeroPictures; ++k) {
    const Picture* p = drawn(set, assets::heroPicture(k));
    if (!p) continue;
    const int x = 6 + ((k - 1) % 12) * cw, y = 4 + ((k - 1) / 12) * ch;
    drawText(c, std::to_string(k), x, y, pal::kYellow[4]);
    checker(c, x, y + 16, 48 * s, 88 * s);
    blitScaled(c, p->image, x, y + 16, s);
    // Drawn 84 rows down the 88-row frame.
    c.hline(x, x + 48 * s - 1, y + 16 + 84 * s, pal::kRed[3]);  // where the floor is
  }
  return c;
}

Canvas singlesView(const ArtSet& set) {
  std::vector<const Picture*> small;
  // The "sprites/qd" pictures are left out, then qd_indicator alone is added back; if it was not
  // drawn, its null entry is skipped in the loop.
  for (const Picture& p : set)
    if (p.frames == 1 && p.image.w() < 400 && p.path.find("sprites/qd") == std::string::npos)
      small.push_back(&p);
  small.push_back(drawn(set, assets::pic::qd_indicator));
  const int s = 2;
  Canvas c(1100, 900, hex(0x181820));
  int x = 6, y = 6, rowH = 0;
  for (const Picture* p : small) {
    if (!p) continue;
    const int w = std::max(p->image.w() * s, textWidth(baseName(p->path))), h = p->image.h() * s + 18;
    // A picture that would pass the right margin starts a new row below the tallest one so far.
    if (x + w > c.w() - 6) x = 6, y += rowH + 8, rowH = 0;
    drawText(c, baseName(p->path), x, y, pal::kYellow[4]);
    checker(c, x, y + 16, p->image.w() * s, p->image.h() * s);
    blitScaled(c, p->image, x, y + 16, s);
    x += w + 10;
    rowH = std::max(rowH, h);
  }
  // The height is cut to the rows used, never beyond the 900 allocated.
  return c.crop(0, 0, c.w(), std::min(c.h(), y + rowH + 10));
}

// The tile, object and occupant sheets in play in world `l`: world 0's
// sheets, replaced by every new-world title up to world l.
std::array<const assets::Picture*, 3> sheetsOfWorld(int l) {
  std::array<const assets::Picture*, 3> sheets = {&assets::pic::tab1, &assets::pic::plane2,
                                                  &assets::pic::tab4};
  // Each entry up to world `l` always replaces the tile sheet, but a null tab3 or tab4 keeps the
  // sheet already chosen; when several entries apply, the last one visited wins.
  for (const assets::WorldSheets& w : assets::kWorldSheets) {
    if (w.l > l) continue;
    sheets[0] = w.tab;
    if (w.tab3) sheets[1] = w.tab3;
    if (w.tab4) sheets[2] = w.tab4;
  }
  return sheets;
}

// One room as play shows it: layers, the hero at (heroX, heroY), the black
// frame, the HUD with some heat and energy, and the foreground.
Canvas roomView(const ArtSet& set, const RoomFile& room, bool withHero) {
  // atoi stops at the '/', so "level1/x2y1.txt" gives world 1.
  const auto sheets = sheetsOfWorld(std::atoi(room.path.c_str() + 5));  // "level<n>/..."
  const Picture* tiles = drawn(set, *sheets[0]);
  const Picture* objects = drawn(set, *sheets[1]);
  const Picture* occupants = drawn(set, *sheets[2]);
  const Picture* fore = drawn(set, assets::pic::tab5);
  Canvas c(640, 480, kBlack);
  auto layer = [&](const Picture* p, int block) {
    // 104 cells, 13 per row in 8 rows, start 48 pixels down, below the top black row; values
    // outside 0..63 draw nothing.
    for (int cell = 0; cell < 104; ++cell) {
      const int v = room.values[block * 104 + cell];
      if (v >= 0 && v < 64) c.blit(frameOf(*p, v), (cell % 13) * 48, 48 + (cell / 13) * 48);
    }
  };
  // Blocks 0, 1 and 2 go under the hero and the HUD; block 5 is drawn last so the foreground
  // covers them. Blocks 3 and 4 are not drawn.
  layer(tiles, 0);
  layer(objects, 1);
  layer(occupants, 2);
  if (withHero) c.blit(find(set, assets::heroPicture(1)).image, 144, 252);
  const Canvas black = find(set, assets::pic::tile_black).image;
  // Thirteen black tiles from x 0 to 576 cover the 640-pixel width, at the top and at y 432, just
  // below the eighth row of cells.
  for (int x = 0; x <= 576; x += 48) c.blit(black, x, 0), c.blit(black, x, 432);
  const Canvas frame = find(set, assets::pic::qd_indicator).image;
  const Canvas red = find(set, assets::pic::qd_indicator_red).image;
  const Canvas yellow = find(set, assets::pic::qd_indicator_yellow).image;
  const Canvas green = find(set, assets::pic::qd_indicator_green).image;
  c.blit(frame, 20, 450);
  drawText(c, "HEAT", 20, 433, pal::kWhite);
  const Canvas* heat[6] = {&green, &green, &green, &green, &yellow, &red};
  // Only the first four heat entries are drawn, all green.
  for (int k = 0; k < 4; ++k) c.blit(*heat[k], 22 + 16 * k, 450);
  c.blit(frame, 520, 450);
  drawText(c, "ENERGY", 520, 433, pal::kWhite);
  c.blit(yellow, 538, 450);
  c.blit(green, 554, 450);
  const Canvas chip = find(set, assets::pic::qd_chip).image;
  c.blit(chip, 120, 430);
  c.blit(chip, 145, 430);
  layer(fore, 5);
  drawText(c, room.path, 200, 0, pal::kWhite);
  return c;
}

}  // namespace

bool writeContactSheets(const ArtSet& set, const std::string& worldsDir, const std::string& outDir,
                        std::string& error) {
  auto out = [&](const std::string& name, const Canvas& c) {
    return pngOut((fs::path(outDir) / name).string(), c, error);
  };
  // Every multi-frame picture at its chosen scale; the first failed write stops everything.
  for (const Picture& p : set)
    if (p.frames > 1 && !out("sheet_" + baseName(p.path) + ".png", sheetView(p, 0, p.frames, 0)))
      return false;
  // The 64-frame sheets once more at twice the size, in halves.
  for (const Picture& p : set)
    if (p.frames == 64 && (!out("zoom_" + baseName(p.path) + "_a.png", sheetView(p, 0, 32, 2)) ||
                           !out("zoom_" + baseName(p.path) + "_b.png", sheetView(p, 32, 32, 2))))
      return false;
  if (!out("hero.png", heroView(set)) || !out("singles.png", singlesView(set))) return false;
  for (const Picture& p : set)
    if (p.image.w() == 640 && !out("screen_" + baseName(p.path) + ".png", p.image)) return false;
  std::vector<RoomFile> rooms;
  // The rooms are read only after the art pictures are written, so a bad room leaves those
  // pictures in `outDir`.
  if (!readRooms(worldsDir, rooms, error)) return false;
  for (const auto& r : rooms) {
    std::string name = r.path;
    // "level0/x1y1.txt" becomes "level0_x1y1.txt", whose stem gives "room_level0_x1y1.png".
    std::replace(name.begin(), name.end(), '/', '_');
    // Every world starts in its room 1,1.
    if (!out("room_" + baseName(name) + ".png", roomView(set, r, r.path.ends_with("/x1y1.txt"))))
      return false;
  }
  return true;
}

}  // namespace art
