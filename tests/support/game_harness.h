// The real game run headless in a fresh game folder, for the tests that
// start the whole game. The harnesses of one test program share the
// decoded pictures and sounds, so the program decodes each file once.
#pragma once

#include "platform/platform.h"
#include "runner/headless_run.h"
#include "support/test_support.h"

namespace testsupport {

// Runs the real game: start-up and the screens, headless, in a fresh game
// folder. Script input through backend() before or between runs.
struct GameHarness : GameDir, runner::HeadlessRun {
  GameHarness();
  plat::Platform& p() { return platform(); }
};

}  // namespace testsupport
