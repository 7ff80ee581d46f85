// Room file paths, the read and write of the 832 stored values, the state file read.
#include "roomfile/room_file.h"

#include <iostream>

namespace roomfile {

std::string roomFilePath(int32_t l, int32_t column, int32_t row) {
  return "level" + plat::IntToString(l) + "\\x" + plat::IntToString(column) + "y" + plat::IntToString(row) +
         ".txt";
}

std::string stateFilePath(int set, int32_t column, int32_t row) {
  const char* folder = set == 1 ? "level_zatichki" : set == 2 ? "level_zatichki2" : "level_zatichki3";
  return std::string(folder) + "\\x" + plat::IntToString(column) + "y" + plat::IntToString(row) + ".txt";
}

int32_t openForReading(plat::Platform& p, const std::string& path) {
  const int type = p.FileType(path);
  if (type == 0) return 0;
  // Present but not readable: treated exactly like a missing file.
  if (type != 1) {
    std::cerr << "warning: " << path << " is a folder, not a file; treated as missing\n";
    return 0;
  }
  const int32_t file = p.ReadFile(path);
  if (file == 0) std::cerr << "warning: cannot open " << path << " for reading; treated as missing\n";
  return file;
}

bool readStateFile(plat::Platform& p, const std::string& path, CellTable& flags) {
  const int32_t file = openForReading(p, path);
  if (file == 0) return false;
  for (int c = 1; c <= kCells; ++c) flags[c] = plat::StringToInt(p.ReadLine(file));
  p.CloseFile(file);
  return true;
}

bool readRoomFile(plat::Platform& p, const std::string& path, Room& room) {
  const int32_t file = openForReading(p, path);
  if (file == 0) return false;
  for (CellTable Room::*block : kRoomFileBlocks) {
    CellTable& table = room.*block;
    for (int c = 1; c <= kCells; ++c) table[c] = plat::StringToInt(p.ReadLine(file));
  }
  p.CloseFile(file);
  return true;
}

bool writeRoomFile(plat::Platform& p, const std::string& path, const Room& room) {
  const int32_t file = p.WriteFile(path);
  if (file == 0) {
    std::cerr << "warning: cannot write room file " << path << "\n";
    return false;
  }
  for (CellTable Room::*block : kRoomFileBlocks) {
    const CellTable& table = room.*block;
    for (int c = 1; c <= kCells; ++c) p.WriteLine(file, plat::IntToString(table[c]));
  }
  return p.CloseFile(file);
}

std::string stateFileText(const CellTable& flags) {
  std::string text;
  text.reserve(kCells * 3);
  for (int c = 1; c <= kCells; ++c) text += plat::IntToString(flags[c]) + "\r\n";
  return text;
}

}  // namespace roomfile
