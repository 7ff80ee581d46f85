// Rooms: the room read on entry and the room drawing (the files themselves
// are read and written by roomfile/room_file.h).
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "state/game_state.h"

namespace rooms {

// After the room changes of a pass: the missing-file notes, the room read
// when `load` = 1, then the tile, object and occupant layers with shells,
// checkpoint mark and bullets (and gone occupants cleared from the room).
void roomStep(GameState& s, plat::Platform& p);
// After the hero and the HUD: the foreground layer.
void drawForeground(const GameState& s, plat::Platform& p);

}  // namespace rooms
