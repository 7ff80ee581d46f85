// The game state as one JSON line, for the replay tool and tests.
#pragma once

#include <string>
#include <vector>

#include "state/game_state.h"

namespace game {

// {"frame":N,"screen":"...", every scalar member by its name, small slot
// tables as arrays, "sounds":[...]}; with `cells` also the 104 cells' values
// as "cells":{"tabf":[...],...} (index 0 left out).
std::string dumpState(const GameState& s, const char* screen, int64_t frame,
                      const std::vector<std::string>& sounds, bool cells);

}  // namespace game
