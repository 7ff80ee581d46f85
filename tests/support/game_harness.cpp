// The game harness of the tests.
#include "support/game_harness.h"

#include "platform/decoded_files.h"

namespace testsupport {

GameHarness::GameHarness() : HeadlessRun(dir.path()) {
  plat::shareDecodedFiles();
  startUp();
}

}  // namespace testsupport
