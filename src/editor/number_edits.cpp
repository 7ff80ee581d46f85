// The number edits: Left Shift, Z, E and X step a number of every cell under
// the pointer; Left Ctrl held turns the steps of Left Shift, E and X down.
#include "editor/editor_steps.h"
#include "platform/keys.h"

namespace editor {

namespace {

namespace key = plat::key;

constexpr int kEditFrame = 12;     // object sheet frame: every cell's shape for the edits
constexpr int kArrivalStep = 48;   // Z: one cell row further down
constexpr int kArrivalLast = 384;  // Z: above this the arrival y starts again at 0

// +1, or -1 while Left Ctrl is held; asked anew before each edit.
int32_t editSign(plat::Platform& p) { return p.KeyDown(key::LCtrl) == 1 ? -1 : 1; }

// On exactly one press of `code`, `step` is applied to every cell under the pointer.
template <typename Step>
void editOnPress(GameState& s, plat::Platform& p, int code, Step step) {
  if (p.KeyHit(code) != 1) return;
  for (int c = 1; c <= kCells; ++c)
    if (cellHit(s, p, s.assets.tab3, kEditFrame, c)) step(c);
}

}  // namespace

void editNumbers(GameState& s, plat::Platform& p) {
  Editor& ed = s.editor;
  Room& r = s.room;
  ed.tt = editSign(p);  // teleport target row
  editOnPress(s, p, key::LShift, [&](int c) { r.tabt_y1[c] = r.tabt_y1[c] + ed.tt; });
  editOnPress(s, p, key::Z, [&](int c) {  // arrival y
    r.tabt_y2[c] = r.tabt_y2[c] + kArrivalStep;
    if (r.tabt_y2[c] > kArrivalLast) r.tabt_y2[c] = 0;
  });
  ed.tt2 = editSign(p);  // occupant step
  editOnPress(s, p, key::E, [&](int c) { r.nxs[c] = r.nxs[c] + ed.tt2; });
  ed.tt3 = editSign(p);  // occupant delay
  editOnPress(s, p, key::X, [&](int c) { r.tabf4_time2[c] = r.tabf4_time2[c] + ed.tt3; });
}

}  // namespace editor
