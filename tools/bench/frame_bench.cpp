// frame_bench: how long one game-loop pass takes, headless, in a copy of a
// game folder, over a run that walks, jumps, changes rooms and dies. A pass
// must stay inside 1/60 s (16.7 ms).
//   frame_bench GAME_DIR [PASSES]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "runner/headless_run.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: frame_bench GAME_DIR [PASSES]\n");
    return 2;
  }
  const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1500;
  // The game writes state files: work in a copy.
  const fs::path work = fs::temp_directory_path() / ("skv-bench-" + std::to_string(getpid()));
  fs::copy(argv[1], work, fs::copy_options::recursive);

  using Clock = std::chrono::steady_clock;
  std::vector<double> ms;
  int deaths = 0;
  int status = 0;
  {
    runner::HeadlessRun run(work.string());
    plat::HeadlessBackend& backend = run.backend();
    // A new game at the first title frame, then the hero walks right and
    // jumps; every 200 frames a room key (D, then A), every 500 a
    // self-destruct (Enter), whose death wipes the state-file sets.
    backend.tap(101, plat::key::Space);
    backend.hold(400, plat::key::Right);
    for (int f = 420; f < 100000; f += 90) backend.tap(f, plat::key::Up);
    for (int f = 450; f < 100000; f += 400) backend.tap(f, plat::key::D);
    for (int f = 650; f < 100000; f += 400) backend.tap(f, plat::key::A);
    for (int f = 700; f < 100000; f += 500) backend.tap(f, plat::key::Enter);
    run.startUp();
    while (!run.ended() && (run.screen != game::Screen::Game || run.frame() < 300)) run.stepOnce();
    // Every step of the screen machine counts, play start after a death too.
    for (int k = 0; k < passes && !run.ended(); ++k) {
      const game::Screen before = run.screen;
      const auto t0 = Clock::now();
      run.stepOnce();
      ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
      if (before == game::Screen::Game && run.screen == game::Screen::PlayStart) ++deaths;
    }
    if (run.ended()) {
      std::fprintf(stderr, "frame_bench: the game ended early (status %d)\n", run.exitStatus.value_or(-1));
      status = 1;
    }
  }
  fs::remove_all(work);
  if (ms.empty()) return 1;
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  size_t over = 0;
  for (double v : ms) {
    sum += v;
    if (v > 1000.0 / 60.0) ++over;
  }
  std::printf("{\"passes\":%zu,\"deaths\":%d,\"mean_ms\":%.3f,\"median_ms\":%.3f,\"p99_ms\":%.3f,\"max_ms\":%.3f,"
              "\"over_budget\":%zu,\"budget_ms\":16.667}\n",
              ms.size(), deaths, sum / double(ms.size()), ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(), over);
  return status;
}
