// State of the game shell: screens, room coordinates, room-change signals,
// checkpoint, hot keys. Read by every subsystem. Written by src/game, and
// besides by the module each group or member names: the room coordinates
// and signals are shared by the room changes (src/game), the teleport and
// death steps (src/hero), the room read (src/rooms), the cell pass and the
// editor.
//
// Words of the rule names:
//   l          the world number
//   level      a room (`level_X` column, `level_Y` row); in file names, a world
//   xy         a room change (`level_XY` the pending move, `new_xy` the
//              room-entry phase)
//   old        the checkpoint (`old_level_X`, `oldX`); kr: its mark (a cross)
//   zatichka   a used-up flag; here, a request to wipe the state files that
//              hold them
//   load       the room read (`load`), the loading screen (`load_time`)
//   save       the saved-game note (`save_key`, `save_image`); save2: write
//              the room's state files
//   intro      the title screens; quit: the quit question (2: at the titles)
//   time       a frame counter
//   setka      the editor's grid overlay; cifri: numbers
#pragma once

#include <cstdint>

// Pending room moves `level_XY`, asked for by the room keys, the screen edges
// and applied at the head of the next pass.
constexpr int32_t kNoMove = 0;
constexpr int32_t kMoveUp = 1;
constexpr int32_t kMoveDown = 2;
constexpr int32_t kMoveLeft = 3;
constexpr int32_t kMoveRight = 4;

struct Shell {
  // Screen mode passed to Graphics, set at start-up (src/game).
  int32_t width = 0;   // 640
  int32_t height = 0;  // 480
  int32_t depth = 0;   // 16 bits per pixel

  // ---- screens (written by src/game) ----
  int32_t intro = 0;       // 1: play start goes on to the title screen, 0: to the game loop
  int32_t go = 0;          // 1: the loading screen ends at load_time 99 and starts play
  int32_t load_time = 0;   // loading screen frame counter
  int32_t load3_time = 0;  // random 0..49 drawn in each loading frame (flicker when > 6)
  int32_t intro_time = 0;  // picture clock of both title screens (cycle of 1001 frames)
  int32_t channel4 = 0;    // channel of the title music
  int32_t quit2 = 0;       // quit question at the titles is up
  int32_t quit_time2 = 0;  // its frame counter (-1 right after N)

  // ---- frame end and hot keys (written by src/game; `editor` is cleared by
  // the editor when it closes) ----
  int32_t text = 0;        // F1 counter: debug overlay drawn while 0
  int32_t save_key = 0;    // 1 while the saved-game blink runs
  int32_t save_image = 0;  // frames of the saved-game blink, 1..80
  int32_t wait = 0;        // F5: 1 = every pass waits for a key before it is shown
  int32_t quit = 0;        // quit question during play is up
  int32_t quit_time = 0;   // its frame counter (-1 right after N)
  int32_t editor = 0;      // 1: the editor opens after the foreground layer of the pass

  // ---- room coordinates and room-change signals ----
  // Raised where the need arises, cleared where they are acted on. Writers:
  //   l            the teleport step (an exit, +1), the editor's room keys
  //   level_X, _Y  the room changes and play start (src/game), the teleport
  //                step (target row, checkpoint room), the editor's room keys
  //   level_XY     the room changes
  //   save2        raised by the room changes and the teleport step, cleared
  //                by the room changes when the files are written
  //   load         raised by start-up, the room changes, play start and the
  //                teleport step; cleared by the room read (src/rooms)
  //   new_xy       1 from the room changes, play start and the teleport step;
  //                2 from the room-entry resets (src/game); 0 from the cell
  //                pass's monster set-up
  //   new_xy2      raised by the room changes and the teleport step, cleared
  //                by the room-entry resets
  //   zatichka     raised by start-up and the death step (src/hero), cleared
  //                by the wipe (src/game)
  //   zatichka_2   raised by Space at either title, cleared by the wipe
  int32_t l = 0;           // world number
  int32_t level_X = 0;     // room column (grows to the right)
  int32_t level_Y = 0;     // room row (grows downwards)
  int32_t level_XY = 0;    // pending move: 1 up, 2 down, 3 left, 4 right, 0 none
  int32_t save2 = 0;       // 1: write the current room's three state files this pass
  int32_t load = 0;        // 1: read the room in this pass
  int32_t new_xy = 0;      // room-entry phase: 1 reset cells, 2 monster set-up, 0 done
  int32_t new_xy2 = 0;     // 1: reset shots and explosions
  int32_t zatichka = 0;    // 1: wipe the first and third state-file sets
  int32_t zatichka_2 = 0;  // 1: wipe the second state-file set

  // ---- checkpoint (written by the cell pass when the hero touches a
  // checkpoint, and by a new game, the next-world title and the save file's
  // load in src/game; the mark only by the cell pass) ----
  int32_t old_level_X = 0;  // checkpoint room column
  int32_t old_level_Y = 0;  // checkpoint room row
  int32_t oldX = 0;         // checkpoint hero x
  int32_t oldY = 0;         // checkpoint hero y
  int32_t xkr = 0;          // checkpoint mark x (left of its cell)
  int32_t ykr = 0;          // checkpoint mark y (top of its cell)

  // ---- editor overlays (start values set at start-up, toggled by the
  // editor) ----
  int32_t setka = 0;           // editor grid overlay on
  int32_t teleport_cifri = 0;  // editor number overlay on
};
