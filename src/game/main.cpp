// The game program: makes its own folder the current directory, opens the
// SDL backend and runs the game until it ends.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "game/game.h"
#include "platform/sdl_backend.h"

int main() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && chdir(exe.parent_path().c_str()) != 0) {
    std::fprintf(stderr, "warning: cannot enter the game folder %s\n", exe.parent_path().c_str());
  }
  plat::Platform p(plat::makeSdlBackend());
  auto state = std::make_unique<GameState>();
  try {
    game::run(*state, p);
  } catch (const plat::ProgramExit& e) {
    return e.status;
  }
}
