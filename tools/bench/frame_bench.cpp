// frame_bench: how long one step of the screen machine takes, headless, in a
// copy of a game folder, over a run that walks, jumps, changes rooms and
// dies (or over a replay script, e.g. the playthrough of every world). Every
// step from the first loading frame on counts, the first game pass with its
// wipes too. A step must stay inside 1/60 s (16.7 ms).
//   frame_bench GAME_DIR [PASSES] [--script FILE]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "runner/headless_run.h"

namespace fs = std::filesystem;

namespace {

// A new game at the first title frame, then the hero walks right and jumps;
// every 400 frames a room key (D, then A), every 500 a self-destruct
// (Enter), whose death wipes the state-file sets.
void builtInInput(plat::HeadlessBackend& backend) {
  backend.tap(101, plat::key::Space);
  backend.hold(400, plat::key::Right);
  for (int f = 420; f < 100000; f += 90) backend.tap(f, plat::key::Up);
  for (int f = 450; f < 100000; f += 400) backend.tap(f, plat::key::D);
  for (int f = 650; f < 100000; f += 400) backend.tap(f, plat::key::A);
  for (int f = 700; f < 100000; f += 500) backend.tap(f, plat::key::Enter);
}

struct Step {
  double ms;
  int64_t frame;
  game::Screen screen;
};

}  // namespace

int main(int argc, char** argv) {
  std::string dir, script;
  int passes = 1500;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--script" && i + 1 < argc) {
      script = argv[++i];
    } else if (dir.empty()) {
      dir = a;
    } else {
      passes = std::max(1, std::atoi(a.c_str()));
    }
  }
  if (dir.empty()) {
    std::fprintf(stderr, "usage: frame_bench GAME_DIR [PASSES] [--script FILE]\n");
    return 2;
  }
  std::vector<plat::ScriptEvent> events;
  if (!script.empty()) {
    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!in || !plat::parseScript(text.str(), events, error)) {
      std::fprintf(stderr, "frame_bench: %s: %s\n", script.c_str(), in ? error.c_str() : "cannot read");
      return 2;
    }
  }
  // The game writes state files: work in a copy.
  const fs::path work = fs::temp_directory_path() / ("skv-bench-" + std::to_string(getpid()));
  fs::copy(dir, work, fs::copy_options::recursive);

  using Clock = std::chrono::steady_clock;
  std::vector<Step> steps;
  int deaths = 0, worlds = 0;
  int status = 0;
  {
    runner::HeadlessRun run(work.string());
    plat::HeadlessBackend& backend = run.backend();
    if (script.empty()) {
      builtInInput(backend);
    } else {
      backend.setScript(std::move(events));
    }
    run.startUp();
    for (int k = 0; k < passes && !run.ended(); ++k) {
      const game::Screen before = run.screen;
      const auto t0 = Clock::now();
      run.stepOnce();
      steps.push_back(
          {std::chrono::duration<double, std::milli>(Clock::now() - t0).count(), run.frame(), before});
      if (before == game::Screen::Game && run.screen == game::Screen::PlayStart) ++deaths;
      if (before == game::Screen::NextWorldTitle && run.screen == game::Screen::Loading) ++worlds;
    }
    if (run.exitStatus.has_value() || (run.inputExhausted && script.empty())) {
      std::fprintf(stderr, "frame_bench: the game ended early (status %d)\n", run.exitStatus.value_or(-1));
      status = 1;
    }
    // The background writes of the last wipes finish here, outside the steps.
  }
  fs::remove_all(work);
  if (steps.empty()) return 1;
  std::vector<double> ms;
  std::string overList;
  auto describe = [](const Step& st) {
    return std::string("{\"frame\":") + std::to_string(st.frame) + ",\"screen\":\"" +
           game::screenName(st.screen) + "\",\"ms\":" + std::to_string(int(st.ms + 0.5)) + "}";
  };
  const Step& longest =
      *std::max_element(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.ms < b.ms; });
  for (const Step& st : steps) {
    ms.push_back(st.ms);
    if (st.ms > 1000.0 / 60.0 && overList.size() < 400) {
      overList += (overList.empty() ? "" : ",") + describe(st);
    }
  }
  const double first = ms.front();
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  size_t over = 0;
  for (double v : ms) {
    sum += v;
    if (v > 1000.0 / 60.0) ++over;
  }
  std::printf(
      "{\"passes\":%zu,\"deaths\":%d,\"new_worlds\":%d,\"mean_ms\":%.3f,\"median_ms\":%.3f,\"p99_ms\":%.3f,"
      "\"max_ms\":%.3f,\"longest\":%s,\"first_ms\":%.3f,\"over_budget\":%zu,\"budget_ms\":16.667,"
      "\"over\":[%s]}\n",
      ms.size(), deaths, worlds, sum / double(ms.size()), ms[ms.size() / 2], ms[ms.size() * 99 / 100],
      ms.back(), describe(longest).c_str(), first, over, overList.c_str());
  return status;
}
