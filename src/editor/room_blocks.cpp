// The editor's room load and room save, and the state flags on closing.
#include "editor/editor_steps.h"
#include "roomfile/room_file.h"

namespace editor {

// Load and save build the path from the same world `l` and room position, so both address the same
// room file.
void roomLoad(GameState& s, plat::Platform& p) {
  const Shell& sh = s.shell;
  roomfile::readRoomFile(p, roomfile::roomFilePath(sh.l, sh.level_X, sh.level_Y), s.room);
}

void roomSave(GameState& s, plat::Platform& p) {
  const Shell& sh = s.shell;
  roomfile::writeRoomFile(p, roomfile::roomFilePath(sh.l, sh.level_X, sh.level_Y), s.room);
}

void matchStateFlags(GameState& s, plat::Platform& p) {
  const Shell& sh = s.shell;
  const Editor& ed = s.editor;
  if (sh.l == ed.open_l && sh.level_X == ed.open_level_X && sh.level_Y == ed.open_level_Y) return;
  // The tables are picked by index set - 1 for set numbers 1..3; the state file path takes the set
  // number and room position but not `l`, so every world shares these files.
  CellTable Room::*const sets[3] = {&Room::zatichka, &Room::zatichka2_, &Room::zatichka3_};
  for (int set = 1; set <= 3; ++set) {
    CellTable& flags = s.room.*sets[set - 1];
    if (!roomfile::readStateFile(p, roomfile::stateFilePath(set, sh.level_X, sh.level_Y), flags))
      flags.fill(0);
  }
}

}  // namespace editor
