// The room files of the first worlds: a few rooms of world 0 around the start
// room 1,1 and the first rooms of world 1, laid out as character maps.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace worlds {

constexpr int kCells = 104;
constexpr int kLines = 832;

// One room file: its path in the game folder and its 832 values in file
// order (tile, object, occupant, target row, arrival y, foreground, occupant
// step, occupant delay; each block cells 1..104).
struct RoomFile {
  std::string path;  // e.g. "level0/x1y1.txt"
  std::array<int, kLines> values{};
};

// Every room, built from the maps. False with `error` set when a map holds a
// character that its layer does not know (naming room, layer, row and column).
bool buildRooms(std::vector<RoomFile>& out, std::string& error);

// Writes every room file (one decimal value per line, CR LF) into gameDir,
// creating level0 and level1. False with `error` set when a file cannot be written.
bool writeRooms(const std::string& gameDir, std::string& error);

}  // namespace worlds
