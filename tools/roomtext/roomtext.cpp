// roomtext: a room file (832 lines) to a readable text map and back, for
// designing rooms in a text editor; the room files stay the committed truth.
//
//   roomtext show ROOM.txt          the room as a text map on stdout
//   roomtext build MAP ROOM.txt     writes the room file of a text map
//
// A text map holds four maps of 8 rows of 13 characters, each after a line
// naming its layer ("tiles", "objects", "occupants", "foreground"), then any
// number of lines "cell COLUMN ROW TARGET_ROW ARRIVAL_Y STEP DELAY" for the
// per-cell numbers and "set LAYER COLUMN ROW VALUE" for layer values that
// have no character (drawn as '?' in the map). '#' at the start of a line
// begins a comment; blank lines are ignored. Every layer map is required.
#include <array>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "roomfile/room_file.h"
#include "state/room_state.h"

namespace {

constexpr int kLayers = 4;

// Layer names and the table of the room each one fills.
constexpr const char* kLayerName[kLayers] = {"tiles", "objects", "occupants", "foreground"};
constexpr CellTable Room::*kLayerTable[kLayers] = {&Room::tabf, &Room::tabf3, &Room::tabf4, &Room::tabf5};

// Character of each layer value; ' ' marks a value that has none.
// Tiles: 0..21 solid for shots (and for the hero below its threshold), 22.. backdrop.
constexpr const char* kTileChars =
    "#=-_pvhkgoictzbBsrRmxX"       // 0..21
    ".,:;'`HIL+~wWnT|dDqQlaAF^\""  // 22..47
    "0123456789()<>{}";            // 48..63
// Objects: T/U teleporter, E/F open exit, G/H weapon, C/D chip, V/A cannons,
// K checkpoint, X closed exit, [=] world-1 blocks, the rest scenery.
constexpr const char* kObjectChars = ".TUEFGHCDbdpPrxVkALMNs><vfqoOlRac#neSwYjigKzWXuZ[=]!@~^%&2$*+mh9";
// Occupants: w/W walker facing left/right, b/B bomber walking right/left,
// g gas vent, s 5 6 S spikes (33..36), O deadly orb (38), t/T turret firing
// left/right, v/^ firing down/up, p/P weapon pickup; o, q orbs (37, 39), d
// pod, r, n rats, m cart, e eye, c camera, * sparks, k spider.
constexpr std::pair<int, char> kOccupantPairs[] = {
    {0, '.'},  {1, 'w'},  {14, 'W'}, {27, 'b'}, {28, 'B'}, {32, 'g'}, {33, 's'}, {34, '5'}, {35, '6'},
    {36, 'S'}, {37, 'o'}, {38, 'O'}, {39, 'q'}, {42, 'r'}, {43, 'd'}, {46, 't'}, {47, 'T'}, {50, 'v'},
    {51, '^'}, {52, 'm'}, {53, 'n'}, {54, 'e'}, {55, 'c'}, {56, '*'}, {59, 'k'}, {62, 'p'}, {63, 'P'}};
// Foreground: 1 and 2 are the walkers' turn markers (nothing is drawn for them).
constexpr const char* kForeChars = ".12gGmlLv|I#@/-!fFh:;cCijrRkwbaAVpPsSd";

std::string occupantChars() {
  std::string chars(64, ' ');
  for (const auto& [value, ch] : kOccupantPairs) chars[value] = ch;
  return chars;
}

std::string charsOf(int layer) {
  static const std::string kOccupantChars = occupantChars();
  switch (layer) {
    case 0:
      return kTileChars;
    case 1:
      return kObjectChars;
    case 2:
      return kOccupantChars;
    default:
      return kForeChars;
  }
}

char charOf(int layer, int value) {
  const std::string chars = charsOf(layer);
  if (value < 0 || value >= int(chars.size()) || chars[value] == ' ') return '?';
  return chars[value];
}

int valueOf(int layer, char ch) {
  const std::string chars = charsOf(layer);
  if (ch == ' ' || ch == '?') return -1;
  const auto at = chars.find(ch);
  return at == std::string::npos ? -1 : int(at);
}

// The room file read and written as the game does it, through a platform
// over the current folder.
bool readRoom(const std::string& path, Room& room) {
  plat::Platform p(std::make_unique<plat::HeadlessBackend>());
  if (!roomfile::readRoomFile(p, path, room)) {
    std::cerr << path << ": cannot read the room file\n";
    return false;
  }
  return true;
}

void showRoom(const Room& room) {
  std::vector<std::string> sets;
  for (int layer = 0; layer < kLayers; ++layer) {
    std::cout << kLayerName[layer] << "\n";
    for (int row = 0; row < 8; ++row) {
      std::string text;
      for (int col = 0; col < 13; ++col) {
        const int v = (room.*kLayerTable[layer])[cellAt(col + 1, row + 1)];
        const char ch = charOf(layer, v);
        if (ch == '?')
          sets.push_back("set " + std::string(kLayerName[layer]) + " " + std::to_string(col + 1) + " " +
                         std::to_string(row + 1) + " " + std::to_string(v));
        text += ch;
      }
      std::cout << text << "\n";
    }
  }
  for (int cell = 1; cell <= kCells; ++cell) {
    const int t1 = room.tabt_y1[cell], t2 = room.tabt_y2[cell];
    const int step = room.nxs[cell], delay = room.tabf4_time2[cell];
    if (t1 || t2 || step || delay)
      std::cout << "cell " << cellColumn(cell) << " " << cellRow(cell) << " " << t1 << " " << t2 << " "
                << step << " " << delay << "\n";
  }
  for (const std::string& s : sets) std::cout << s << "\n";
}

bool fail(const std::string& where, int lineNo, const std::string& what) {
  std::cerr << where << ":" << lineNo << ": " << what << "\n";
  return false;
}

bool buildRoom(const std::string& path, Room& room) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << path << ": cannot read the text map\n";
    return false;
  }
  room = Room{};
  std::array<bool, kLayers> seen{};
  std::string line;
  int lineNo = 0, layer = -1, row = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (layer >= 0 && row < 8) {
      if (line.size() != 13) return fail(path, lineNo, "a map row must be 13 characters");
      for (int col = 0; col < 13; ++col) {
        const int v = valueOf(layer, line[col]);
        if (v < 0 && line[col] != '?')
          return fail(path, lineNo,
                      std::string("unknown ") + kLayerName[layer] + " character '" + line[col] + "'");
        (room.*kLayerTable[layer])[cellAt(col + 1, row + 1)] = v < 0 ? 0 : v;
      }
      ++row;
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    bool named = false;
    for (int n = 0; n < kLayers; ++n)
      if (word == kLayerName[n]) layer = n, row = 0, seen[n] = named = true;
    if (named) continue;
    if (word == "cell") {
      int col = 0, r = 0, t1 = 0, t2 = 0, step = 0, delay = 0;
      if (!(words >> col >> r >> t1 >> t2 >> step >> delay) || col < 1 || col > 13 || r < 1 || r > 8)
        return fail(path, lineNo, "cell COLUMN ROW TARGET_ROW ARRIVAL_Y STEP DELAY");
      const int cell = cellAt(col, r);
      room.tabt_y1[cell] = t1;
      room.tabt_y2[cell] = t2;
      room.nxs[cell] = step;
      room.tabf4_time2[cell] = delay;
    } else if (word == "set") {
      std::string name;
      int col = 0, r = 0, v = 0, which = -1;
      words >> name >> col >> r >> v;
      for (int n = 0; n < kLayers; ++n)
        if (name == kLayerName[n]) which = n;
      if (!words || which < 0 || col < 1 || col > 13 || r < 1 || r > 8)
        return fail(path, lineNo, "set LAYER COLUMN ROW VALUE");
      (room.*kLayerTable[which])[cellAt(col, r)] = v;
    } else {
      return fail(path, lineNo, "expected a layer name, 'cell' or 'set'");
    }
  }
  if (layer >= 0 && row < 8) return fail(path, lineNo, "the last map has fewer than 8 rows");
  for (int n = 0; n < kLayers; ++n)
    if (!seen[n]) return fail(path, lineNo, std::string("no ") + kLayerName[n] + " map");
  return true;
}

bool writeRoom(const std::string& path, const Room& room) {
  plat::Platform p(std::make_unique<plat::HeadlessBackend>());
  if (!roomfile::writeRoomFile(p, path, room)) {
    std::cerr << path << ": cannot write the room file\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto room = std::make_unique<Room>();
  if (args.size() == 2 && args[0] == "show") {
    if (!readRoom(args[1], *room)) return 1;
    showRoom(*room);
    return 0;
  }
  if (args.size() == 3 && args[0] == "build")
    return buildRoom(args[1], *room) && writeRoom(args[2], *room) ? 0 : 1;
  std::cerr << "usage: roomtext show ROOM.txt | roomtext build MAP ROOM.txt\n";
  return 2;
}
