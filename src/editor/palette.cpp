// The four palette screens: each shows the 64 frames of one layer's sheet,
// and its held trigger over a frame makes that frame the layer's painting
// selection. Space goes on to the next screen; after the fourth the room is
// saved and the editor pass follows.
#include "editor/editor.h"
#include "editor/editor_steps.h"
#include "platform/keys.h"

namespace editor {

namespace {

constexpr int kFrames = 64;
constexpr int kPerRow = 13;

// Trigger: a mouse button, or kRKey for the R key held.
constexpr int kRKey = 0;
struct PaletteScreen {
  int32_t Assets::*sheet;     // sheet shown
  int button;                 // trigger
  int32_t Assets::*hitSheet;  // hit shape of every tile
  int hitFrame;
  int32_t Editor::*selection;
};
// Screen 3 tests its tiles with the object sheet's frame, as screen 2 does.
constexpr PaletteScreen kScreens[5] = {
    {},
    {&Assets::tab, plat::mouse::Left, &Assets::tab, 0, &Editor::tabf},
    {&Assets::tab3, plat::mouse::Right, &Assets::tab3, 12, &Editor::tabf3},
    {&Assets::tab4, plat::mouse::Middle, &Assets::tab3, 12, &Editor::tabf4},
    {&Assets::tab5, kRKey, &Assets::tab5, 12, &Editor::tabf5},
};

constexpr int tileX(int f) { return 48 * (f % kPerRow); }
constexpr int tileY(int f) { return 48 + 48 * (f / kPerRow); }
// Tested at the hit row table's y of its row: row 5 at 244, not where it is drawn.
constexpr int tileHitY(int f) { return kHitRowY[f / kPerRow + 1]; }

bool triggerHeld(plat::Platform& p, int button) {
  return button == kRKey ? p.KeyDown(plat::key::R) == 1 : p.MouseDown(button) == 1;
}

}  // namespace

int palettePass(GameState& s, plat::Platform& p, int screen) {
  const PaletteScreen& ps = kScreens[screen];
  const Assets& as = s.assets;
  for (int f = 0; f < kFrames; ++f) p.DrawImage(as.*ps.sheet, tileX(f), tileY(f), f);
  if (s.shell.setka == 1) drawGrid(s, p);
  int32_t& selection = s.editor.*ps.selection;
  if (triggerHeld(p, ps.button)) {  // every tile is tested, the highest hit wins
    for (int f = 0; f < kFrames; ++f)
      if (hitAt(s, p, as.*ps.hitSheet, ps.hitFrame, tileX(f), tileHitY(f))) selection = f;
  }
  p.DrawText(plat::IntToString(selection), 336, 336);
  p.DrawImage(as.ukazka, p.MouseX(), p.MouseY(), 0);
  if (p.KeyHit(plat::key::Space) == 1) {  // the picture is not shown
    if (screen < 4) return screen + 1;
    roomSave(s, p);
    return 0;
  }
  p.Flip(-1);
  p.Cls();
  return screen;
}

}  // namespace editor
