// The single hero steps that hero::heroSteps and hero::pickupsAndHudStep run
// in their fixed order; declared here so tests can drive one step at a time.
// A draw... function only draws; what moves the state is a step of its own.
#pragma once

#include "platform/platform.h"
#include "state/flow.h"
#include "state/game_state.h"

namespace hero {

// ---- movement (movement.cpp) ----

// Turns the hero toward `playerRazworot` one counter step per frame and
// recomputes `konec_poworota` (2 while turning, 1 settled).
void turnStep(Hero& h);
// Reads Right, Left and Up unless the hero is locked, turning, airborne or
// both Right and Left are held.
void keyStep(Hero& h, plat::Platform& p);
// Landing, fall start, the jump clock and the row of the jump table of the
// current profile (`hotba` 1 fine, 0 coarse). Runs after the teleport step.
void jumpStep(GameState& s, plat::Platform& p);
// Walks a settled, grounded hero one row of the walk table of the current
// profile; does nothing while turning, airborne or teleporting.
void walkStep(GameState& s, plat::Platform& p);

// ---- teleport sequence (teleport.cpp) ----

// Counts a running sequence one step on and does that step. Returns
// NextWorldTitle at step 38 of an exit (after raising `l`), else Continue.
Flow teleportStep(GameState& s, plat::Platform& p);
// x snapped to the nearest column edge 0, 48, ... 576 when it lies strictly
// within 24 pixels of one; any other x is returned as it is.
int32_t columnSnap(int32_t x);

// ---- death and explosions (death.cpp) ----

// One frame of a running death. Returns PlayStart on its 101st frame (after
// the wipe request and `sound6`), else Continue.
Flow deathStep(GameState& s, plat::Platform& p);
// Advances all 20 explosion slots on every third frame and draws the running ones.
void explosionStep(GameState& s, plat::Platform& p);

// ---- hero picture, pickups and HUD (hud.cpp) ----

void drawHeroPicture(const GameState& s, plat::Platform& p);
// The 46 black tiles around the room grid.
void drawBlackFrame(const GameState& s, plat::Platform& p);
// Handles one waiting weapon pickup and one waiting chip.
void takePickups(GameState& s, plat::Platform& p);
// Runs the blink clock of the chip icons, 0..25, while more than two chips
// are held; it stops where it stands below three.
void chipBlinkStep(Hero& h);
// One, two or (by the blink clock) three chip icons.
void drawChipIcons(const GameState& s, plat::Platform& p);
// Heat falls by one per frame, held within 0..100.
void coolWeapon(Hero& h);
void drawHeatGauge(const GameState& s, plat::Platform& p);
// Runs the blink clock of the energy gauge, 1..10, in every frame.
void energyBlinkStep(Hero& h);
// The segments up to the weapon; one within two units of its band's bottom
// blinks by the clock.
void drawEnergyGauge(const GameState& s, plat::Platform& p);

}  // namespace hero
