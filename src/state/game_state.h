// The whole game state: plain data grouped by subsystem, zero (or the
// world-0 constants) at program start, living for the whole run. A state is
// trivially copyable, so a test can copy, hash and compare it.
//
// The game keeps the names of its rules, transliterated words and running
// numbers (`prizhok`, `zatichka`, `ww2`); each state header has a glossary
// of its own words. Words shared by all of them:
//   cell     one of the 104 squares of a room, numbered 1..104 row by row
//            from the top left; per-cell values are tables indexed by it
//   layer    one of the four drawing layers of a cell, whose value is both a
//            sheet frame and the cell's kind
//   pass     one frame of the game loop; the cell pass: its 104 cell visits
//   flag     a value that is 0 or 1
//   parked   moved off the screen, where collision tests cannot meet it
//   _time    a clock counted in frames
//   2, 3 ... a running number that tells apart values of the same kind
#pragma once

#include <type_traits>

#include "state/assets.h"
#include "state/cellpass_state.h"
#include "state/editor_state.h"
#include "state/hero_state.h"
#include "state/room_state.h"
#include "state/shell_state.h"
#include "state/weapons.h"

struct GameState {
  Assets assets;  // picture and sound handles
  Shell shell;    // screens, room coordinates, signals, checkpoint, hot keys
  Room room;      // the 104 cells of the current room
  CellPass pass;  // cell pass constants and grid
  Hero hero;      // hero, weapons, explosions, pickups, teleport
  Editor editor;  // room editor
};

static_assert(std::is_trivially_copyable_v<GameState>);
