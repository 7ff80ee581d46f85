// soak: random play over many frames, headless, in a copy of the game
// folder: walking, jumping, firing, weapon changes, room keys, deaths by
// self-destruct, saves and loads, quits to the title and program ends (the
// game then starts again, as a player would start it). Prints a progress
// line every 10,000 frames, then one JSON line of what happened, the memory
// it took and any temporary file left behind. Run it under the sanitizer
// build through tools/soak/soak.sh, which also scans stderr for sanitizer
// reports.
//
//   soak --game-dir DIR [--frames N] [--seed S]
//
// Exit status 0 when the run finished with no leftover temporary file and
// no open file between frames; 1 otherwise; 2 on a usage error.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/headless_backend.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "runner/headless_run.h"
#include "state/game_state.h"

namespace {

namespace fs = std::filesystem;

// Resident and peak memory of this process, in KiB, from /proc.
long procStatus(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string key = std::string(field) + ":";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
  return -1;
}

// Files a write leaves behind when it is cut short.
std::vector<std::string> temporaries(const std::string& dir) {
  std::vector<std::string> found;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.find(".skvtmp-") != std::string::npos || name.find(".tmp-") != std::string::npos)
      found.push_back(e.path().string());
  }
  return found;
}

struct Counts {
  int64_t frames = 0, deaths = 0, roomChanges = 0, saves = 0, loads = 0, quits = 0, programEnds = 0;
  int64_t openFilesSeen = 0;
};

// The keys pressed for the next frame, by what is on the screen.
class Player {
 public:
  explicit Player(uint32_t seed) : rng_(seed) {}

  void plan(plat::HeadlessBackend& b, game::Screen screen, int64_t frame, Counts& n) {
    using namespace plat::key;
    auto chance = [&](int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(rng_) == 1; };
    if (screen == game::Screen::Title || screen == game::Screen::NextWorldTitle) {
      if (screen == game::Screen::Title && chance(40)) {
        b.tap(frame, F3);
        ++n.loads;
      } else if (chance(200)) {
        b.tap(frame, Esc);
        b.tap(frame + 1, chance(2) ? N : Y);
      } else if (chance(10)) {
        b.tap(frame, Space);
      }
      return;
    }
    if (screen != game::Screen::Game) return;
    // Held walking, in spells of a few frames.
    if (walkLeft_ <= 0) {
      if (walkKey_) b.release(frame, walkKey_);
      walkKey_ = chance(3) ? 0 : (chance(2) ? Left : Right);
      walkLeft_ = std::uniform_int_distribution<int>(5, 60)(rng_);
      if (walkKey_) b.hold(frame, walkKey_);
    }
    --walkLeft_;
    if (chance(25)) b.tap(frame, Up);
    if (chance(15)) b.tap(frame, Space);
    if (chance(200)) b.tap(frame, Q);
    if (chance(250)) {
      static constexpr int kRoomKeys[] = {W, A, S, D};
      b.tap(frame, kRoomKeys[std::uniform_int_distribution<int>(0, 3)(rng_)]);
    }
    if (chance(500)) b.tap(frame, Enter);  // self-destruct
    if (chance(400)) {
      b.tap(frame, F2);
      ++n.saves;
    }
    if (chance(3000)) {
      b.tap(frame, Esc);
      b.tap(frame + 1, chance(3) ? N : Y);
      ++n.quits;
    }
  }
  void releaseAll(plat::HeadlessBackend& b, int64_t frame) {
    if (walkKey_) b.release(frame, walkKey_);
    walkKey_ = 0;
    walkLeft_ = 0;
  }

 private:
  std::mt19937 rng_;
  int walkKey_ = 0;
  int walkLeft_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  int64_t frames = 100000;
  uint32_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--game-dir")
      dir = argv[i + 1];
    else if (a == "--frames")
      frames = std::atoll(argv[i + 1]);
    else if (a == "--seed")
      seed = uint32_t(std::atol(argv[i + 1]));
  }
  if (dir.empty() || frames < 1 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: soak --game-dir DIR [--frames N] [--seed S]\n");
    return 2;
  }

  Counts n;
  Player player(seed);
  std::vector<long> rssEvery10k;
  while (n.frames < frames) {
    // One start of the program, until it ends.
    runner::HeadlessRun run(dir);
    plat::HeadlessBackend& backend = run.backend();
    backend.idlePollLimit = 50;
    run.startUp();
    const GameState* state = &run.state();
    int32_t lastX = state->shell.level_X, lastY = state->shell.level_Y, lastDeath = 0;
    while (!run.exitStatus && n.frames < frames) {
      const int64_t before = run.frame();
      player.plan(backend, run.screen, before + 1, n);
      run.stepOnce();
      if (run.inputExhausted) {
        // A question waiting for a key ran out of them: it gets an N.
        backend.tap(run.frame() + 1, plat::key::N);
        run.inputExhausted = false;
      }
      backend.clearPlayed();  // nobody reads them here
      const int64_t shown = run.frame() - before;
      const bool tenThousand = (n.frames + shown) / 10000 != n.frames / 10000;
      n.frames += shown;
      if (tenThousand) {
        rssEvery10k.push_back(procStatus("VmRSS"));
        std::printf("{\"progress\":%lld,\"deaths\":%lld,\"rss_kib\":%ld}\n", (long long)n.frames,
                    (long long)n.deaths, rssEvery10k.back());
        std::fflush(stdout);
      }
      if (run.platform().openFiles() != 0) ++n.openFilesSeen;
      const Hero& h = state->hero;
      if (h.death != 0 && lastDeath == 0) ++n.deaths;
      lastDeath = h.death;
      if (state->shell.level_X != lastX || state->shell.level_Y != lastY) ++n.roomChanges;
      lastX = state->shell.level_X;
      lastY = state->shell.level_Y;
    }
    player.releaseAll(backend, run.frame() + 1);
    if (run.exitStatus) ++n.programEnds;
  }

  const std::vector<std::string> left = temporaries(dir);
  std::printf(
      "{\"frames\":%lld,\"deaths\":%lld,\"room_changes\":%lld,\"saves\":%lld,\"loads\":%lld,"
      "\"quits\":%lld,\"program_ends\":%lld,\"frames_with_open_files\":%lld,\"leftover_temporaries\":%zu,"
      "\"peak_rss_kib\":%ld,\"rss_kib_every_10000_frames\":[",
      (long long)n.frames, (long long)n.deaths, (long long)n.roomChanges, (long long)n.saves,
      (long long)n.loads, (long long)n.quits, (long long)n.programEnds, (long long)n.openFilesSeen,
      left.size(), procStatus("VmHWM"));
  for (size_t i = 0; i < rssEvery10k.size(); ++i) std::printf("%s%ld", i ? "," : "", rssEvery10k[i]);
  std::printf("]}\n");
  for (const std::string& f : left) std::fprintf(stderr, "soak: temporary left behind: %s\n", f.c_str());
  return left.empty() && n.openFilesSeen == 0 ? 0 : 1;
}
