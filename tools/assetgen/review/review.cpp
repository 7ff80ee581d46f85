// The review pictures: contact sheets, then a run of the game for its own pictures.
#include "review.h"

#include <stdlib.h>

#include <filesystem>

#include "art.h"
#include "contact.h"
#include "game_folder.h"
#include "game_shots.h"

namespace review {

namespace fs = std::filesystem;

namespace {

// Whether `name` reads "level<n>" (a world's room folder).
bool isRoomFolder(const std::string& name) {
  if (name.size() <= 5 || name.compare(0, 5, "level") != 0) return false;
  for (size_t k = 5; k < name.size(); ++k)
    if (name[k] < '0' || name[k] > '9') return false;
  return true;
}

// A fresh folder below the system's temporary folder, removed on leaving.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "assetgen-review-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Copies the room folders of `worldsDir` into `gameDir`.
bool copyRooms(const std::string& worldsDir, const std::string& gameDir, std::string& error) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(worldsDir, ec)) {
    if (!e.is_directory() || !isRoomFolder(e.path().filename().string())) continue;
    fs::copy(e.path(), fs::path(gameDir) / e.path().filename(), fs::copy_options::recursive, ec);
    if (ec) break;
  }
  if (ec) error = worldsDir + ": cannot copy the rooms (" + ec.message() + ")";
  return !ec;
}

}  // namespace

bool writeReview(const std::string& outDir, const std::string& worldsDir, std::string& error) {
  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec || !fs::is_directory(outDir)) {
    error = outDir + ": cannot create the folder (" + ec.message() + ")";
    return false;
  }
  const art::ArtSet set = art::drawEverything();
  if (!art::writeContactSheets(set, worldsDir, outDir, error)) return false;
  TempFolder game;
  if (game.path().empty()) {
    error = "cannot make a temporary game folder";
    return false;
  }
  return folder::writeGameFolder(set, game.path(), error) && copyRooms(worldsDir, game.path(), error) &&
         writeGameShots(game.path(), outDir, error);
}

}  // namespace review
