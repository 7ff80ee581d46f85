// One headless run of the game.
#include "runner/headless_run.h"

namespace runner {

HeadlessRun::HeadlessRun(const std::string& gameDir) {
  auto backend = std::make_unique<plat::HeadlessBackend>();
  // The raw pointer is taken before the move, since `backend` is empty afterwards.
  backend_ = backend.get();
  platform_ = std::make_unique<plat::Platform>(std::move(backend), gameDir);
}

template <typename Call>
void HeadlessRun::guarded(Call&& call) {
  // A program end or an input wait leaves the call partway; recording it here makes ended() true,
  // so later steps do nothing.
  try {
    call();
  } catch (const plat::ProgramExit& e) {
    exitStatus = e.status;
  } catch (const plat::InputExhausted&) {
    inputExhausted = true;
  }
}

void HeadlessRun::startUp() {
  guarded([&] { screen = game::startUp(*s, *platform_); });
}

void HeadlessRun::stepOnce() {
  if (!ended()) guarded([&] { screen = game::step(*s, *platform_, screen); });
}

void HeadlessRun::runTo(int64_t target) {
  while (frame() < target && !ended()) stepOnce();
}

bool HeadlessRun::runUntil(game::Screen target, int64_t limit) {
  // Fixed once, so `limit` counts frames from this call.
  const int64_t end = frame() + limit;
  while (screen != target && frame() < end && !ended()) stepOnce();
  // False when the limit passed or the run ended first.
  return screen == target;
}

}  // namespace runner
