// The cell pass: once per game frame, the 104 cell visits, then the monster
// constants, counters and the room-entry monster set-up.
#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace cellpass {

// Once per game frame, after the room step and before the hero: the head of
// the pass and the 104 visits.
void cellPass(GameState& s, plat::Platform& p);
// Right after the cell pass: the gas and cannon counters of every cell, and
// the monster set-up while `new_xy` = 2.
void monsterStep(GameState& s);

}  // namespace cellpass
