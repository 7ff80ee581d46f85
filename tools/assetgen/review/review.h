// The review pictures: contact sheets of everything assetgen draws, for
// looking at the art as a player sees it.
#pragma once

#include <string>

namespace review {

// Writes into `outDir` (made when missing) the contact sheets of the drawn
// pictures and of every room under `worldsDir` (the repository's worlds
// folder or a game folder). False with `error` set on any failure.
bool writeReview(const std::string& outDir, const std::string& worldsDir, std::string& error);

}  // namespace review
