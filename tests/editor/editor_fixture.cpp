// Test helpers for the editor tests.
#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "editor/editor.h"
#include "roomfile/room_file.h"

namespace edtest {

// Every picture the headless backend presents is copied into `shown`, so tests can inspect the
// last one after stepping.
EditorRig::EditorRig() {
  b().onPresent = [this](int64_t, const uint16_t* pixels) {
    shown.assign(pixels, pixels + plat::kScreenW * plat::kScreenH);
  };
  screen = game::Screen::Editor;
  s->shell.l = 0;
  s->shell.level_X = 1;
  s->shell.level_Y = 1;
}

void EditorRig::open() {
  editor::openEditor(*s, p());
  screen = game::Screen::Editor;
}

// Stops at whichever comes first: the shown-frame count reaches `target`, the game ends, or 100
// steps pass, so an unreachable target cannot hang a test.
void EditorRig::runTo(int64_t target) {
  for (int steps = 0; steps < 100 && frame() < target && !ended(); ++steps) stepOnce();
}

void EditorRig::mouse(int64_t f, int x, int y) { b().addEvent({f, plat::ScriptEvent::MouseMove, x, y}); }
void EditorRig::buttonDown(int64_t f, int button) {
  b().addEvent({f, plat::ScriptEvent::ButtonDown, button, 0});
}
void EditorRig::buttonUp(int64_t f, int button) { b().addEvent({f, plat::ScriptEvent::ButtonUp, button, 0}); }
// Both events are queued for the same frame `f`, down before up.
void EditorRig::click(int64_t f, int button) {
  buttonDown(f, button);
  buttonUp(f, button);
}

// Blocks follow roomfile::kRoomFileBlocks order, each giving cells 1..kCells; cell 0 is skipped,
// so value k is cell (k mod kCells) + 1.
std::vector<int32_t> storedValues(const Room& room) {
  std::vector<int32_t> out;
  for (CellTable Room::*block : roomfile::kRoomFileBlocks)
    for (int c = 1; c <= kCells; ++c) out.push_back((room.*block)[c]);
  return out;
}

// Reads in the same order as storedValues; values.at throws if the vector is too short, and extra
// values are ignored.
void setStoredValues(Room& room, const std::vector<int32_t>& values) {
  size_t k = 0;
  for (CellTable Room::*block : roomfile::kRoomFileBlocks)
    for (int c = 1; c <= kCells; ++c) (room.*block)[c] = values.at(k++);
}

std::vector<std::string> fileLines(const std::string& path) {
  std::istringstream in(testsupport::readWholeFile(path));
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    // Dropping a trailing CR makes CR LF and LF files give equal lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

bool anyLit(const std::vector<uint16_t>& picture, int x, int y, int w, int h) {
  // Any nonzero pixel value counts as lit.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (picture.at(size_t(j) * plat::kScreenW + size_t(i)) != 0) return true;
  return false;
}

}  // namespace edtest
