// The built game folder: every picture of the manifest loads with its frame
// grid and nothing else is there, the frames the game and the editor rely on
// are opaque or clear as they must be, the committed room files are well
// formed and hold the hero at the start, and assetgen writes the same bytes
// on every run, refuses pictures that differ from the manifest and fails
// cleanly on a bad folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art.h"
#include "assets/asset_manifest.h"
#include "game_shots.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "state/hero_state.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
using testsupport::builtGameDir;
using testsupport::readWholeFile;

namespace {

// assetgen is built beside the game folder: <build>/game and <build>/tools/assetgen.
std::string assetgenPath() {
  return (fs::path(builtGameDir()).parent_path() / "tools/assetgen/assetgen").string();
}

class BuiltPictures : public ::testing::Test {
 protected:
  BuiltPictures() : p(std::make_unique<plat::HeadlessBackend>(), builtGameDir()) {}

  // Loads as the game does; fails the test when the load fails. The pointer
  // is valid until the next load.
  const plat::Image* load(const assets::Picture& file) {
    const int32_t handle = file.frames == 1
                               ? p.LoadImage(file.path)
                               : p.LoadAnimImage(file.path, file.frameW, file.frameH, 0, file.frames);
    EXPECT_NE(handle, 0) << file.path;
    return handle ? p.image(handle) : nullptr;
  }
  static int solidCount(const plat::Image& img, int frame) {
    int n = 0;
    for (uint8_t s : img.solid[frame]) n += s;
    return n;
  }
  static bool solidAt(const plat::Image& img, int frame, int x, int y) {
    return img.solid[frame][size_t(y) * img.width + x] != 0;
  }

  plat::Platform p;
};

TEST_F(BuiltPictures, EveryPictureLoadsWithItsFrameGrid) {
  std::vector<const assets::Picture*> all(std::begin(assets::kPictures), std::end(assets::kPictures));
  for (const assets::Picture& hero : assets::kHero) all.push_back(&hero);
  for (const assets::Picture* file : all) {
    SCOPED_TRACE(file->path);
    const plat::Image* img = load(*file);
    if (!img) continue;
    EXPECT_EQ(img->frames, file->frames);
    EXPECT_EQ(img->width, file->frameW);
    EXPECT_EQ(img->height, file->frameH);
  }
}

// assetgen writes exactly the manifest: every picture, sound and folder it
// lists, and no other picture or sound.
TEST(BuiltFolder, HoldsExactlyTheManifestsFiles) {
  std::set<std::string> listed;
  for (const assets::Picture* file : assets::kPictures) listed.insert(assets::fileName(file->path));
  for (const assets::Picture& file : assets::kHero) listed.insert(assets::fileName(file.path));
  for (const char* sound : assets::kSounds) listed.insert(assets::fileName(sound));
  std::set<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(builtGameDir())) {
    const std::string ext = e.path().extension().string();
    if (ext == ".png" || ext == ".ogg") found.insert(fs::relative(e.path(), builtGameDir()).generic_string());
  }
  EXPECT_EQ(found, listed);
  for (const char* folder : assets::kFolders)
    EXPECT_TRUE(fs::is_directory(fs::path(builtGameDir()) / assets::fileName(folder))) << folder;
}

TEST_F(BuiltPictures, FramesThatMustBeOpaqueOrClear) {
  struct Case {
    const assets::Picture& file;
    std::vector<int> opaque, clear;
  };
  std::vector<int> allFrames;
  for (int f = 0; f < 64; ++f) allFrames.push_back(f);
  const Case cases[] = {
      // Tile frames are opaque: the editor paints a tile by overlap with the cell's own tile.
      {assets::pic::tab1, allFrames, {}},
      {assets::pic::tab1_2, allFrames, {}},
      {assets::pic::tab1_tovel, allFrames, {}},
      {assets::pic::tab1_brunnvak, allFrames, {}},
      {assets::pic::tab1_pelzo, allFrames, {}},
      // Frame 0 is drawn in every empty cell; frame 12 is the editor's hit shape of a whole cell.
      {assets::pic::plane2, {12}, {0}},
      {assets::pic::plane2_2, {12}, {0}},
      {assets::pic::plane2_tovel, {12}, {0}},
      {assets::pic::tab5, {12}, {0}},
      {assets::pic::tab4, {}, {0}},
      {assets::pic::tab4_2, {}, {0}},
      {assets::pic::tab4_tovel, {}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.path);
    const plat::Image* img = load(c.file);
    ASSERT_NE(img, nullptr);
    for (int f : c.opaque) EXPECT_EQ(solidCount(*img, f), 48 * 48) << "frame " << f;
    for (int f : c.clear) EXPECT_EQ(solidCount(*img, f), 0) << "frame " << f;
  }
}

TEST_F(BuiltPictures, BlackTileIsOpaqueBlack) {
  const plat::Image* img = load(assets::pic::tile_black);
  ASSERT_NE(img, nullptr);
  ASSERT_FALSE(img->rgb565[0].empty());
  for (size_t k = 0; k < img->rgb565[0].size(); ++k) {
    ASSERT_EQ(img->rgb565[0][k], 0) << "pixel " << k;
    ASSERT_EQ(img->solid[0][k], 1) << "pixel " << k;
  }
}

TEST_F(BuiltPictures, PointerHitsWithItsTipOnly) {
  const plat::Image* img = load(assets::pic::cursors);
  ASSERT_NE(img, nullptr);
  EXPECT_TRUE(solidAt(*img, 0, 0, 0)) << "the arrow's tip is its top-left pixel";
  EXPECT_TRUE(solidAt(*img, 6, 0, 0)) << "the hit frame is solid at the tip";
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (x > 1 || y > 1) {
        EXPECT_FALSE(solidAt(*img, 6, x, y)) << "hit frame solid at " << x << "," << y;
      }
}

TEST_F(BuiltPictures, GridSquareIsAnOutline) {
  const plat::Image* img = load(assets::pic::reshotka1);
  ASSERT_NE(img, nullptr);
  EXPECT_GT(solidCount(*img, 0), 0);
  for (int y = 4; y < 44; ++y)
    for (int x = 4; x < 44; ++x) ASSERT_FALSE(solidAt(*img, 0, x, y)) << x << "," << y;
}

// The game puts the hero's feet at y + 84: every picture of it standing,
// turning, jumping or walking has its soles on row 83 and nothing below.
TEST_F(BuiltPictures, HeroStandsOnRow83AndPicture34IsHidden) {
  for (int k = 1; k <= 27; ++k) {
    const plat::Image* img = load(assets::heroPicture(k));
    ASSERT_NE(img, nullptr);
    int lowest = -1;
    for (int y = 0; y < img->height; ++y)
      for (int x = 0; x < img->width; ++x)
        if (solidAt(*img, 0, x, y)) lowest = y;
    EXPECT_EQ(lowest, 83) << "picture " << k;
  }
  const plat::Image* hidden = load(assets::heroPicture(kHiddenPicture));
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(solidCount(*hidden, 0), 0);
}

// ---- room files ----

std::vector<std::string> roomFiles(const std::string& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(fs::path(testsupport::worldsDir()) / folder))
    if (e.is_regular_file()) out.push_back(e.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

// A decimal integer, "-" before negatives, ended by CR LF.
bool isNumberLine(const std::string& line) {
  size_t k = line.size() > 0 && line[0] == '-' ? 1 : 0;
  const size_t digits = line.size() >= 2 ? line.size() - 2 : 0;
  if (line.size() < k + 3 || line.compare(digits, 2, "\r\n") != 0) return false;
  for (; k < digits; ++k) {
    if (line[k] < '0' || line[k] > '9') return false;
  }
  return true;
}

std::vector<int> readRoom(const std::string& path) {
  const std::string text = readWholeFile(path);
  std::vector<int> values;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at + 1);
    EXPECT_TRUE(isNumberLine(line)) << path << " line " << values.size() + 1;
    values.push_back(std::atoi(line.c_str()));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return values;
}

TEST(WorldRooms, EveryRoomFileHas832NumericLinesAndDrawableLayers) {
  for (const char* folder : {"level0", "level1"}) {
    const auto files = roomFiles(folder);
    EXPECT_FALSE(files.empty()) << folder;
    for (const std::string& f : files) {
      const std::vector<int> v = readRoom(f);
      ASSERT_EQ(v.size(), 832u) << f;
      for (int block : {0, 1, 2, 5})
        for (int cell = 0; cell < 104; ++cell) {
          const int value = v[block * 104 + cell];
          EXPECT_TRUE(value >= 0 && value < 64) << f << " block " << block + 1 << " cell " << cell + 1;
        }
    }
  }
}

// New games start in room 1,1 at (144, 253) in world 0 and (144, 252) in
// world 1: the hero (x 144..191) lands on row 7 and needs rows 5 and 6 free.
TEST(WorldRooms, StartRoomsHoldTheHeroOnRowSeven) {
  struct Start {
    const char* file;
    int solidBelow;  // tile values below this are solid for the hero
  };
  for (const Start& s : {Start{"level0/x1y1.txt", 22}, Start{"level1/x1y1.txt", 20}}) {
    const std::vector<int> v = readRoom((fs::path(testsupport::worldsDir()) / s.file).string());
    ASSERT_EQ(v.size(), 832u) << s.file;
    auto tile = [&](int col, int row) { return v[(row - 1) * 13 + (col - 1)]; };
    EXPECT_LT(tile(4, 7), s.solidBelow) << s.file << ": floor under the start";
    EXPECT_GE(tile(4, 6), s.solidBelow) << s.file << ": room for the body";
    EXPECT_GE(tile(4, 5), s.solidBelow) << s.file << ": room for the head";
  }
}

// ---- the generator ----

std::map<std::string, std::string> folderBytes(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const std::string rel = fs::relative(e.path(), dir).string();
    out[rel] = e.is_regular_file() ? readWholeFile(e.path().string()) : std::string("<dir>");
  }
  return out;
}

int runAssetgen(const std::string& args) {
  return std::system(("\"" + assetgenPath() + "\" " + args + " 2>/dev/null").c_str());
}

TEST(Assetgen, WritesTheSameBytesOnEveryRun) {
  testsupport::TempDir a, b;
  ASSERT_EQ(runAssetgen("\"" + a.path() + "\""), 0);
  ASSERT_EQ(runAssetgen("\"" + b.path() + "\""), 0);
  const auto first = folderBytes(a.path()), second = folderBytes(b.path());
  EXPECT_GT(first.size(), 100u);
  ASSERT_EQ(first.size(), second.size());
  for (const auto& [name, bytes] : first) {
    ASSERT_TRUE(second.count(name)) << name;
    EXPECT_TRUE(bytes == second.at(name)) << name << " differs between runs";
  }
  for (const char* empty : {"level_zatichki", "level_zatichki2", "level_zatichki3", "save"}) {
    EXPECT_TRUE(fs::is_directory(fs::path(a.path()) / empty)) << empty;
    EXPECT_TRUE(fs::is_empty(fs::path(a.path()) / empty)) << empty;
  }
}

TEST(Assetgen, FailsCleanlyWhenTheFolderCannotBeMade) {
  testsupport::TempDir dir;
  testsupport::writeWholeFile(dir.file("plain"), "not a folder");
  EXPECT_NE(runAssetgen("\"" + dir.file("plain") + "/game\""), 0);
  EXPECT_NE(runAssetgen(""), 0) << "no folder given";
}

// assetgen refuses to write a set of pictures that differs from the manifest.
TEST(Assetgen, ChecksWhatItDrawsAgainstTheManifest) {
  // Blank pictures in every listed grid: the set the manifest asks for.
  art::ArtSet listed;
  auto add = [&](const assets::Picture& file) {
    if (file.frames == 1)
      art::addSingle(listed, file, art::Canvas(file.frameW, file.frameH));
    else
      art::addSheet(listed, file,
                    std::vector<art::Canvas>(size_t(file.frames), art::Canvas(file.frameW, file.frameH)));
  };
  for (const assets::Picture* file : assets::kPictures) add(*file);
  for (const assets::Picture& file : assets::kHero) add(file);
  std::string error;
  ASSERT_TRUE(art::matchesManifest(listed, error)) << error;

  const std::string weapon3 = assets::fileName(assets::pic::weapon3.path);
  auto at = [](art::ArtSet& set, const std::string& path) -> art::Picture& {
    return *std::find_if(set.begin(), set.end(), [&](const art::Picture& p) { return p.path == path; });
  };
  struct Case {
    const char* what;
    std::function<void(art::ArtSet&)> spoil;
    std::string blamed;  // the path the message names
  };
  const Case cases[] = {
      {"a picture left out", [&](art::ArtSet& s) { s.erase(s.begin() + 3); },
       assets::fileName(assets::kPictures[3]->path)},
      {"a picture drawn twice", [&](art::ArtSet& s) { s.push_back(at(s, weapon3)); }, weapon3},
      {"a frame one pixel wider", [&](art::ArtSet& s) { at(s, weapon3).frameW += 1; }, weapon3},
      {"a frame missing", [&](art::ArtSet& s) { at(s, weapon3).frames -= 1; }, weapon3},
      {"the sheet laid out in another grid",
       [&](art::ArtSet& s) { at(s, weapon3).image = art::Canvas(38 * 2, 45 * 2); }, weapon3},
      {"a picture the manifest does not list",
       [&](art::ArtSet& s) {
         art::addSingle(s, {"sprites\\stray.png", 4, 4, 1}, art::Canvas(4, 4));
       },
       "sprites/stray.png"},
  };
  for (const Case& c : cases) {
    art::ArtSet set = listed;
    c.spoil(set);
    error.clear();
    EXPECT_FALSE(art::matchesManifest(set, error)) << c.what;
    EXPECT_NE(error.find(c.blamed), std::string::npos) << c.what << ": " << error;
  }
}

// The review's pictures of the game: each taken on its own screen, and each
// a picture of its own (a step that no longer reaches its screen fails).
TEST(AssetgenReview, TakesTheGamesOwnPictures) {
  testsupport::GameDir game;
  testsupport::TempDir out;
  std::string error;
  ASSERT_TRUE(review::writeGameShots(game.dir.path(), out.path(), error)) << error;
  const char* names[] = {"game_loading.png",
                         "game_title.png",
                         "game_quit_title.png",
                         "game_play.png",
                         "game_saved.png",
                         "game_quit_play.png",
                         "game_editor.png",
                         "game_palette_tiles.png",
                         "game_palette_objects.png",
                         "game_palette_occupants.png",
                         "game_palette_foreground.png"};
  std::set<std::string> pictures;
  for (const char* name : names) {
    const std::string bytes = readWholeFile(out.file(name));
    EXPECT_FALSE(bytes.empty()) << name;
    pictures.insert(bytes);
  }
  EXPECT_EQ(pictures.size(), std::size(names)) << "two steps show the same picture";
}

}  // namespace
