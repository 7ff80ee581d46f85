// Writes the game folder: the manifest's folders, the drawn pictures and
// the synthesised sounds.
#include "game_folder.h"

#include <filesystem>

#include "png_out.h"
#include "sounds.h"

namespace folder {

namespace fs = std::filesystem;

namespace {

// Success needs both an empty error code and a directory at the path afterwards, so a folder that
// already exists passes, while any failure sets `error` to the path plus the system message.
bool makeDir(const fs::path& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir)) {
    error = dir.string() + ": cannot create the folder (" + ec.message() + ")";
    return false;
  }
  return true;
}

}  // namespace

// The root is made first, then each manifest folder under it, with names passed through
// assets::fileName; the first failure returns at once and leaves any folders already made in
// place.
bool makeFolders(const std::string& dir, std::string& error) {
  const fs::path root(dir);
  if (!makeDir(root, error)) return false;
  for (const char* sub : assets::kFolders)
    if (!makeDir(root / assets::fileName(sub), error)) return false;
  return true;
}

// The manifest check runs before any folder is made, so a mismatched set writes nothing; after
// that, a picture that fails to write stops the loop before the sounds, and pictures written
// earlier stay on disk.
bool writeGameFolder(const art::ArtSet& set, const std::string& gameDir, std::string& error) {
  if (!art::matchesManifest(set, error) || !makeFolders(gameDir, error)) return false;
  for (const art::Picture& p : set)
    if (!art::pngOut((fs::path(gameDir) / p.path).string(), p.image, error)) return false;
  return writeSounds(gameDir, error);
}

}  // namespace folder
