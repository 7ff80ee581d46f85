// Painting the four layers: while a trigger is held, every cell under the
// pointer gets that layer's painting selection.
#include "editor/editor_steps.h"
#include "platform/keys.h"

namespace editor {

namespace {

constexpr int kPaintFrame = 12;  // the sheet frame that is every cell's shape for the last three layers

// Every cell whose shape the pointer's hit frame overlaps gets `value`.
void paintFixedShape(GameState& s, plat::Platform& p, int32_t sheet, CellTable& layer, int32_t value) {
  for (int c = 1; c <= kCells; ++c)
    if (cellHit(s, p, sheet, kPaintFrame, c)) layer[c] = value;
}

}  // namespace

// Each cell is tested against the picture it shows in the tile layer, so a
// cell whose tile frame is wholly transparent cannot be tile-painted.
void paintTiles(GameState& s, plat::Platform& p) {
  CellTable& tiles = s.room.tabf;
  for (int c = 1; c <= kCells; ++c)
    if (cellHit(s, p, s.assets.tab, tiles[c], c)) tiles[c] = s.editor.tabf;
}

void paintOtherLayers(GameState& s, plat::Platform& p) {
  const Assets& as = s.assets;
  const Editor& ed = s.editor;
  if (p.MouseDown(plat::mouse::Right) == 1) paintFixedShape(s, p, as.tab3, s.room.tabf3, ed.tabf3);
  if (p.MouseDown(plat::mouse::Middle) == 1) paintFixedShape(s, p, as.tab4, s.room.tabf4, ed.tabf4);
  if (p.KeyDown(plat::key::R) == 1) paintFixedShape(s, p, as.tab5, s.room.tabf5, ed.tabf5);
}

}  // namespace editor
