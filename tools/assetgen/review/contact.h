// Contact sheets for reviewing the artwork: every sheet with its frame
// numbers over a checkerboard (which shows what is transparent), the hero
// pictures side by side, the small pictures together, the full-screen
// pictures, and each room as play draws it with its world's sheets, the
// hero in every room 1,1 and the HUD. Pictures of the running game are
// taken by game_shots.h.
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
