// State of the room editor. Owned by src/editor.
#pragma once

#include <cstdint>

struct Editor {
  int32_t tt = 0, tt2 = 0, tt3 = 0;  // editor working values
};
