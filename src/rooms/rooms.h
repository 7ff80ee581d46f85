// Rooms: the room file, the room read on entry and the room drawing.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_state.h"
#include "platform/platform.h"

namespace rooms {

// "level<l>\x<column>y<row>.txt"
std::string roomFilePath(int32_t l, int32_t column, int32_t row);
// "level_zatichki\x..", "level_zatichki2\x..", "level_zatichki3\x.." for set 1, 2, 3.
std::string stateFilePath(int set, int32_t column, int32_t row);

// Reads the 832 stored values in file order. False (room unchanged) when the
// file is missing or cannot be opened.
bool readRoomFile(plat::Platform& p, const std::string& path, Room& room);
// Writes the 832 stored values in file order. False when it cannot be created.
bool writeRoomFile(plat::Platform& p, const std::string& path, const Room& room);

// Game-loop step 2 and 3: the missing-file notes, the room read when
// `load` = 1, then the tile, object and occupant layers with shells,
// checkpoint mark and bullets.
void roomStep(GameState& s, plat::Platform& p);
// Game-loop step 8: the foreground layer.
void drawForeground(GameState& s, plat::Platform& p);

}  // namespace rooms
