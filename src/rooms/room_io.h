// File helpers shared by the room read and the room file: opening a file for
// reading with the unreadable-path rule, and reading one room state file.
#pragma once

#include <string>

#include "platform/platform.h"
#include "rooms/room_state.h"

namespace rooms {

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

}  // namespace rooms
