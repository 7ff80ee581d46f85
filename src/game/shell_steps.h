// The shell's own steps, shared by the files of src/game and the tests.
#pragma once

#include "assets/asset_manifest.h"
#include "game/game.h"
#include "state/flow.h"

namespace game {

// The save file: the checkpoint in four lines.
inline constexpr const char* kSaveFile = "save\\sk.txt";

// One frame of each screen; each returns the screen that follows.
Screen loadingFrame(GameState& s, plat::Platform& p);
Screen playStart(GameState& s, plat::Platform& p);  // no frame of its own
Screen titleFrame(GameState& s, plat::Platform& p);
Screen nextWorldFrame(GameState& s, plat::Platform& p);
Screen gamePass(GameState& s, plat::Platform& p);
// One editor pass (Editor), and the end of the game frame in which the
// editor opened, run when F4 closes it (EditorClose: hot keys, overlay,
// quit question, Flip, Cls).
Screen editorFrame(GameState& s, plat::Platform& p);
Screen editorClose(GameState& s, plat::Platform& p);
// One pass of a palette screen (Palette1 to Palette4); Space goes on to the
// next screen, and from the fourth through the room save to the editor.
Screen paletteFrame(GameState& s, plat::Platform& p, Screen screen);
// The waits: the quit question at a title (TitleQuestion, NextWorldQuestion)
// and in play (PlayQuestion) from its second frame on, and wait mode. Each
// step sleeps until input comes, then asks its keys once; the step that ends
// the wait finishes the frame the wait began in.
Screen titleQuestion(GameState& s, plat::Platform& p, Screen screen);
Screen playQuestion(GameState& s, plat::Platform& p);
Screen waitMode(GameState& s, plat::Platform& p);

// The head of every game-loop pass: room keys and screen edges, state files
// of the room being left, the room move, wipes, room-entry resets,
// `stop_prijok` = 0.
void roomChanges(GameState& s, plat::Platform& p);
// The end of every game-loop pass: hot keys, saved-game blink, overlay, wait
// mode, quit question, then Flip and Cls. Returns Game when the frame was
// shown, Loading after Y at the quit question (the pass is cut), WaitMode
// or PlayQuestion when the frame waits (not shown yet).
Screen frameEnd(GameState& s, plat::Platform& p);
void drawOverlay(const GameState& s, plat::Platform& p);
// The picture of the step shown and the back buffer cleared; then `next`.
Screen showPicture(plat::Platform& p, Screen next);

// Loads one picture of the manifest with its frame grid (a sheet by
// LoadAnimImage, a single picture by LoadImage); 0 when it cannot be loaded.
int32_t loadPicture(plat::Platform& p, const assets::Picture& file);
// What the platform is asked to decode ahead for that picture.
plat::Platform::PictureRequest pictureRequest(const assets::Picture& file);
// Starts decoding the tile sheets the world `l` now names on worker threads,
// so that the title's Space finds them ready.
void decodeWorldSheetsAhead(const GameState& s, plat::Platform& p);

// Writes the three state files of room (column, row) from the flags in memory.
void writeStateFiles(GameState& s, plat::Platform& p);
// Writes 104 lines "0" into the files of one state-file set for columns and
// rows 1 to 25.
void wipeStateFiles(plat::Platform& p, int set);
// Every shot slot moved to y -100; flight flags unchanged.
void parkShots(Hero& h);

}  // namespace game
