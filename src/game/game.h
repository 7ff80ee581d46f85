// The game shell: start-up, the screens and the game loop as an explicit
// state machine. Each call of `step` runs the current screen up to its next
// shown picture (or through a screen that shows none, such as play start,
// or one wait for input) and says which screen comes next.
#pragma once

#include "platform/platform.h"
#include "state/game_state.h"

namespace game {

enum class Screen : int32_t {
  Loading = 0,     // loading screen
  PlayStart,       // play start (no frame of its own)
  Title,           // title screen with its quit question
  NextWorldTitle,  // next-world title with its quit question
  Game,            // one pass of the game loop
  Editor,          // one pass of the room editor (the game frame waits)
  EditorClose,     // the rest of the game frame the editor opened in
  Palette1,        // one pass of palette screen 1 (tiles), in the editor
  Palette2,        // palette screen 2 (objects)
  Palette3,        // palette screen 3 (occupants)
  Palette4,        // palette screen 4 (foreground), left through the room save
  // The waits. Each step sleeps until input comes, then asks its keys once;
  // nothing is shown until the wait ends, and the step that ends it
  // finishes the frame it began in.
  TitleQuestion,      // the title's quit question from its second frame: N or Y
  NextWorldQuestion,  // the same at the next-world title
  PlayQuestion,       // the quit question in play from its second frame: N or Y
  WaitMode,           // wait mode (F5): the game frame waits for a key before it is shown
};
const char* screenName(Screen screen);

// Start-up: the display, every sound and picture, the start values.
// Shows nothing; the next screen is the loading screen.
Screen startUp(GameState& s, plat::Platform& p);

// Runs one frame of `screen` (or the whole of play start) and returns the
// screen that follows. Leaves only by plat::ProgramExit at a program end.
Screen step(GameState& s, plat::Platform& p, Screen screen);

// Start-up, then the screens until the program ends (by plat::ProgramExit).
[[noreturn]] void run(GameState& s, plat::Platform& p);

}  // namespace game
