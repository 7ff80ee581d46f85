// The picture of an editor pass: toolbar, texts, the missing-file note, the
// four layers from the stored values only, the grid and number overlays and
// the pointer.
#include <utility>

#include "editor/editor_steps.h"
#include "roomfile/room_file.h"

namespace editor {

namespace {

// The toolbar pictures, in drawing order: `tab2` frame and position. Frames
// 0, 1 and 7 are pictures only; 2 is the save button, 10 the exit button
// (drawn 1 px above the screen), 3 to 6 the room arrows.
struct Placed {
  int frame, x, y;
};
constexpr Placed kToolbar[] = {
    {0, 240, 0},   {1, 288, 0},   {2, 0, 432},   {7, 576, 432}, {10, 576, -1},
    {3, 188, 434}, {4, 238, 434}, {5, 288, 434}, {6, 338, 434},
};

// The number overlay: each cell's four numbers, offset from the cell's corner.
struct NumberAt {
  CellTable Room::*table;
  int dx, dy;
};
constexpr NumberAt kNumbers[] = {
    {&Room::tabt_y1, 0, 0},       // teleport target row
    {&Room::tabt_y2, 0, 10},      // arrival y
    {&Room::nxs, 10, 10},         // occupant step
    {&Room::tabf4_time2, 0, 30},  // occupant delay
};

void drawTexts(const Shell& sh, plat::Platform& p) {
  p.DrawText("level_X", 0, 0);
  p.DrawText(plat::IntToString(sh.level_X), 55, 0);
  p.DrawText("level_Y", 0, 10);
  p.DrawText(plat::IntToString(sh.level_Y), 55, 10);
  p.DrawText("level", 0, 20);
  p.DrawText(plat::IntToString(sh.l), 55, 20);
}

// Every cell of every layer, whatever its state flags or live values.
void drawLayers(const GameState& s, plat::Platform& p) {
  const Assets& as = s.assets;
  const Room& r = s.room;
  const std::pair<int32_t, const CellTable*> layers[] = {
      {as.tab, &r.tabf}, {as.tab3, &r.tabf3}, {as.tab4, &r.tabf4}, {as.tab5, &r.tabf5}};
  for (const auto& [sheet, values] : layers)
    for (int c = 1; c <= kCells; ++c) p.DrawImage(sheet, cellX(c), cellY(c), (*values)[c]);
}

// The overlays go column by column from the left, top to bottom within a column.
template <typename Draw>
void columnByColumn(Draw draw) {
  for (int column = 1; column <= kCols; ++column)
    for (int row = 1; row <= kRows; ++row) draw(cellAt(column, row));
}

}  // namespace

void drawGrid(const GameState& s, plat::Platform& p) {
  columnByColumn([&](int c) { p.DrawImage(s.assets.r, cellX(c), cellY(c), 0); });
}

void drawRoomView(const GameState& s, plat::Platform& p) {
  const Shell& sh = s.shell;
  for (const Placed& t : kToolbar) p.DrawImage(s.assets.tab2, t.x, t.y, t.frame);
  drawTexts(sh, p);
  // A folder of that name counts as there.
  if (p.FileType(roomfile::roomFilePath(sh.l, sh.level_X, sh.level_Y)) == 0)
    p.DrawText("net faila", 528, 450);
  drawLayers(s, p);
  if (sh.setka == 1) drawGrid(s, p);
  if (sh.teleport_cifri == 1) {
    for (const NumberAt& n : kNumbers) {
      const CellTable& table = s.room.*n.table;
      columnByColumn(
          [&](int c) { p.DrawText(plat::IntToString(table[c]), cellX(c) + n.dx, cellY(c) + n.dy); });
    }
  }
  p.DrawImage(s.assets.ukazka, p.MouseX(), p.MouseY(), 0);
}

}  // namespace editor
