// Pictures of the game for review, taken through the headless runner.
#include "game_shots.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "runner/headless_run.h"

namespace review {

namespace {

namespace fs = std::filesystem;
using game::Screen;

// One headless run with the last shown picture kept.
class ShotRun {
 public:
  explicit ShotRun(const std::string& gameDir) : run_(gameDir) {
    run_.backend().onPresent = [this](int64_t, const uint16_t*) {
      shown_ = run_.platform().backBufferRgba();
    };
    run_.startUp();
  }

  // Taps `code` in the next frame, then runs `frames` frames.
  void tap(int code, int frames = 1) {
    run_.backend().tap(run_.frame() + 1, code);
    run_.runTo(run_.frame() + frames);
  }
  void hold(int code) { run_.backend().hold(run_.frame() + 1, code); }
  void release(int code) { run_.backend().release(run_.frame() + 1, code); }
  void wait(int frames) { run_.runTo(run_.frame() + frames); }
  bool reach(Screen screen) { return run_.runUntil(screen, 400); }

  // The last shown picture as `name` in `outDir`, if the run is on `screen`.
  bool shot(Screen screen, const std::string& outDir, const std::string& name, std::string& error) {
    if (run_.ended() || run_.screen != screen || shown_.empty()) {
      error = name + ": the game did not reach the " + game::screenName(screen) + " screen";
      return false;
    }
    std::string why;
    const std::string path = (fs::path(outDir) / name).string();
    if (!plat::writePng(path, plat::kScreenW, plat::kScreenH, shown_.data(), why)) {
      error = path + ": " + why;
      return false;
    }
    return true;
  }

 private:
  runner::HeadlessRun run_;
  std::vector<uint8_t> shown_;
};

}  // namespace

bool writeGameShots(const std::string& gameDir, const std::string& outDir, std::string& error) {
  namespace key = plat::key;
  ShotRun r(gameDir);
  auto shot = [&](Screen screen, const char* name) { return r.shot(screen, outDir, name, error); };

  r.wait(30);
  if (!shot(Screen::Loading, "game_loading.png")) return false;
  r.reach(Screen::Title);
  r.wait(2);
  if (!shot(Screen::Title, "game_title.png")) return false;
  // The quit question shows once, then waits for Y or N.
  r.tap(key::Esc);
  if (!shot(Screen::Title, "game_quit_title.png")) return false;
  r.tap(key::N, 2);

  // A new game: the start room of world 0 once the hero stands.
  r.hold(key::Space);
  r.wait(1);
  r.release(key::Space);
  r.reach(Screen::Game);
  r.wait(60);
  if (!shot(Screen::Game, "game_play.png")) return false;
  r.tap(key::F2, 2);
  if (!shot(Screen::Game, "game_saved.png")) return false;
  r.tap(key::Esc);
  if (!shot(Screen::Game, "game_quit_play.png")) return false;
  r.tap(key::N, 2);

  // The editor over the start room, then its four palette screens; the
  // fourth leaves through the room save.
  r.hold(key::LShift);
  r.tap(key::F4);
  r.release(key::LShift);
  r.wait(2);
  if (!shot(Screen::Editor, "game_editor.png")) return false;
  const std::pair<Screen, const char*> palettes[] = {{Screen::Palette1, "game_palette_tiles.png"},
                                                     {Screen::Palette2, "game_palette_objects.png"},
                                                     {Screen::Palette3, "game_palette_occupants.png"},
                                                     {Screen::Palette4, "game_palette_foreground.png"}};
  for (const auto& [screen, name] : palettes) {
    r.tap(key::Space, 2);
    if (!shot(screen, name)) return false;
  }
  return true;
}

}  // namespace review
