// probe: loads one picture or sound file with the game's own loaders and
// prints what the game would get, as one JSON line.
//
//   probe image FILE [W H N] [--out DIR]
//     {"width":W,"height":H,"frames":N,"solid":[solid pixels per frame]}
//     Without W H N the whole picture is one frame (as LoadImage). --out
//     writes each frame as DIR/frame_000.png ..., solid pixels opaque and
//     the rest fully transparent, i.e. exactly what DrawImage copies.
//   probe sound FILE
//     {"channels":C,"rate":R,"frames":F} of the decoded source.
//
// Exit status 0 on success; 1 with one line on stderr when the game would
// refuse the file; 2 on a usage error.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

constexpr const char* kUsage =
    "usage: probe image FILE [W H N] [--out DIR]\n"
    "       probe sound FILE\n";

int usage(const std::string& why) {
  std::cerr << "probe: " << why << "\n" << kUsage;
  return 2;
}

int refuse(const std::string& file, const std::string& why) {
  std::cerr << "probe: cannot load " << file << ": " << why << "\n";
  return 1;
}

// A whole decimal number, or false.
bool parseInt(const std::string& text, int& out) {
  try {
    size_t used = 0;
    const long v = std::stol(text, &used, 10);
    if (used != text.size() || v < INT32_MIN || v > INT32_MAX) return false;
    out = int(v);
    return true;
  } catch (...) {
    return false;
  }
}

// The game writes "\" as its separator; both are one separator here too.
std::string gamePath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

int probeImage(const std::vector<std::string>& args, const std::string& outDir) {
  if (args.size() != 1 && args.size() != 4) return usage("image takes FILE or FILE W H N");
  const std::string file = gamePath(args[0]);
  int w = 0, h = 0, n = 1;
  if (args.size() == 4 && (!parseInt(args[1], w) || !parseInt(args[2], h) || !parseInt(args[3], n)))
    return usage("W H N must be whole numbers");

  int sheetW = 0, sheetH = 0;
  std::vector<uint8_t> rgba;
  std::string why;
  plat::Image im;
  // The same bounds as LoadImage (whole) or LoadAnimImage (W H N).
  const plat::PictureBounds bounds = args.size() == 1 ? plat::pictureBounds() : plat::sheetBounds(w, h, n);
  if (!plat::decodePng(file, bounds, sheetW, sheetH, rgba, why)) return refuse(file, why);
  if (args.size() == 1) {
    w = sheetW;
    h = sheetH;
  }
  if (!plat::cutSheet(rgba, sheetW, sheetH, w, h, n, im, why)) return refuse(file, why);

  if (!outDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) return refuse(file, "cannot make " + outDir + ": " + ec.message());
    for (int f = 0; f < im.frames; ++f) {
      std::vector<uint8_t> shown = im.rgba[size_t(f)];
      for (size_t i = 0; i < im.solid[size_t(f)].size(); ++i) {
        uint8_t* px = &shown[i * 4];
        if (im.solid[size_t(f)][i]) {
          px[3] = 255;
        } else {
          px[0] = px[1] = px[2] = px[3] = 0;
        }
      }
      char name[32];
      std::snprintf(name, sizeof name, "/frame_%03d.png", f);
      if (!plat::writePng(outDir + name, im.width, im.height, shown.data(), why))
        return refuse(file, "cannot write " + outDir + name + ": " + why);
    }
  }

  std::cout << "{\"width\":" << im.width << ",\"height\":" << im.height << ",\"frames\":" << im.frames
            << ",\"solid\":[";
  for (int f = 0; f < im.frames; ++f) {
    const auto& solid = im.solid[size_t(f)];
    std::cout << (f ? "," : "") << std::count(solid.begin(), solid.end(), uint8_t(1));
  }
  std::cout << "]}\n";
  return 0;
}

int probeSound(const std::vector<std::string>& args) {
  if (args.size() != 1) return usage("sound takes FILE");
  const std::string file = gamePath(args[0]);
  plat::SoundData sound;
  std::string why;
  if (!plat::decodeOgg(file, sound, why)) return refuse(file, why);
  std::cout << "{\"channels\":" << sound.channels << ",\"rate\":" << sound.rate
            << ",\"frames\":" << sound.frames() << "}\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  std::string outDir;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--out") {
      if (i + 1 >= argc) return usage("--out needs a folder");
      outDir = argv[++i];
    } else if (a == "-h" || a == "--help") {
      std::cout << kUsage;
      return 0;
    } else {
      args.push_back(a);
    }
  }
  if (args.empty()) return usage("nothing to probe");
  const std::string kind = args.front();
  args.erase(args.begin());
  if (kind == "image") return probeImage(args, outDir);
  if (!outDir.empty()) return usage("--out is for images");
  if (kind == "sound") return probeSound(args);
  return usage("unknown kind \"" + kind + "\"");
}
