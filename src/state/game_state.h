// The whole game state: plain data grouped by subsystem, zero (or the
// world-0 constants) at program start, living for the whole run. A state is
// trivially copyable, so a test can copy, hash and compare it.
#pragma once

#include <type_traits>

#include "state/cellpass_state.h"
#include "state/editor_state.h"
#include "state/assets.h"
#include "state/shell_state.h"
#include "state/hero_state.h"
#include "state/room_state.h"

struct GameState {
  Assets assets;  // picture and sound handles
  Shell shell;    // screens, room coordinates, signals, checkpoint, hot keys
  Room room;      // the 104 cells of the current room
  CellPass pass;  // cell pass constants and grid
  Hero hero;      // hero, weapons, explosions, pickups, teleport
  Editor editor;  // room editor
};

static_assert(std::is_trivially_copyable_v<GameState>);
