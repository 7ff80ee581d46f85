// replay: runs the game headless in a game folder from an input script and
// prints JSON lines of the game state at chosen frames, or saves pictures.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/state_dump.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "runner/headless_run.h"

namespace {

struct Options {
  std::string gameDir;
  std::string script;
  int64_t frames = -1;  // -1: the script's last frame
  bool dumpAll = false;
  std::set<int64_t> dump;
  std::map<int64_t, std::vector<std::string>> shots;
  bool cells = false;
};

[[noreturn]] void usage(const std::string& why) {
  std::fprintf(stderr,
               "replay: %s\nusage: replay --game-dir DIR [--script FILE] [--frames N] [--dump FRAMES|all]\n"
               "              [--shot FRAME:FILE.png]... [--cells]\n",
               why.c_str());
  std::exit(2);
}

// A frame number as the script's own are written, or a usage error.
int64_t toFrame(const std::string& text) {
  int64_t frame = 0;
  if (!plat::parseFrameNumber(text, frame))
    usage("not a frame number (a whole number from 1 to " + std::to_string(plat::kLastScriptFrame) + "): '" +
          text + "'");
  return frame;
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--game-dir") {
      o.gameDir = value();
    } else if (arg == "--script") {
      o.script = value();
    } else if (arg == "--frames") {
      o.frames = toFrame(value());
    } else if (arg == "--dump") {
      const std::string list = value();
      if (list == "all") {
        o.dumpAll = true;
        continue;
      }
      // Every item between the commas is a frame: "5,,7" and "5," are refused.
      for (size_t start = 0;;) {
        const size_t comma = list.find(',', start);
        o.dump.insert(toFrame(list.substr(start, comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else if (arg == "--shot") {
      const std::string shot = value();
      const size_t colon = shot.find(':');
      if (colon == std::string::npos) usage("--shot takes FRAME:FILE.png");
      o.shots[toFrame(shot.substr(0, colon))].push_back(shot.substr(colon + 1));
    } else if (arg == "--cells") {
      o.cells = true;
    } else {
      usage("unknown argument " + arg);
    }
  }
  if (o.gameDir.empty()) usage("--game-dir is required");
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);

  std::vector<plat::ScriptEvent> events;
  if (!o.script.empty()) {
    std::ifstream in(o.script, std::ios::binary);
    if (!in) usage("cannot read the script " + o.script);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    if (!plat::parseScript(ss.str(), events, error)) usage(o.script + ": " + error);
  }

  runner::HeadlessRun run(o.gameDir);
  plat::HeadlessBackend& backend = run.backend();
  // Without --frames the run ends with the script's last frame (or after
  // 1000 frames when there is no script).
  int64_t frames = o.frames;
  if (frames < 0) {
    frames = 1000;
    if (!events.empty()) {
      frames = 1;
      for (const plat::ScriptEvent& e : events) frames = std::max(frames, e.frame);
    }
  }
  backend.setScript(std::move(events));
  size_t soundsShown = 0;

  backend.onPresent = [&](int64_t frame, const uint16_t*) {
    std::vector<std::string> sounds;
    const auto& played = backend.played();
    for (; soundsShown < played.size(); ++soundsShown) sounds.push_back(played[soundsShown].path);
    if (o.dumpAll || o.dump.count(frame)) {
      std::cout << game::dumpState(run.state(), game::screenName(run.screen), frame, sounds, o.cells) << "\n";
    }
    auto shot = o.shots.find(frame);
    if (shot != o.shots.end()) {
      const std::vector<uint8_t> rgba = run.platform().backBufferRgba();
      for (const std::string& file : shot->second) {
        std::string why;
        if (!plat::writePng(file, plat::kScreenW, plat::kScreenH, rgba.data(), why)) {
          std::fprintf(stderr, "replay: cannot write %s: %s\n", file.c_str(), why.c_str());
        }
      }
    }
  };

  run.startUp();
  run.runTo(frames);
  if (run.exitStatus) {
    std::cout << "{\"end\":\"program\",\"status\":" << *run.exitStatus << "}" << std::endl;
  } else if (run.inputExhausted) {
    std::cout << "{\"end\":\"input\"}" << std::endl;
  } else {
    std::cout << "{\"end\":\"frames\"}" << std::endl;
  }
  return 0;
}
