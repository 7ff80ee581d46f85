// Writes a canvas as an 8-bit RGBA PNG, the same bytes on every run.
#pragma once

#include <string>

#include "draw.h"

namespace art {

// Every pixel is written opaque (alpha 255, colour snapped to the nearest
// RGB565 colour) or fully clear (alpha 0, colour 0), since the game draws
// pixels of alpha 128 and more and leaves the rest out. No time or text
// chunks are written. The file goes through a temporary name and is renamed
// when complete. False with `error` set when it cannot be written.
bool pngOut(const std::string& path, const Canvas& c, std::string& error);

// The colour pngOut would write for `c`.
Rgba snap565(Rgba c);

}  // namespace art
