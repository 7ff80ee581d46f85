// State of the room editor. Owned by src/editor. The overlay switches
// (`setka`, `teleport_cifri`) and `editor` itself live in the shell state;
// the cells the editor shows and changes are the room's stored values.
#pragma once

#include <cstdint>

struct Editor {
  int32_t tt = 0, tt2 = 0, tt3 = 0;  // edit signs of the number edits (+1, or -1 with Left Ctrl)

  // The painting selections, one per layer, chosen on the palette screens
  // and kept for the whole run: tile, object, occupant, foreground.
  int32_t tabf = 0, tabf3 = 0, tabf4 = 0, tabf5 = 0;

  // The room that play showed when the editor opened: world, column, row.
  // Closing in another room reads that room's state flags (see closing).
  int32_t open_l = 0, open_level_X = 0, open_level_Y = 0;
};
