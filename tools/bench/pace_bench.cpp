// pace_bench: runs the SDL backend for some seconds, drawing and flipping as
// the game does, and prints as one JSON line the frame rate and the spread
// of the intervals between the frames' beats (when the pacing let each frame
// go to the display) after the first second, and beside them the display's
// own share: how long it took to take a frame, and the intervals after it,
// and the processor time the program took over the run, in % of one core.
// Each frame a line of text moves; with --whole every pixel of the picture
// changes every frame instead, so that all of it is shown anew (the most a
// display can be asked to take).
//   pace_bench [SECONDS] [--whole]      (under a display, e.g. xvfb-run)
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/sdl_backend.h"

namespace {

struct Spread {
  double mean = 0, p1 = 0, p50 = 0, p99 = 0, min = 0, max = 0;
};

Spread spread(std::vector<double> v) {
  Spread s;
  if (v.empty()) return s;
  double total = 0;
  for (double x : v) total += x;
  s.mean = total / double(v.size());
  std::sort(v.begin(), v.end());
  auto pct = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
  s.p1 = pct(0.01);
  s.p50 = pct(0.5);
  s.p99 = pct(0.99);
  s.min = v.front();
  s.max = v.back();
  return s;
}

// Processor time of the whole program (every thread) so far, in seconds.
double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto sec = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return sec(u.ru_utime) + sec(u.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 10.0;
  bool whole = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--whole") == 0) {
      whole = true;
    } else {
      seconds = std::max(2.0, std::atof(argv[i]));
    }
  }
  std::vector<uint16_t> changing(size_t(plat::kScreenW) * plat::kScreenH);
  plat::Platform p(plat::makeSdlBackend());
  using Clock = std::chrono::steady_clock;
  std::vector<plat::FlipTimes> flips;
  double cpuStart = 0, cpuShare = 0;
  try {
    p.Graphics(640, 480, 16, 60, 0);
    const auto start = Clock::now();
    cpuStart = cpuSeconds();
    for (int k = 0; Clock::now() - start < std::chrono::duration<double>(seconds); ++k) {
      if (whole) {
        // A new colour for every pixel, in a pattern that moves each frame.
        for (size_t i = 0; i < changing.size(); ++i) changing[i] = uint16_t(i * 7 + size_t(k) * 0x0821);
        p.backend().present(changing.data());
      } else {
        p.DrawText("pace_bench", (k * 3) % 560, 200);
        p.Flip(-1);
        p.Cls();
      }
      flips.push_back(p.backend().lastFlip());
      p.KeyHit(plat::key::Esc);  // events are pumped, as the game's input queries do
    }
    cpuShare =
        100.0 * (cpuSeconds() - cpuStart) / std::chrono::duration<double>(Clock::now() - start).count();
  } catch (const plat::ProgramExit& e) {
    std::fprintf(stderr, "pace_bench: the display could not be used (status %d)\n", e.status);
    return 1;
  }
  p.backend().shutdown();
  // The first second is left out: the pacing settles in it.
  const double settled = flips.front().handedMs + 1000.0;
  std::vector<double> beats, shown, taking;
  for (size_t i = 1; i < flips.size(); ++i) {
    if (flips[i - 1].handedMs < settled) continue;
    beats.push_back(flips[i].handedMs - flips[i - 1].handedMs);
    shown.push_back(flips[i].shownMs - flips[i - 1].shownMs);
    taking.push_back(flips[i].shownMs - flips[i].handedMs);
  }
  if (beats.size() < 10) return 1;
  const Spread b = spread(beats), s = spread(shown), t = spread(taking);
  const double fps = 1000.0 / b.mean;
  const double frame = 1000.0 / 60.0;
  const bool met = std::fabs(fps - 60.0) <= 0.05 && b.min >= frame - 1.0 && b.max <= frame + 1.0;
  std::printf(
      "{\"frames\":%zu,\"fps\":%.3f,\"p1_ms\":%.3f,\"p99_ms\":%.3f,\"min_ms\":%.3f,\"max_ms\":%.3f,"
      "\"display_take_p50_ms\":%.3f,\"display_take_p99_ms\":%.3f,\"display_take_max_ms\":%.3f,"
      "\"shown_p1_ms\":%.3f,\"shown_p99_ms\":%.3f,\"cpu_pct\":%.1f,\"goal_met\":%s}\n",
      beats.size(), fps, b.p1, b.p99, b.min, b.max, t.p50, t.p99, t.max, s.p1, s.p99, cpuShare,
      met ? "true" : "false");
  return 0;
}
