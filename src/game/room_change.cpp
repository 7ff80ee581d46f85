// The head of every pass: room keys and screen edges, the room state files
// of the room being left, the room move, wipes and the room-entry resets.
#include <string>
#include <vector>

#include "game/shell_steps.h"
#include "platform/keys.h"
#include "roomfile/room_file.h"

namespace game {

namespace {

// Screen edges: the hero leaves right when x passes kEdgeRightX and comes
// in at kEdgeLeftX, leaves left below kEdgeLeftX and comes in at
// kEdgeRightX, leaves downwards when y passes kEdgeBottomY and comes in at
// kEnterFromTopY. There is no top edge.
constexpr int32_t kEdgeRightX = 596;
constexpr int32_t kEdgeLeftX = -20;
constexpr int32_t kEdgeBottomY = 418;
constexpr int32_t kEnterFromTopY = -28;

// A wipe writes the state files of room columns and rows 1 to 25.
constexpr int32_t kWipedRooms = 25;

// A room change asked for by a key or an edge.
void requestMove(Shell& sh, int32_t direction) {
  sh.level_XY = direction;
  sh.new_xy = 1;
  sh.new_xy2 = 1;
  sh.load = 1;
  sh.save2 = 1;
}

// Cell timers of the first pass in a new world-1 room, by row: 28 for row
// 1 down to 0 for row 8.
constexpr int32_t worldOneRowTimer(int cell) { return 28 - 4 * (cellRow(cell) - 1); }

}  // namespace

void parkShots(Hero& h) {
  for (const WeaponInfo& weapon : kWeapons) {
    for (ShotSlot& slot : ringOf(h, weapon.number)) slot.y = kShotParkY;
  }
}

// State files go to the platform's background writer: the pass goes on at
// once, and every file is on disk before the game reads it again. Every
// file is written whatever this run wrote to it before (the writer leaves
// alone only a file whose bytes on disk are already the ones asked for).
void writeStateFiles(GameState& s, plat::Platform& p) {
  const Shell& sh = s.shell;
  const Room& room = s.room;
  p.WriteFilesLater({roomfile::stateFilePath(1, sh.level_X, sh.level_Y)},
                    roomfile::stateFileText(room.zatichka));
  p.WriteFilesLater({roomfile::stateFilePath(2, sh.level_X, sh.level_Y)},
                    roomfile::stateFileText(room.zatichka2_));
  p.WriteFilesLater({roomfile::stateFilePath(3, sh.level_X, sh.level_Y)},
                    roomfile::stateFileText(room.zatichka3_));
}

void wipeStateFiles(plat::Platform& p, int set) {
  static const std::string zeros = roomfile::stateFileText(CellTable{});
  std::vector<std::string> paths;
  paths.reserve(size_t(kWipedRooms) * kWipedRooms);
  for (int32_t column = 1; column <= kWipedRooms; ++column) {
    for (int32_t row = 1; row <= kWipedRooms; ++row)
      paths.push_back(roomfile::stateFilePath(set, column, row));
  }
  p.WriteFilesLater(paths, zeros);
}

void roomChanges(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  Hero& h = s.hero;
  Room& room = s.room;

  // Room keys, each on any count above 0.
  if (p.KeyHit(plat::key::W) > 0) requestMove(sh, kMoveUp);
  if (p.KeyHit(plat::key::S) > 0) requestMove(sh, kMoveDown);
  if (p.KeyHit(plat::key::A) > 0) requestMove(sh, kMoveLeft);
  if (p.KeyHit(plat::key::D) > 0) requestMove(sh, kMoveRight);

  // Screen edges; there is no top edge. A later test wins.
  if (h.xpos > kEdgeRightX) {
    h.xpos = kEdgeLeftX;
    requestMove(sh, kMoveRight);
  }
  if (h.xpos < kEdgeLeftX) {
    h.xpos = kEdgeRightX;
    requestMove(sh, kMoveLeft);
  }
  if (h.ypos > kEdgeBottomY) {
    h.ypos = kEnterFromTopY;
    requestMove(sh, kMoveDown);
  }

  // The state files of the room being left: the move is not applied yet.
  if (sh.save2 == 1) {
    writeStateFiles(s, p);
    sh.save2 = 0;
  }

  // The move.
  switch (sh.level_XY) {
    case kMoveUp:
      sh.level_Y = sh.level_Y - 1;
      break;
    case kMoveDown:
      sh.level_Y = sh.level_Y + 1;
      break;
    case kMoveLeft:
      sh.level_X = sh.level_X - 1;
      break;
    case kMoveRight:
      sh.level_X = sh.level_X + 1;
      break;
    default:
      break;
  }
  sh.level_XY = kNoMove;

  // Wipes.
  if (sh.zatichka == 1) {
    wipeStateFiles(p, 1);
    wipeStateFiles(p, 3);
    sh.zatichka = 0;
  }
  if (sh.zatichka_2 == 1) {
    wipeStateFiles(p, 2);
    sh.zatichka_2 = 0;
  }

  // Room-entry resets of the live values.
  if (sh.new_xy == 1) {
    for (int c = 1; c <= kCells; ++c) {
      room.nx[c] = 0;
      room.npx[c] = kBulletParkedX;
      room.tabf4_fire[c] = 0;
      room.ppy[c] = kShellParked;
      if (sh.l == 1) room.tabf3_time[c] = worldOneRowTimer(c);
    }
    sh.new_xy = 2;
  }

  // Shots and explosions.
  if (sh.new_xy2 == 1) {
    parkShots(h);
    for (int slot = 1; slot <= kBoomSlots; ++slot) {
      h.boom[slot] = 0;
      h.Frame_boom[slot] = 0;
    }
    sh.new_xy2 = 0;
  }

  // Floor contact is found anew by this pass's cell pass.
  h.stop_prijok = 0;
}

}  // namespace game
