// The head of every pass: room keys and screen edges, the room state files
// of the room being left, the room move, wipes and the room-entry resets.
#include <cstdio>

#include "game/shell_steps.h"
#include "platform/keys.h"
#include "rooms/rooms.h"

namespace game {

namespace {

// Writes one 104-line numeric file; one warning when it cannot be created.
template <typename ValueOf>
void writeFlagFile(plat::Platform& p, const std::string& path, ValueOf valueOf) {
  const int32_t file = p.WriteFile(path);
  if (file == 0) {
    std::fprintf(stderr, "warning: cannot write %s\n", p.resolve(path).c_str());
    return;
  }
  for (int c = 1; c <= kCells; ++c) p.WriteLine(file, plat::IntToString(valueOf(c)));
  p.CloseFile(file);
}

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
  for (ShotSlot& slot : h.w1) slot.y = kShotParkY;
  for (ShotSlot& slot : h.w2) slot.y = kShotParkY;
  for (ShotSlot& slot : h.w3) slot.y = kShotParkY;
  for (ShotSlot& slot : h.w4) slot.y = kShotParkY;
  for (ShotSlot& slot : h.w5) slot.y = kShotParkY;
}

void writeStateFiles(GameState& s, plat::Platform& p) {
  const Shell& sh = s.shell;
  const Room& room = s.room;
  writeFlagFile(p, rooms::stateFilePath(1, sh.level_X, sh.level_Y), [&](int c) { return room.zatichka[c]; });
  writeFlagFile(p, rooms::stateFilePath(2, sh.level_X, sh.level_Y), [&](int c) { return room.zatichka2_[c]; });
  writeFlagFile(p, rooms::stateFilePath(3, sh.level_X, sh.level_Y), [&](int c) { return room.zatichka3_[c]; });
}

void wipeStateFiles(plat::Platform& p, int set) {
  for (int32_t column = 1; column <= 25; ++column) {
    for (int32_t row = 1; row <= 25; ++row) {
      writeFlagFile(p, rooms::stateFilePath(set, column, row), [](int) { return 0; });
    }
  }
}

void roomChanges(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  Hero& h = s.hero;
  Room& room = s.room;

  // 1. Room keys, each on any count above 0.
  if (p.KeyHit(plat::key::W) > 0) requestMove(sh, 1);  // W: up
  if (p.KeyHit(plat::key::S) > 0) requestMove(sh, 2);  // S: down
  if (p.KeyHit(plat::key::A) > 0) requestMove(sh, 3);  // A: left
  if (p.KeyHit(plat::key::D) > 0) requestMove(sh, 4);  // D: right

  // 2. Screen edges; there is no top edge. A later test wins.
  if (h.xpos > 596) {
    h.xpos = -20;
    requestMove(sh, 4);
  }
  if (h.xpos < -20) {
    h.xpos = 596;
    requestMove(sh, 3);
  }
  if (h.ypos > 418) {
    h.ypos = -28;
    requestMove(sh, 2);
  }

  // 3. The state files of the room being left.
  if (sh.save2 == 1) {
    writeStateFiles(s, p);
    sh.save2 = 0;
  }

  // 4. The move.
  switch (sh.level_XY) {
    case 1: sh.level_Y = sh.level_Y - 1; break;
    case 2: sh.level_Y = sh.level_Y + 1; break;
    case 3: sh.level_X = sh.level_X - 1; break;
    case 4: sh.level_X = sh.level_X + 1; break;
    default: break;
  }
  sh.level_XY = 0;

  // 5. and 6. Wipes.
  if (sh.zatichka == 1) {
    wipeStateFiles(p, 1);
    wipeStateFiles(p, 3);
    sh.zatichka = 0;
  }
  if (sh.zatichka_2 == 1) {
    wipeStateFiles(p, 2);
    sh.zatichka_2 = 0;
  }

  // 7. Room-entry resets of the live values.
  if (sh.new_xy == 1) {
    for (int c = 1; c <= kCells; ++c) {
      room.nx[c] = 0;
      room.npx[c] = 700;
      room.tabf4_fire[c] = 0;
      room.ppy[c] = 700;
      if (sh.l == 1) room.tabf3_time[c] = worldOneRowTimer(c);
    }
    sh.new_xy = 2;
  }

  // 8. Shots and explosions.
  if (sh.new_xy2 == 1) {
    parkShots(h);
    for (int slot = 1; slot <= 20; ++slot) {
      h.boom[slot] = 0;
      h.Frame_boom[slot] = 0;
    }
    sh.new_xy2 = 0;
  }

  // 9. Floor contact is found anew by this pass's cell pass.
  h.stop_prijok = 0;
}

}  // namespace game
