// Test helpers for the editor tests.
#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>

#include "editor/editor.h"
#include "platform/headless_backend.h"

namespace edtest {

namespace {
// The stored tables in file order.
constexpr std::array<CellTable Room::*, 8> kBlocks = {
    &Room::tabf,    &Room::tabf3, &Room::tabf4, &Room::tabt_y1,
    &Room::tabt_y2, &Room::tabf5, &Room::nxs,   &Room::tabf4_time2,
};
}  // namespace

EditorRig::EditorRig() {
  b().onPresent = [this](int64_t, const uint16_t* pixels) {
    shown.assign(pixels, pixels + plat::kScreenW * plat::kScreenH);
  };
  game::startUp(*s, p());
  s->shell.l = 0;
  s->shell.level_X = 1;
  s->shell.level_Y = 1;
}

void EditorRig::open() {
  editor::openEditor(*s, p());
  screen = game::Screen::Editor;
}

void EditorRig::stepOnce() {
  if (exitStatus || inputExhausted) return;
  try {
    screen = game::step(*s, p(), screen);
  } catch (const plat::ProgramExit& e) {
    exitStatus = e.status;
  } catch (const plat::InputExhausted&) {
    inputExhausted = true;
  }
}

void EditorRig::runTo(int64_t target) {
  for (int steps = 0; steps < 100 && frame() < target && !exitStatus && !inputExhausted; ++steps) stepOnce();
}

void EditorRig::mouse(int64_t f, int x, int y) { b().addEvent({f, plat::ScriptEvent::MouseMove, x, y}); }
void EditorRig::buttonDown(int64_t f, int button) {
  b().addEvent({f, plat::ScriptEvent::ButtonDown, button, 0});
}
void EditorRig::buttonUp(int64_t f, int button) { b().addEvent({f, plat::ScriptEvent::ButtonUp, button, 0}); }
void EditorRig::click(int64_t f, int button) {
  buttonDown(f, button);
  buttonUp(f, button);
}

std::vector<int32_t> storedValues(const Room& room) {
  std::vector<int32_t> out;
  for (CellTable Room::*block : kBlocks)
    for (int c = 1; c <= kCells; ++c) out.push_back((room.*block)[c]);
  return out;
}

void setStoredValues(Room& room, const std::vector<int32_t>& values) {
  size_t k = 0;
  for (CellTable Room::*block : kBlocks)
    for (int c = 1; c <= kCells; ++c) (room.*block)[c] = values.at(k++);
}

std::vector<std::string> fileLines(const std::string& path) {
  std::istringstream in(testsupport::readWholeFile(path));
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

bool anyLit(const std::vector<uint16_t>& picture, int x, int y, int w, int h) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i)
      if (picture.at(size_t(j) * plat::kScreenW + size_t(i)) != 0) return true;
  return false;
}

}  // namespace edtest
