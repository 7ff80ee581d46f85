// State of the room editor. Written by src/editor only. The overlay switches
// (`setka`, `teleport_cifri`) and `editor` itself live in the shell state;
// the cells the editor shows and changes are the room's stored values.
//
// Words of the rule names:
//   tt     the sign of a number edit (tt, tt2, tt3 for the three edits)
//   tabf.. a layer's painting selection, named as the layer's cell table
//   open   the room play showed when the editor opened
//   spent  a press of the left button that has already done its one step
#pragma once

#include <cstdint>

struct Editor {
  // Edit signs of the number edits: +1, or -1 with Left Ctrl held.
  int32_t tt = 0;   // teleport target row
  int32_t tt2 = 0;  // occupant step
  int32_t tt3 = 0;  // occupant delay

  // The painting selections, one per layer, chosen on the palette screens
  // and kept for the whole run: tile, object, occupant, foreground.
  int32_t tabf = 0;   // tile
  int32_t tabf3 = 0;  // object
  int32_t tabf4 = 0;  // occupant
  int32_t tabf5 = 0;  // foreground

  // The room that play showed when the editor opened: world, column, row.
  // Closing in another room reads that room's state flags (see closing).
  int32_t open_l = 0;        // world
  int32_t open_level_X = 0;  // room column
  int32_t open_level_Y = 0;  // room row

  // 1 from the pass in which a room arrow stepped the room under the left
  // button until the first pass that finds the left button up: while it is
  // 1 the arrows do not step, so one click steps one room however long the
  // button is held. Written by the editor pass alone.
  int32_t arrow_spent = 0;
};
