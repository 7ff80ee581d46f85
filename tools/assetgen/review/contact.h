// Contact sheets for reviewing the artwork: every sheet with its frame
// numbers over a checkerboard (which shows what is transparent), the hero
// pictures side by side, the small pictures together, and composed screens
// (each room as play draws it with the hero and the HUD, the loading screen
// and the quit question over the title).
#pragma once

#include <string>

#include "art.h"

namespace art {

// Writes the review pictures into `outDir` (which must exist), the rooms from
// the room files under `worldsDir` (the repository's worlds folder or a game
// folder). False with `error` set when a room file cannot be read or a
// picture cannot be written.
bool writeContactSheets(const ArtSet& set, const std::string& worldsDir, const std::string& outDir,
                        std::string& error);

}  // namespace art
