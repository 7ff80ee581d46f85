// The rooms of world 0 (the station around the start room 1,1) and the first
// rooms of world 1 (the overgrown ruins), drawn as character maps.
//
// World 0: 1,1 arrival hall (start on the floor of row 7; a stair up to a
// chip) -> 2,1 patrol deck (a walker between two turn markers; a shaft down)
// -> 3,1 exit hall (checkpoint, gas vent, cannon, turret, chip, closed exit).
// The shaft of 2,1 drops into 2,2, the lower vault (chip, weapon, spikes, a
// bomber, and a teleporter back up to row 1). Rows must keep two free cells
// above any floor the hero walks on, or its head meets the tile.
#include "worlds.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace worlds {
namespace {

// Per-cell numbers that are not layers.
struct Extra {
  int col, row;
  int targetRow, arrivalY, step, delay;
};

struct RoomDef {
  int world, x, y;
  const char* tiles[8];
  const char* objects[8];
  const char* occupants[8];
  const char* fore[8];
  std::vector<Extra> extras;
};

// ---- legends: map character -> layer value (-1: unknown) ----

int tileValue(char ch) {
  static const char* kSolid = "#=-_pvhkgoictzbBsrRmxX";      // 0..21
  static const char* kBack = ".,:;'`HIL+~wWnT|dDqQlaAF^\"";  // 22..47
  if (const char* p = std::strchr(kSolid, ch); p && ch) return int(p - kSolid);
  if (const char* p = std::strchr(kBack, ch); p && ch) return 22 + int(p - kBack);
  return -1;
}

int objectValue(char ch) {
  switch (ch) {
    case '.':
      return 0;
    case 'T':
      return 1;  // teleporter
    case 'E':
      return 3;  // open exit
    case 'G':
      return 5;  // weapon pickup
    case 'C':
      return 7;  // chip
    case 'b':
      return 9;  // blinking beacon box (destructible)
    case 'P':
      return 11;  // power block (destructible)
    case 'r':
      return 13;  // barrel
    case 'x':
      return 14;  // crate
    case 'V':
      return 15;  // cannon firing down
    case 'k':
      return 16;  // tank
    case 'A':
      return 17;  // cannon firing up
    case 'L':
      return 18;  // wall lamp
    case 'M':
      return 19;  // monitor
    case 's':
      return 21;  // sign
    case '>':
      return 22;
    case '<':
      return 23;
    case 'v':
      return 24;  // valve
    case 'f':
      return 25;  // fan
    case 'p':
      return 26;  // plant
    case 'o':
      return 27;  // boxes
    case 'O':
      return 28;  // barrels
    case 'R':
      return 30;  // rack
    case 'a':
      return 31;  // antenna
    case 'c':
      return 32;  // chain
    case 'n':
      return 34;  // console
    case 'e':
      return 35;  // extinguisher
    case 'S':
      return 36;  // bones
    case 'w':
      return 37;  // cables
    case 'F':
      return 38;  // floor light
    case 'y':
      return 41;  // poster
    case 'K':
      return 42;  // checkpoint
    case 'X':
      return 45;  // closed exit
    case '[':
      return 48;  // world 1 blocks
    case '=':
      return 49;
    case ']':
      return 50;
    case 'D':
      return 51;  // alert sign
    case 'u':
      return 53;  // vines
    case 't':
      return 59;  // torch (animated in world 1)
    case 'm':
      return 61;  // mushrooms (blinking in world 1)
    default:
      return -1;
  }
}

int occupantValue(char ch) {
  switch (ch) {
    case '.':
      return 0;
    case 'w':
      return 1;  // walker facing left
    case 'W':
      return 14;  // walker facing right
    case 'b':
      return 27;  // bomber
    case 'g':
      return 32;  // gas vent
    case 's':
      return 33;  // spikes
    case 'S':
      return 36;
    case 'q':
      return 37;  // energy orb (world 1 pulses; 38 kills)
    case 'o':
      return 38;
    case 'r':
      return 42;  // rat (harmless)
    case 'd':
      return 43;  // pod
    case 't':
      return 46;  // turret firing left
    case 'T':
      return 47;  // turret firing right
    case 'v':
      return 50;  // turret firing down
    case '^':
      return 51;  // turret firing up
    case 'e':
      return 54;  // eye drone (harmless)
    case 'G':
      return 62;  // weapon pickup
    default:
      return -1;
  }
}

int foreValue(char ch) {
  switch (ch) {
    case '.':
      return 0;
    case '1':
      return 1;  // walkers turn right here
    case '2':
      return 2;  // walkers turn left here
    case 'g':
      return 3;  // grass
    case 'G':
      return 4;
    case 'm':
      return 5;
    case 'l':
      return 6;  // leaves
    case 'L':
      return 7;
    case 'v':
      return 8;  // vines
    case '|':
      return 9;  // pillar
    case '#':
      return 11;  // bars
    case '@':
      return 12;  // false wall
    case 'f':
      return 13;  // fence
    case 'p':
      return 14;  // pipe
    case 'c':
      return 21;  // cobweb
    case 'C':
      return 22;
    case 'r':
      return 25;  // rubble
    case 'k':
      return 27;  // chain
    default:
      return -1;
  }
}

const std::vector<RoomDef>& rooms() {
  // clang-format off
  static const std::vector<RoomDef> kRooms = {
      // world 0, room 1,1: the arrival hall
      {0, 1, 1,
       {"#------------",  // tiles
        "#^^^^^^^^^^^^",
        "#.W..~~..w..D",
        "#HHHHL...___,",
        "#d..,I|.=....",
        "#...:I|=#..;.",
        "#============",
        "#############"},
       {".............",  // objects
        "..L......L...",
        "..........C..",
        ".............",
        ".............",
        ".nR.......yp.",
        ".............",
        "............."},
       {".............",  // occupants
        ".............",
        ".............",
        ".............",
        ".............",
        ".....r.......",
        ".............",
        "............."},
       {".............",  // foreground
        ".c...ppp.....",
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        "............."},
       {}},
      // world 0, room 2,1: the patrol deck
      {0, 2, 1,
       {"-------------",  // tiles
        "^^^^^^^^^^^^^",
        "..w....W...w.",
        "HHHHHH+HHHHHH",
        "...|..I.|..|.",
        "...|..I.|..|.",
        "==..=========",
        "##..#########"},
       {".............",  // objects
        "L......L.....",
        ".............",
        ".............",
        ".D...........",
        "..........C..",
        ".............",
        "............."},
       {".............",  // occupants
        ".............",
        ".............",
        ".............",
        ".............",
        "........w....",
        ".............",
        "............."},
       {".............",  // foreground
        ".............",
        ".............",
        ".............",
        ".............",
        ".....1.....2.",
        ".............",
        "............."},
       {{9, 6, 0, 0, 2, 25}}},
      // world 0, room 2,2: the lower vault
      {0, 2, 2,
       {"--..---------",  // tiles
        "#.TT^^^^^^^^#",
        "#DTTW..d..wn#",
        "#......___.n#",
        "#....=.....n#",
        "#...=#.....|#",
        "#===========#",
        "#############"},
       {".............",  // objects
        ".....L...L...",
        "........C....",
        ".............",
        ".............",
        ".G.......OT..",
        ".............",
        "............."},
       {".............",  // occupants
        ".......b.....",
        ".............",
        ".............",
        ".............",
        ".......s.....",
        ".............",
        "............."},
       {".............",  // foreground
        "....1.....2..",
        ".............",
        ".............",
        ".............",
        "..........r..",
        ".............",
        "............."},
       {{11, 6, 1, 240, 0, 0}, {8, 2, 0, 0, 1, 140}}},
      // world 0, room 3,1: the exit hall
      {0, 3, 1,
       {"------------#",  // tiles
        "^^^^^^^^^^^^#",
        ".d..w~~~W...#",
        "'......___..#",
        "......=...D.#",
        ".|...=#.|...#",
        "============#",
        "#############"},
       {".............",  // objects
        "....V...L....",
        "........C....",
        ".............",
        ".............",
        ".K.......F.X.",
        ".............",
        "............."},
       {".............",  // occupants
        ".............",
        ".........t...",
        ".............",
        ".............",
        "...g.........",
        ".............",
        "............."},
       {".............",  // foreground
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        ".............",
        "............."},
       {{10, 3, 0, 0, 0, 40}}},
      // world 1, room 1,1: the overgrown gate
      {1, 1, 1,
       {"#------------",  // tiles
        "#^^^^^^^^^^^^",
        "#..;....;...:",
        "#...........;",
        "#.........x..",
        "#.........x..",
        "#============",
        "#############"},
       {".............",  // objects
        "...u.....u...",
        ".............",
        "......C......",
        ".....[=].....",
        ".t......t..m.",
        ".............",
        "............."},
       {".............",  // occupants
        ".............",
        ".............",
        ".............",
        ".............",
        "........s..d.",
        ".............",
        "............."},
       {".............",  // foreground
        ".v.......v...",
        ".............",
        ".............",
        ".............",
        ".g..G.g....gm",
        ".............",
        "............."},
       {}},
      // world 1, room 2,1: the shrine
      {1, 2, 1,
       {"------------#",  // tiles
        "^^^^^^^^^^^^#",
        ".:....;....:#",
        "............#",
        "............#",
        "............#",
        "============#",
        "#############"},
       {".............",  // objects
        "..u.....u....",
        ".............",
        "......C......",
        ".....[=].....",
        ".t.K.....t.X.",
        ".............",
        "............."},
       {".............",  // occupants
        ".............",
        ".............",
        "..........q..",
        ".............",
        "........w....",
        ".............",
        "............."},
       {".............",  // foreground
        ".............",
        ".............",
        ".............",
        ".............",
        "g....1.g...2g",
        ".............",
        "............."},
       {{9, 6, 0, 0, 2, 20}}},
  };
  // clang-format on
  return kRooms;
}

bool fillLayer(const RoomDef& r, const char* const rows[8], int (*value)(char), int block, const char* layer,
               RoomFile& f, std::string& error) {
  for (int row = 0; row < 8; ++row) {
    if (std::strlen(rows[row]) != 13) {
      error = f.path + ": " + layer + " row " + std::to_string(row + 1) + " is not 13 cells wide";
      return false;
    }
    for (int col = 0; col < 13; ++col) {
      const int v = value(rows[row][col]);
      if (v < 0) {
        error = f.path + ": " + layer + " row " + std::to_string(row + 1) + " column " +
                std::to_string(col + 1) + ": unknown map character '" + rows[row][col] + "'";
        return false;
      }
      f.values[block * kCells + row * 13 + col] = v;
    }
  }
  (void)r;
  return true;
}

}  // namespace

bool buildRooms(std::vector<RoomFile>& out, std::string& error) {
  out.clear();
  for (const RoomDef& r : rooms()) {
    RoomFile f;
    f.path =
        "level" + std::to_string(r.world) + "/x" + std::to_string(r.x) + "y" + std::to_string(r.y) + ".txt";
    if (!fillLayer(r, r.tiles, tileValue, 0, "tiles", f, error) ||
        !fillLayer(r, r.objects, objectValue, 1, "objects", f, error) ||
        !fillLayer(r, r.occupants, occupantValue, 2, "occupants", f, error) ||
        !fillLayer(r, r.fore, foreValue, 5, "foreground", f, error))
      return false;
    for (const Extra& e : r.extras) {
      if (e.col < 1 || e.col > 13 || e.row < 1 || e.row > 8) {
        error = f.path + ": cell numbers outside the grid";
        return false;
      }
      const int cell = (e.row - 1) * 13 + (e.col - 1);
      f.values[3 * kCells + cell] = e.targetRow;
      f.values[4 * kCells + cell] = e.arrivalY;
      f.values[6 * kCells + cell] = e.step;
      f.values[7 * kCells + cell] = e.delay;
    }
    out.push_back(std::move(f));
  }
  return true;
}

bool writeRooms(const std::string& gameDir, std::string& error) {
  std::vector<RoomFile> files;
  if (!buildRooms(files, error)) return false;
  namespace fs = std::filesystem;
  for (const char* dir : {"level0", "level1"}) {
    std::error_code ec;
    fs::create_directories(fs::path(gameDir) / dir, ec);
    if (ec) {
      error = (fs::path(gameDir) / dir).string() + ": cannot create the folder (" + ec.message() + ")";
      return false;
    }
  }
  for (const RoomFile& f : files) {
    std::string text;
    for (int v : f.values) text += std::to_string(v) + "\r\n";
    const std::string path = (fs::path(gameDir) / f.path).string();
    const std::string tmp = path + ".tmp";
    FILE* out = std::fopen(tmp.c_str(), "wb");
    bool ok = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (out) ok = (std::fclose(out) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
      std::remove(tmp.c_str());
      error = path + ": cannot write the room file";
      return false;
    }
  }
  return true;
}

}  // namespace worlds
