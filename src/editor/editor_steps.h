// The editor's own steps, shared by the files of src/editor and the tests.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "state/game_state.h"

namespace editor {

// ---- room file blocks ----

// Room load: when the room file of (`l`, `level_X`, `level_Y`) is there,
// its 832 lines replace the stored values (a short file gives 0 past its
// end; lines after the 832nd are not read). A missing file, or a folder of
// that name, changes nothing. State flags and live values are not touched.
void roomLoad(GameState& s, plat::Platform& p);
// Room save: the 832 stored values into the room file of (`l`, `level_X`,
// `level_Y`), through a temporary file renamed over the old one. A file that
// cannot be written leaves the old file as it was, with a warning on stderr;
// the cells never change.
void roomSave(GameState& s, plat::Platform& p);
// Closing in another room or world than the editor opened in: the shown
// room's three state files replace the state flags (a set whose file is
// missing or unreadable gives 0 flags), so the next room change writes this
// room's flags under this room's name. Closing in the room it opened in
// keeps the flags of play as they are.
void matchStateFlags(GameState& s, plat::Platform& p);

// ---- cell hit test ----

// Hit position y of each cell row (index 1..8); rows 5 and 6 are tested
// 4 px lower and 8 px higher than they are drawn, as the game always had it.
constexpr int kHitRowY[9] = {0, 48, 96, 144, 192, 244, 280, 336, 384};
// Whether the hit frame (pointer sheet frame 6 at the mouse) shares an
// opaque pixel with frame `frame` of `image` placed at (x, y). Reads the
// mouse anew on every call.
bool hitAt(const GameState& s, plat::Platform& p, int32_t image, int frame, int x, int y);
// The cell hit test: `image` frame `frame` as the shape of cell `cell` at
// its hit position (its column's x, the hit row table's y).
bool cellHit(const GameState& s, plat::Platform& p, int32_t image, int frame, int cell);

// Position of cell `cell` in the room view and on the palette screens.
constexpr int cellX(int cell) { return 48 * (cellColumn(cell) - 1); }
constexpr int cellY(int cell) { return 48 * cellRow(cell); }

// ---- the picture of a pass ----

// Toolbar pictures, texts, "net faila", the four layers, the grid and number
// overlays and the pointer, in this order.
void drawRoomView(const GameState& s, plat::Platform& p);
// The grid overlay: `r` frame 0 on all 104 cells, column by column.
void drawGrid(const GameState& s, plat::Platform& p);

// ---- painting and number edits ----

// Under the left button, before the toolbar buttons: tile painting.
void paintTiles(GameState& s, plat::Platform& p);
// Object (right button), occupant (middle button) and foreground
// (R held) painting, in this order.
void paintOtherLayers(GameState& s, plat::Platform& p);
// The number edits (Left Shift, Z, E, X; Left Ctrl for the sign).
void editNumbers(GameState& s, plat::Platform& p);

}  // namespace editor
