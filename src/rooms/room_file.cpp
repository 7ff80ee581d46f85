// Room file paths and the read and write of the 832 stored values.
#include "rooms/rooms.h"

namespace rooms {

std::string roomFilePath(int32_t l, int32_t column, int32_t row) {
  return "level" + plat::IntToString(l) + "\\x" + plat::IntToString(column) + "y" + plat::IntToString(row) + ".txt";
}

std::string stateFilePath(int set, int32_t column, int32_t row) {
  const char* folder = set == 1 ? "level_zatichki" : set == 2 ? "level_zatichki2" : "level_zatichki3";
  return std::string(folder) + "\\x" + plat::IntToString(column) + "y" + plat::IntToString(row) + ".txt";
}

bool readRoomFile(plat::Platform&, const std::string&, Room&) { return false; }
bool writeRoomFile(plat::Platform&, const std::string&, const Room&) { return false; }

}  // namespace rooms
