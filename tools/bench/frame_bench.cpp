// frame_bench: how long one step of the screen machine takes, headless, in a
// copy of a game folder, over a run that walks, jumps, changes rooms and
// dies (or over a replay script, e.g. the playthrough of every world). Every
// step from the first loading frame on counts, the first game pass with its
// wipes too. A step must stay inside 1/60 s (16.7 ms). Beside the steps it
// times the passes that queue a wipe (the first game pass, and the first
// pass after each death) and how long after such a pass the wipe is on disk
// while the game goes on.
// With --paced the steps start 1/60 s apart, as in the game, so the wipe's
// time on disk is that of a game that waits between its frames.
//   frame_bench GAME_DIR [PASSES] [--script FILE] [--paced]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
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
  bool paced = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--paced") {
      paced = true;
    } else if (a == "--script" && i + 1 < argc) {
      script = argv[++i];
    } else if (dir.empty()) {
      dir = a;
    } else {
      passes = std::max(1, std::atoi(a.c_str()));
    }
  }
  if (dir.empty()) {
    std::fprintf(stderr, "usage: frame_bench GAME_DIR [PASSES] [--script FILE] [--paced]\n");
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
  // Wipe passes: the first game pass of a new game or after a death.
  double firstGameMs = -1, deathPassMax = 0, deathPassSum = 0;
  int deathPasses = 0;
  // From the end of a wipe pass until every background write is done: the
  // new game's wipe, then those of the deaths.
  std::vector<double> wipeDoneMs;
  Clock::time_point wipeSince{};
  bool wipeWaits = false;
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
    game::Screen previous = run.screen;
    const auto start = Clock::now();
    const auto frameTime = std::chrono::nanoseconds(16666667);
    auto wipeDone = [&](Clock::time_point now) {
      if (wipeWaits && run.platform().laterWritesDone()) {
        wipeDoneMs.push_back(std::chrono::duration<double, std::milli>(now - wipeSince).count());
        wipeWaits = false;
      }
    };
    for (int k = 0; k < passes && !run.ended(); ++k) {
      if (paced) {
        // Until the step is due, the wipe is looked at every 0.2 ms.
        const auto due = start + k * frameTime;
        while (Clock::now() < due) {
          wipeDone(Clock::now());
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
      }
      const game::Screen before = run.screen;
      const auto t0 = Clock::now();
      wipeDone(t0);
      run.stepOnce();
      const auto t1 = Clock::now();
      const double stepMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
      steps.push_back({stepMs, run.frame(), before});
      if (before == game::Screen::Game && previous == game::Screen::PlayStart) {
        if (firstGameMs < 0) {
          firstGameMs = stepMs;
        } else {
          deathPassMax = std::max(deathPassMax, stepMs);
          deathPassSum += stepMs;
          ++deathPasses;
        }
        if (!wipeWaits) {
          wipeSince = t1;
          wipeWaits = true;
        }
      }
      previous = before;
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
      "\"first_game_pass_ms\":%.3f,\"death_pass_mean_ms\":%.3f,\"death_pass_max_ms\":%.3f,"
      "\"new_game_wipe_on_disk_ms\":%.1f,\"death_wipe_on_disk_max_ms\":%.1f,\"over\":[%s]}\n",
      ms.size(), deaths, worlds, sum / double(ms.size()), ms[ms.size() / 2], ms[ms.size() * 99 / 100],
      ms.back(), describe(longest).c_str(), first, over, firstGameMs,
      deathPasses ? deathPassSum / deathPasses : 0.0, deathPassMax,
      wipeDoneMs.empty() ? -1.0 : wipeDoneMs.front(),
      wipeDoneMs.size() < 2 ? -1.0 : *std::max_element(wipeDoneMs.begin() + 1, wipeDoneMs.end()),
      overList.c_str());
  return status;
}
