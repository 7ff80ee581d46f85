// The room in memory: the 104 cells of the current room as cell-indexed
// tables. Index 1..104 is the cell number (row by row from the top left);
// index 0 is unused. Every group says who writes it: the room read on entry
// (src/rooms, through src/roomfile), the cell pass, the room-entry resets
// and play start (src/game), and the editor.
//
// Words of the rule names:
//   tab        a layer and its sheet: `tabf` tiles, `tabf3` objects, `tabf4`
//              occupants, `tabf5` foreground
//   f3, f4     the object layer, the occupant layer
//   t_y1, t_y2 a teleporter's target row and arrival y
//   zatichka   a used-up flag (a plug), one per room state file
//   n..x       the occupant's x: `nx` offset, `nxs` step
//   np         the cell's monster bullet: `npx`, `npy` position, `npf`
//              picture, `npx_go` state
//   time       a clock (`tabf3_time` cell timer, `tabf4_time` step phase);
//              time2: the occupant's delay
//   fire       the behaviour counter, which counts towards a shot
//   poison     gas
//   pushka     cannon; ppy: its shell's offset below the cell's top
//   kind       a layer value read as what stands in the cell (state/kinds.h
//              names every kind)
#pragma once

#include <array>
#include <cstdint>

constexpr int kCells = 104;                         // cells of a room
constexpr int kCols = 13;                           // cell columns
constexpr int kRows = 8;                            // cell rows
using CellTable = std::array<int32_t, kCells + 1>;  // one value per cell, [1..104]

// Parking. Collision tests read positions only, never flight states, so a
// monster bullet or cannon shell that leaves play is moved off the screen,
// where nothing can meet it.
constexpr int32_t kBulletParkedX = 700;         // bullet x `npx` after it hit the hero, and on room entry
constexpr int32_t kBulletParkedByWallX = 1152;  // bullet x after it hit a wall
constexpr int32_t kShellParked = 700;           // shell offset `ppy` of a parked shell, and on room entry

struct Room {
  // ---- stored values: the room file's eight blocks, in file order ----
  // Read from the room file on room entry (src/rooms) and by the editor's
  // open and load; painted and numbered by the editor. In play the cell pass
  // writes back the object and occupant kinds, step and delay of its visits
  // (its monster set-up turns walkers), the room step clears the occupant of
  // a gone occupant, and play start (src/game) sets every occupant step.
  CellTable tabf{};         // tile layer (frame of `tab`)
  CellTable tabf3{};        // object layer (frame of `tab3`, object kind)
  CellTable tabf4{};        // occupant layer (frame of `tab4`, occupant kind; 0 none)
  CellTable tabt_y1{};      // teleport target row
  CellTable tabt_y2{};      // arrival y (hero top edge goes to this + 12)
  CellTable tabf5{};        // foreground layer (frame of `tab5`; 1 and 2 turn walkers)
  CellTable nxs{};          // occupant step, pixels per move
  CellTable tabf4_time2{};  // occupant delay, frames

  // ---- state flags, one per room state file (0 or 1) ----
  // Read from the state files on room entry (src/rooms) and by the editor
  // when it closes in another room; set by the cell pass (hits, pickups).
  CellTable zatichka{};    // object used up
  CellTable zatichka2_{};  // chip taken
  CellTable zatichka3_{};  // occupant gone

  // ---- live values, kept by the cell pass ----
  // Written by the cell pass's visits, counters and monster set-up; the
  // room-entry resets (src/game) clear the offsets, behaviour counters,
  // bullets and shells (and the world-1 cell timers).
  CellTable nx{};            // occupant offset
  CellTable npx{};           // bullet x
  CellTable npy{};           // bullet y
  CellTable npf{};           // bullet picture
  CellTable npx_go{};        // bullet state: 0 none in flight, else how it moves
  CellTable tabf3_time{};    // cell timer 1..64: blinkers and animations switch by it
  CellTable tabf4_time{};    // step phase of a walker 0..2
  CellTable tabf4_fire{};    // behaviour counter: walking, announcing, firing and standing by it
  CellTable poison{};        // gas counter, the clock of the gas cycle
  CellTable tabf3_pushka{};  // cannon timer, the clock of the cannon cycle
  CellTable ppy{};           // shell offset below the cell's top
};

// Column (1..13) and row (1..8) of a cell number, and back.
constexpr int cellColumn(int cell) { return (cell - 1) % kCols + 1; }
constexpr int cellRow(int cell) { return (cell - 1) / kCols + 1; }
constexpr int cellAt(int column, int row) { return (row - 1) * kCols + column; }
