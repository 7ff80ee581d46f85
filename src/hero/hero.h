// Hero, weapons and HUD: the three steps of a game-loop pass between the
// cell pass and the foreground layer.
#pragma once

#include "platform/platform.h"
#include "state/flow.h"
#include "state/game_state.h"

namespace hero {

// Weapons and shot slots (weapons.cpp). Q and Space are asked only
// while `weapon_block` is 0 and the hero is not turning; clears
// `weapon_block`, runs the rings of weapons 1..5 (launch, move and draw the
// shots) and derives `weapon` from `weapon_energy`.
void weaponsStep(GameState& s, plat::Platform& p);
// Turn, keys, teleport sequence, landing/fall/jump, walk, death and
// explosions. Returns PlayStart at the end of a death and NextWorldTitle at
// an exit's step 38; the pass is then cut.
Flow heroSteps(GameState& s, plat::Platform& p);
// After the hero steps: draws the hero picture and the black frame, takes
// the waiting pickups, cools the weapon, moves the HUD's blink clocks on and
// draws the chip icons and the heat and energy gauges.
void pickupsAndHudStep(GameState& s, plat::Platform& p);

}  // namespace hero
