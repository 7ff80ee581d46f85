// assetgen: writes the game folder's pictures, sounds and empty state
// folders (the room files come from the repository's worlds folder), or
// the review pictures.
//
//   assetgen GAME_DIR                             write the game folder
//   assetgen --contact-sheets OUT_DIR WORLDS_DIR  contact sheets and pictures of the game
#include <cstdio>
#include <string>

#include "art.h"
#include "game_folder.h"
#include "review.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: assetgen GAME_DIR\n"
               "       assetgen --contact-sheets OUT_DIR WORLDS_DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  bool done = false;
  if (argc == 4 && std::string(argv[1]) == "--contact-sheets") {
    done = review::writeReview(argv[2], argv[3], error);
  } else if (argc == 2 && argv[1][0] != '-') {
    done = folder::writeGameFolder(art::drawEverything(), argv[1], error);
  } else {
    return usage();
  }
  if (!done) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
