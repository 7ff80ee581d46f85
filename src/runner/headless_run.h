// One headless run of the game: start-up and the screens in a game folder,
// with scripted input, no window, no pacing and no sound device. Shared by
// the test harness, the replay tool and the frame benchmark.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "state/game_state.h"

namespace runner {

class HeadlessRun {
 public:
  // A headless platform over `gameDir`; nothing runs yet. Script input
  // through backend() before startUp() or between steps.
  explicit HeadlessRun(const std::string& gameDir);
  HeadlessRun(const HeadlessRun&) = delete;
  HeadlessRun& operator=(const HeadlessRun&) = delete;

  plat::Platform& platform() { return *platform_; }
  plat::HeadlessBackend& backend() { return *backend_; }
  const plat::HeadlessBackend& backend() const { return *backend_; }
  GameState& state() { return *s; }
  // Pictures shown so far: the number of the last shown frame.
  int64_t frame() const { return backend_->presented(); }
  // True once the program ended or the game waited for input the script does not give.
  bool ended() const { return exitStatus.has_value() || inputExhausted; }

  // Start-up: the display, every sound and picture, the start values.
  void startUp();
  // One step of the screen machine (nothing once the run has ended).
  void stepOnce();
  // Steps until `frame` pictures have been shown or the run ended.
  void runTo(int64_t frame);
  // Steps until the current screen is `target`, at most `limit` frames more.
  bool runUntil(game::Screen target, int64_t limit = 2000);

  std::unique_ptr<GameState> s = std::make_unique<GameState>();
  game::Screen screen = game::Screen::Loading;
  std::optional<int> exitStatus;  // set when the program ended
  bool inputExhausted = false;    // set when the game waited for input the script did not give

 private:
  // Runs `call`, recording a program end or a wait for input that never comes.
  template <typename Call>
  void guarded(Call&& call);

  plat::HeadlessBackend* backend_ = nullptr;  // owned by platform_
  std::unique_ptr<plat::Platform> platform_;
};

}  // namespace runner
