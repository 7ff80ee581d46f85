// The cell hit test: a pixel-exact overlap of the pointer's hit frame with a
// shape placed on a cell, a toolbar button or a palette tile.
#include "editor/editor_steps.h"

namespace editor {

namespace {
constexpr int kHitFrame = 6;  // the frame of the pointer sheet that does the hitting
}

bool hitAt(const GameState& s, plat::Platform& p, int32_t image, int frame, int x, int y) {
  const int mouseX = p.MouseX();
  const int mouseY = p.MouseY();
  return p.ImagesCollide(s.assets.ukazka, mouseX, mouseY, kHitFrame, image, x, y, frame);
}

bool cellHit(const GameState& s, plat::Platform& p, int32_t image, int frame, int cell) {
  return hitAt(s, p, image, frame, 48 * (cellColumn(cell) - 1), kHitRowY[cellRow(cell)]);
}

}  // namespace editor
