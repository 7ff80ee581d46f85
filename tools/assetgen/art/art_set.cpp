// The drawn pictures as a set: adding a picture under its manifest entry,
// finding it again, and checking the whole set against the manifest.
#include <algorithm>
#include <string>
#include <utility>

#include "art.h"

namespace art {

// A single picture's frame is the whole image, so its frame size is simply the image size.
void addSingle(ArtSet& set, const assets::Picture& file, Canvas image) {
  Picture p;
  p.path = assets::fileName(file.path);
  p.frameW = image.w();
  p.frameH = image.h();
  p.frames = 1;
  p.image = std::move(image);
  set.push_back(std::move(p));
}

// frames.at(0) throws on an empty list, and every frame is taken to be the first one's size. The
// column count is 8 for 64 frames and otherwise the frame count, so the 11 toolbar frames form one
// 528 x 48 row.
void addSheet(ArtSet& set, const assets::Picture& file, const std::vector<Canvas>& frames) {
  Picture p;
  p.path = assets::fileName(file.path);
  p.frameW = frames.at(0).w();
  p.frameH = frames.at(0).h();
  p.frames = int(frames.size());
  p.image = makeSheet(frames, p.frames == 64 ? 8 : p.frames);
  set.push_back(std::move(p));
}

// Returns the first picture with that file name. The static fallback has frameW 0, which frameOf
// treats as blank.
const Picture& find(const ArtSet& set, const assets::Picture& file) {
  const std::string path = assets::fileName(file.path);
  for (const Picture& p : set)
    if (p.path == path) return p;
  static const Picture kNone{};
  return kNone;
}

// For a 64-frame sheet 384 wide, cols is 8; frame 20 is column 4, row 2, cropped at (192, 96).
Canvas frameOf(const Picture& p, int k) {
  if (p.frameW == 0) return Canvas(48, 48);
  const int cols = p.image.w() / p.frameW;
  return p.image.crop((k % cols) * p.frameW, (k / cols) * p.frameH, p.frameW, p.frameH);
}

// First, each manifest entry must be drawn exactly once and with its listed sizes. If every entry
// passes but the set is larger than the count of listed entries, some extra picture exists, and
// the error names the first picture whose path no entry has.
bool matchesManifest(const ArtSet& set, std::string& error) {
  size_t listed = 0;
  auto check = [&](const assets::Picture& file) {
    ++listed;
    const std::string path = assets::fileName(file.path);
    const auto drawn =
        std::count_if(set.begin(), set.end(), [&](const Picture& p) { return p.path == path; });
    if (drawn != 1) {
      error = path + (drawn == 0 ? ": listed but not drawn" : ": drawn more than once");
      return false;
    }
    const Picture& p = find(set, file);
    if (p.frameW != file.frameW || p.frameH != file.frameH || p.frames != file.frames ||
        p.image.w() != file.fileW() || p.image.h() != file.fileH()) {
      error = path + ": drawn as " + std::to_string(p.frames) + " frames of " + std::to_string(p.frameW) +
              " x " + std::to_string(p.frameH) + ", listed as " + std::to_string(file.frames) + " of " +
              std::to_string(file.frameW) + " x " + std::to_string(file.frameH);
      return false;
    }
    return true;
  };
  for (const assets::Picture* file : assets::kPictures)
    if (!check(*file)) return false;
  for (const assets::Picture& file : assets::kHero)
    if (!check(file)) return false;
  if (set.size() != listed) {
    for (const Picture& p : set) {
      bool known = false;
      for (const assets::Picture* file : assets::kPictures) known |= assets::fileName(file->path) == p.path;
      for (const assets::Picture& file : assets::kHero) known |= assets::fileName(file.path) == p.path;
      if (!known) {
        error = p.path + ": drawn but not in the asset manifest";
        break;
      }
    }
    return false;
  }
  return true;
}

// The set comes out in this call order, though matchesManifest does not depend on the order.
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
