// The review pictures: contact sheets of everything assetgen draws and
// pictures of the running game, for looking at the art as a player sees it.
#pragma once

#include <string>

namespace review {

// Writes into `outDir` (made when missing) the contact sheets of the drawn
// pictures and of every room under `worldsDir` (the repository's worlds
// folder or a game folder), then the game's own pictures, taken from a
// headless run in a fresh game folder made in a temporary folder from the
// drawn pictures, the sounds and those rooms. False with `error` set on
// any failure; the temporary folder is removed either way.
bool writeReview(const std::string& outDir, const std::string& worldsDir, std::string& error);

}  // namespace review
