// pace_bench: runs the SDL backend for some seconds, drawing and flipping as
// the game does, and prints the frame rate and the spread of the intervals
// between flips (after the first second) as one JSON line.
//   pace_bench [SECONDS]      (under a display, e.g. xvfb-run)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "platform/sdl_backend.h"

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::max(2.0, std::atof(argv[1])) : 10.0;
  plat::Platform p(plat::makeSdlBackend());
  using Clock = std::chrono::steady_clock;
  std::vector<Clock::time_point> flips;
  try {
    p.Graphics(640, 480, 16, 60, 0);
    const auto start = Clock::now();
    for (int k = 0; Clock::now() - start < std::chrono::duration<double>(seconds); ++k) {
      p.DrawText("pace_bench", (k * 3) % 560, 200);
      p.Flip(-1);
      flips.push_back(Clock::now());
      p.Cls();
      p.KeyHit(plat::key::Esc);  // events are pumped, as the game's input queries do
    }
  } catch (const plat::ProgramExit& e) {
    std::fprintf(stderr, "pace_bench: the display could not be used (status %d)\n", e.status);
    return 1;
  }
  p.backend().shutdown();
  // The first second is left out: the pacing settles in it.
  const auto settled = flips.front() + std::chrono::seconds(1);
  std::vector<double> ms;
  for (size_t i = 1; i < flips.size(); ++i) {
    if (flips[i - 1] < settled) continue;
    ms.push_back(std::chrono::duration<double, std::milli>(flips[i] - flips[i - 1]).count());
  }
  if (ms.size() < 10) return 1;
  double total = 0;
  for (double v : ms) total += v;
  const double fps = 1000.0 * double(ms.size()) / total;
  std::sort(ms.begin(), ms.end());
  auto pct = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
  const double frame = 1000.0 / 60.0;
  const bool met = std::fabs(fps - 60.0) <= 0.05 && ms.front() >= frame - 1.0 && ms.back() <= frame + 1.0;
  std::printf(
      "{\"frames\":%zu,\"fps\":%.3f,\"p1_ms\":%.3f,\"p99_ms\":%.3f,\"min_ms\":%.3f,\"max_ms\":%.3f,"
      "\"goal_met\":%s}\n",
      ms.size(), fps, pct(0.01), pct(0.99), ms.front(), ms.back(), met ? "true" : "false");
  return 0;
}
