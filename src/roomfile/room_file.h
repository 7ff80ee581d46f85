// The room file and the room state files on disk: their paths, the read and
// write of a room's 832 stored values, and the read of a state file. Needs
// only the room state and the platform, so tools read and write rooms the
// way the game does.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "state/room_state.h"

namespace roomfile {

// The room file's eight blocks of 104 lines, in file order: line n holds
// block (n - 1) / 104 of cell (n - 1) % 104 + 1.
constexpr std::array<CellTable Room::*, 8> kRoomFileBlocks = {
    &Room::tabf,    &Room::tabf3, &Room::tabf4, &Room::tabt_y1,
    &Room::tabt_y2, &Room::tabf5, &Room::nxs,   &Room::tabf4_time2,
};
constexpr int kRoomFileLines = int(kRoomFileBlocks.size()) * kCells;

// "level<l>\x<column>y<row>.txt"
std::string roomFilePath(int32_t l, int32_t column, int32_t row);
// "level_zatichki\x..", "level_zatichki2\x..", "level_zatichki3\x.." for set 1, 2, 3.
std::string stateFilePath(int set, int32_t column, int32_t row);
// Whether `name` in `folder` is a path the two above make: "x<column>y<row>.txt"
// in "level<l>" or in a state-file folder, each number as IntToString writes it.
bool isRoomOrStateFile(std::string_view folder, std::string_view name);

// Reads the 832 stored values in file order. False (room unchanged) when the
// file is missing or cannot be opened.
bool readRoomFile(plat::Platform& p, const std::string& path, Room& room);
// Writes the 832 stored values in file order. False when it cannot be created.
bool writeRoomFile(plat::Platform& p, const std::string& path, const Room& room);

// Opens `path` for reading. Returns 0 when the path is missing (silently:
// the on-screen notes tell the player) and also when it is there but is no
// readable file: a folder of that name, or a file without read permission.
// Those two count as missing, with a message on stderr, so no caller ever
// reads from handle 0 or half-reads a room.
int32_t openForReading(plat::Platform& p, const std::string& path);

// Reads the 104 lines of a room state file into `flags` (line k = cell k; a
// missing line reads 0). False, with `flags` unchanged, when the file counts
// as missing (see openForReading).
bool readStateFile(plat::Platform& p, const std::string& path, CellTable& flags);
// The whole text of a room state file holding `flags`: the 104 lines that
// readStateFile reads back, each ended by CR LF as WriteLine ends its lines.
std::string stateFileText(const CellTable& flags);

}  // namespace roomfile
