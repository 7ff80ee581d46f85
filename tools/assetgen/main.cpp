// assetgen: writes the game folder's pictures, sounds and empty state
// folders (the room files come from the repository's worlds folder), or
// renders contact sheets of every picture for review.
//
//   assetgen GAME_DIR                             write the game folder
//   assetgen --contact-sheets OUT_DIR WORLDS_DIR  contact sheets and composed screens
#include <cstdio>
#include <filesystem>
#include <string>

#include "art.h"
#include "contact.h"
#include "png_out.h"
#include "sounds.h"

namespace fs = std::filesystem;

namespace art {

void addSingle(ArtSet& set, const std::string& path, Canvas image) {
  Picture p;
  p.path = path;
  p.frameW = image.w();
  p.frameH = image.h();
  p.frames = 1;
  p.image = std::move(image);
  set.push_back(std::move(p));
}

void addSheet(ArtSet& set, const std::string& path, const std::vector<Canvas>& frames) {
  Picture p;
  p.path = path;
  p.frameW = frames.at(0).w();
  p.frameH = frames.at(0).h();
  p.frames = int(frames.size());
  p.image = makeSheet(frames, p.frames == 64 ? 8 : p.frames);
  set.push_back(std::move(p));
}

ArtSet drawEverything() {
  ArtSet set;
  addHero(set);
  addTiles(set);
  addObjects(set);
  addOccupants(set);
  addForeground(set);
  addWeapons(set);
  addHud(set);
  addScreens(set);
  addEditorArt(set);
  return set;
}

}  // namespace art

namespace {

bool makeDir(const fs::path& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    error = dir.string() + ": cannot create the folder (" + ec.message() + ")";
    return false;
  }
  return true;
}

bool writeGameDir(const std::string& gameDir, std::string& error) {
  const fs::path root(gameDir);
  for (const char* sub : {"", "sprites", "sprites/level", "sprites/monsters", "level_zatichki",
                          "level_zatichki2", "level_zatichki3", "save"})
    if (!makeDir(*sub ? root / sub : root, error)) return false;
  for (const art::Picture& p : art::drawEverything())
    if (!art::pngOut((root / p.path).string(), p.image, error)) return false;
  return writeSounds(gameDir, error);
}

int usage() {
  std::fprintf(stderr,
               "usage: assetgen GAME_DIR\n"
               "       assetgen --contact-sheets OUT_DIR WORLDS_DIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  if (argc == 4 && std::string(argv[1]) == "--contact-sheets") {
    if (!makeDir(argv[2], error) ||
        !art::writeContactSheets(art::drawEverything(), argv[3], argv[2], error)) {
      std::fprintf(stderr, "assetgen: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (argc != 2 || argv[1][0] == '-') return usage();
  if (!writeGameDir(argv[1], error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
