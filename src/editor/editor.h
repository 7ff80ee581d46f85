// The room editor: opened after the foreground layer of a game-loop pass
// while `editor` = 1, then run
// as its own screens, one editor pass per step of the screen machine.
//
// Glossary: a "pass" draws the room view with its toolbar, texts and
// overlays, lets the mouse and keys change the cells, shows the picture and
// clears the back buffer. A pass "cut" by a room load or save (a room key or
// arrow, the save button) shows nothing of itself: the next pass draws over
// whatever the back buffer then holds.
#pragma once

#include "platform/platform.h"
#include "state/flow.h"
#include "state/game_state.h"

namespace editor {

// Opening, inside the game frame after the foreground layer: clears the back
// buffer and loads the room file of the current room (the cells keep their
// values when it is missing). Shows nothing; the editor passes follow.
void openEditor(GameState& s, plat::Platform& p);

// One editor pass, in this order:
//   - F4 (one press: `editor` = 0, the pass goes on); Space: palette screens
//   - key 1: grid overlay; key 2: number overlay; keys 9, 0: world - 1, + 1
//   - toolbar pictures, texts, "net faila", the four layers, grid overlay,
//     number overlay, pointer
//   - left button: tile painting, then the toolbar buttons (the first hit
//     acts; a room arrow steps once per press, however long it is held)
//   - right, middle button, R: object, occupant, foreground painting
//   - number edits; room keys A, W, D, S (one room step at most)
//   - show, clear; F4 (any count): close
// Returns EditorPass (the next pass follows: after a shown picture or a
// cut), Palette (Space: palette screen 1 follows) or EditorClose (F4 at the
// end of the pass closed the editor: the rest of the game frame follows,
// with `editor` = 0 and the state flags made to match the room shown). The exit button ends the
// program by plat::ProgramExit.
Flow editorPass(GameState& s, plat::Platform& p);

// One pass of palette screen `screen` (1 tiles, 2 objects, 3 occupants,
// 4 foreground): the sheet's 64 frames, the grid overlay, the held trigger
// choosing the screen's painting selection, the selection's number, the
// pointer, then Space or show and clear. Returns the screen of the next
// step: the same one, the next one after Space (the picture of the pass is
// not shown), or 0 after Space on screen 4 and the room save that follows
// it: the editor pass comes next.
int palettePass(GameState& s, plat::Platform& p, int screen);

}  // namespace editor
