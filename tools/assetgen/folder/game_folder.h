// The game folder as assetgen writes it: the folders, pictures and sounds
// of the asset manifest.
#pragma once

#include <string>

#include "art.h"

namespace folder {

// Makes `dir` and every folder of the manifest; false with `error` set
// naming the folder that cannot be made.
bool makeFolders(const std::string& dir, std::string& error);

// Checks `set` against the manifest, then writes the folders, every
// picture of `set` and every sound into `gameDir`. Nothing is written when
// the set differs from the manifest. False with `error` set on any failure.
bool writeGameFolder(const art::ArtSet& set, const std::string& gameDir, std::string& error);

}  // namespace folder
