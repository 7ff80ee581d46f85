// Contact sheets and composed screens for reviewing the artwork.
#include "contact.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "png_out.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// One room file: its path below the worlds folder ("level0/x1y1.txt") and
// its 832 values in file order.
struct RoomFile {
  std::string path;
  std::array<int, 832> values{};
};

// Whether `rel` reads "level<n>/x<n>y<n>.txt" (numbers may be negative).
bool isRoomName(const std::string& rel) {
  size_t at = 0;
  auto word = [&](const char* w) {
    const size_t n = std::char_traits<char>::length(w);
    if (rel.compare(at, n, w) != 0) return false;
    at += n;
    return true;
  };
  auto number = [&] {
    if (at < rel.size() && rel[at] == '-') ++at;
    const size_t first = at;
    while (at < rel.size() && rel[at] >= '0' && rel[at] <= '9') ++at;
    return at > first;
  };
  return word("level") && number() && word("/x") && number() && word("y") && number() && word(".txt") &&
         at == rel.size();
}

// Every room file below `worldsDir`, sorted by path; a missing line reads 0.
bool readRooms(const std::string& worldsDir, std::vector<RoomFile>& out, std::string& error) {
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(worldsDir, ec)) {
    const std::string rel = fs::relative(e.path(), worldsDir).generic_string();
    if (!e.is_regular_file() || !isRoomName(rel)) continue;
    std::ifstream in(e.path(), std::ios::binary);
    if (!in) {
      error = e.path().string() + ": cannot read the room file";
      return false;
    }
    RoomFile f;
    f.path = rel;
    std::string line;
    for (int& v : f.values)
      if (std::getline(in, line)) v = std::atoi(line.c_str());
    out.push_back(std::move(f));
  }
  if (ec || out.empty()) {
    error = worldsDir + ": no room files found";
    return false;
  }
  std::sort(out.begin(), out.end(), [](const RoomFile& a, const RoomFile& b) { return a.path < b.path; });
  return true;
}

// The drawn picture of a manifest entry, or nullptr.
const Picture* drawn(const ArtSet& set, const assets::Picture& file) {
  const Picture& p = find(set, file);
  return p.frameW ? &p : nullptr;
}

void checker(Canvas& c, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      c.set(i, j, ((i - x) / 4 + (j - y) / 4) % 2 ? hex(0x3c3c44) : hex(0x2c2c34));
}

void blitScaled(Canvas& c, const Canvas& src, int x, int y, int s) {
  for (int j = 0; j < src.h() * s; ++j)
    for (int i = 0; i < src.w() * s; ++i)
      if (src.solid(i / s, j / s)) c.set(x + i, y + j, src.get(i / s, j / s));
}

std::string baseName(const std::string& path) {
  std::string name = fs::path(path).stem().string();
  return name;
}

// Frames first..first+count-1 of one picture in a grid, numbered; scale 0 picks one.
Canvas sheetView(const Picture& p, int first, int count, int scale) {
  if (scale == 0) scale = p.frameW <= 40 && p.frameH <= 48 ? 3 : (p.frameW <= 48 && p.frames <= 16 ? 2 : 1);
  const int cols = count >= 32 ? 8 : std::min(count, 8);
  const int rows = (count + cols - 1) / cols;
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
  const int s = 2, cw = 48 * s + 4, ch = 88 * s + 20;
  Canvas c(12 * cw + 6, 3 * ch + 8, hex(0x181820));
  for (int k = 1; k <= assets::kHeroPictures; ++k) {
    const Picture* p = drawn(set, assets::heroPicture(k));
    if (!p) continue;
    const int x = 6 + ((k - 1) % 12) * cw, y = 4 + ((k - 1) / 12) * ch;
    drawText(c, std::to_string(k), x, y, pal::kYellow[4]);
    checker(c, x, y + 16, 48 * s, 88 * s);
    blitScaled(c, p->image, x, y + 16, s);
    c.hline(x, x + 48 * s - 1, y + 16 + 84 * s, pal::kRed[3]);  // where the floor is
  }
  return c;
}

Canvas singlesView(const ArtSet& set) {
  std::vector<const Picture*> small;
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
    if (x + w > c.w() - 6) x = 6, y += rowH + 8, rowH = 0;
    drawText(c, baseName(p->path), x, y, pal::kYellow[4]);
    checker(c, x, y + 16, p->image.w() * s, p->image.h() * s);
    blitScaled(c, p->image, x, y + 16, s);
    x += w + 10;
    rowH = std::max(rowH, h);
  }
  return c.crop(0, 0, c.w(), std::min(c.h(), y + rowH + 10));
}

// One room as play shows it: layers, the hero at (heroX, heroY), the black
// frame, the HUD with some heat and energy, and the foreground.
Canvas roomView(const ArtSet& set, const RoomFile& room, bool withHero) {
  const bool w1 = room.path.rfind("level1", 0) == 0;
  const Picture* tiles = drawn(set, w1 ? assets::pic::tab1_2 : assets::pic::tab1);
  const Picture* objects = drawn(set, w1 ? assets::pic::plane2_2 : assets::pic::plane2);
  const Picture* occupants = drawn(set, w1 ? assets::pic::tab4_2 : assets::pic::tab4);
  const Picture* fore = drawn(set, assets::pic::tab5);
  Canvas c(640, 480, kBlack);
  auto layer = [&](const Picture* p, int block) {
    for (int cell = 0; cell < 104; ++cell) {
      const int v = room.values[block * 104 + cell];
      if (v >= 0 && v < 64) c.blit(frameOf(*p, v), (cell % 13) * 48, 48 + (cell / 13) * 48);
    }
  };
  layer(tiles, 0);
  layer(objects, 1);
  layer(occupants, 2);
  if (withHero) c.blit(find(set, assets::heroPicture(1)).image, 144, 252);
  const Canvas black = find(set, assets::pic::tile_black).image;
  for (int x = 0; x <= 576; x += 48) c.blit(black, x, 0), c.blit(black, x, 432);
  const Canvas frame = find(set, assets::pic::qd_indicator).image;
  const Canvas red = find(set, assets::pic::qd_indicator_red).image;
  const Canvas yellow = find(set, assets::pic::qd_indicator_yellow).image;
  const Canvas green = find(set, assets::pic::qd_indicator_green).image;
  c.blit(frame, 20, 450);
  const Canvas* heat[6] = {&green, &green, &green, &green, &yellow, &red};
  for (int k = 0; k < 4; ++k) c.blit(*heat[k], 22 + 16 * k, 450);
  c.blit(frame, 520, 450);
  c.blit(yellow, 538, 450);
  c.blit(green, 554, 450);
  const Canvas chip = find(set, assets::pic::qd_chip).image;
  c.blit(chip, 120, 430);
  c.blit(chip, 145, 430);
  layer(fore, 5);
  drawText(c, room.path, 200, 0, pal::kWhite);
  return c;
}

// The editor over a room: layers, grid squares, toolbar and pointer, as the
// editor pass draws them (numbers left out).
Canvas editorView(const ArtSet& set, const RoomFile& room) {
  Canvas c(640, 480, kBlack);
  const assets::Picture* sheets[4] = {&assets::pic::tab1, &assets::pic::plane2, &assets::pic::tab4,
                                      &assets::pic::tab5};
  const int blocks[4] = {0, 1, 2, 5};
  const Picture* bar = &find(set, assets::pic::tab2);
  const std::pair<int, std::pair<int, int>> buttons[] = {{0, {240, 0}},   {1, {288, 0}},   {2, {0, 432}},
                                                         {7, {576, 432}}, {10, {576, -1}}, {3, {188, 434}},
                                                         {4, {238, 434}}, {5, {288, 434}}, {6, {338, 434}}};
  for (const auto& [frame, pos] : buttons) c.blit(frameOf(*bar, frame), pos.first, pos.second);
  drawText(c, "level_X", 0, 0, pal::kWhite);
  drawText(c, "level_Y", 0, 10, pal::kWhite);
  for (int k = 0; k < 4; ++k) {
    const Picture* p = &find(set, *sheets[k]);
    for (int cell = 0; cell < 104; ++cell) {
      const int v = room.values[blocks[k] * 104 + cell];
      if (v >= 0 && v < 64) c.blit(frameOf(*p, v), (cell % 13) * 48, 48 + (cell / 13) * 48);
    }
  }
  const Canvas grid = find(set, assets::pic::reshotka1).image;
  for (int cell = 0; cell < 104; ++cell) c.blit(grid, (cell % 13) * 48, 48 + (cell / 13) * 48);
  c.blit(frameOf(find(set, assets::pic::cursors), 0), 300, 200);
  return c;
}

// The first palette screen: the 64 tiles in rows of 13 over the grid.
Canvas paletteView(const ArtSet& set, const assets::Picture& sheet) {
  Canvas c(640, 480, kBlack);
  const Picture* p = &find(set, sheet);
  for (int f = 0; f < 64; ++f) c.blit(frameOf(*p, f), 48 * (f % 13), 48 + 48 * (f / 13));
  const Canvas grid = find(set, assets::pic::reshotka1).image;
  for (int cell = 0; cell < 104; ++cell) c.blit(grid, (cell % 13) * 48, 48 + (cell / 13) * 48);
  drawText(c, "12", 336, 336, pal::kWhite);
  return c;
}

}  // namespace

bool writeContactSheets(const ArtSet& set, const std::string& worldsDir, const std::string& outDir,
                        std::string& error) {
  auto out = [&](const std::string& name, const Canvas& c) {
    return pngOut((fs::path(outDir) / name).string(), c, error);
  };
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
  if (!readRooms(worldsDir, rooms, error)) return false;
  for (const auto& r : rooms) {
    std::string name = r.path;
    std::replace(name.begin(), name.end(), '/', '_');
    if (!out("room_" + baseName(name) + ".png",
             roomView(set, r, name == "level0_x1y1.txt" || name == "level1_x1y1.txt")))
      return false;
  }
  // The loading screen and the quit question over the title, as composed by the game.
  Canvas loading(640, 480, kBlack);
  loading.blit(find(set, assets::pic::load1).image, 0, 320);
  loading.blit(find(set, assets::pic::load3).image, 523, 321);
  Canvas quit = find(set, assets::pic::skarvonel).image;
  const Canvas mesh = find(set, assets::pic::tile_setka).image;
  for (int y = 0; y < 480; y += mesh.h())
    for (int x = 0; x < 640; x += mesh.w()) quit.blit(mesh, x, y);
  quit.blit(find(set, assets::pic::exit2).image, 30, 200);
  Canvas quitPlay = roomView(set, rooms.front(), true);
  for (int y = 0; y < 480; y += mesh.h())
    for (int x = 0; x < 640; x += mesh.w()) quitPlay.blit(mesh, x, y);
  quitPlay.blit(find(set, assets::pic::exit).image, 150, 200);
  quitPlay.blit(find(set, assets::pic::load2).image, 10, 48);
  return out("compose_loading.png", loading) && out("compose_quit_title.png", quit) &&
         out("compose_quit_play.png", quitPlay) &&
         out("compose_editor.png", editorView(set, rooms.front())) &&
         out("compose_palette_tiles.png", paletteView(set, assets::pic::tab1)) &&
         out("compose_palette_objects.png", paletteView(set, assets::pic::plane2));
}

}  // namespace art
