// Test helpers for the editor tests: the real game folder and pictures on a
// headless platform, a game state in room 1,1 of world 0, and the editor's
// screens stepped one at a time with scripted keys and mouse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/keys.h"
#include "support/game_harness.h"

namespace edtest {

// The real game run by the headless runner in a fresh game folder, with the
// editor's screens stepped one at a time.
struct EditorRig : testsupport::GameHarness {
  EditorRig();                  // start-up done, room 1,1 of world 0, editor not open yet
  std::vector<uint16_t> shown;  // the last picture shown

  plat::HeadlessBackend& b() { return backend(); }
  std::string file(const std::string& rel) const { return dir.file(rel); }

  // The editor's opening (clear, room load); the next step is its first pass.
  void open();
  // Steps until `frame` pictures have been shown (at most 100 steps more).
  void runTo(int64_t frame);

  // Scripted input for the picture `frame` (see HeadlessBackend).
  void mouse(int64_t frame, int x, int y);
  void buttonDown(int64_t frame, int button = plat::mouse::Left);
  void buttonUp(int64_t frame, int button = plat::mouse::Left);
  // A click that ends a wait for the mouse: down and up at `frame`.
  void click(int64_t frame, int button = plat::mouse::Left);
};

// The 832 stored values of a room in file order.
std::vector<int32_t> storedValues(const Room& room);
void setStoredValues(Room& room, const std::vector<int32_t>& values);
// The lines of a file, CR LF or LF ended.
std::vector<std::string> fileLines(const std::string& path);
// Whether any pixel of the rectangle of a shown picture is not black.
bool anyLit(const std::vector<uint16_t>& picture, int x, int y, int w, int h);

}  // namespace edtest
