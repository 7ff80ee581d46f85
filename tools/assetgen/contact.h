// Contact sheets for reviewing the artwork: every sheet with its frame
// numbers over a checkerboard (which shows what is transparent), the hero
// pictures side by side, the small pictures together, and composed screens
// (each room as play draws it with the hero and the HUD, the loading screen
// and the quit question over the title).
#pragma once

#include <string>

#include "art.h"

namespace art {

// Writes the review pictures into `outDir` (which must exist). False with
// `error` set when a picture cannot be written.
bool writeContactSheets(const ArtSet& set, const std::string& outDir, std::string& error);

}  // namespace art
