// The room step (missing-file notes, room read, lower layers) and the
// foreground layer. Every cell draws every layer in every frame: nothing is
// skipped because it is empty or off screen, and a layer value outside the
// sheet's 64 frames simply draws nothing.
#include <cstdint>

#include "roomfile/room_file.h"
#include "rooms/rooms.h"
#include "state/kinds.h"

namespace rooms {

namespace {

// Position arithmetic wraps like every game integer.
int32_t wrapAdd(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }

// The room read: the room file, then the three state files, each of which
// must be there for the next to be read. A file that counts as missing ends
// the read and leaves its values and every later file's as they were.
void readRoom(GameState& s, plat::Platform& p) {
  const Shell& sh = s.shell;
  Room& room = s.room;
  if (!roomfile::readRoomFile(p, roomfile::roomFilePath(sh.l, sh.level_X, sh.level_Y), room)) return;
  if (!roomfile::readStateFile(p, roomfile::stateFilePath(1, sh.level_X, sh.level_Y), room.zatichka)) return;
  if (!roomfile::readStateFile(p, roomfile::stateFilePath(2, sh.level_X, sh.level_Y), room.zatichka2_))
    return;
  roomfile::readStateFile(p, roomfile::stateFilePath(3, sh.level_X, sh.level_Y), room.zatichka3_);
}

// Tiles, objects, then tiles again over taken chips and used-up objects.
void drawTilesAndObjects(const GameState& s, plat::Platform& p) {
  const Assets& as = s.assets;
  const int32_t* a = s.pass.a;
  const int32_t* b = s.pass.b;
  const Room& r = s.room;

  for (int c = 1; c <= kCells; ++c) p.DrawImage(as.tab, a[cellColumn(c)], b[cellRow(c)], r.tabf[c]);
  for (int c = 1; c <= kCells; ++c) p.DrawImage(as.tab3, a[cellColumn(c)], b[cellRow(c)], r.tabf3[c]);
  // A taken chip or used-up object is hidden by its own tile; the flag must
  // be exactly 1 here (the cell pass counts any non-zero value as set).
  for (int c = 1; c <= kCells; ++c) {
    if (r.zatichka2_[c] == 1) p.DrawImage(as.tab, a[cellColumn(c)], b[cellRow(c)], r.tabf[c]);
  }
  for (int c = 1; c <= kCells; ++c) {
    if (r.zatichka[c] == 1) p.DrawImage(as.tab, a[cellColumn(c)], b[cellRow(c)], r.tabf[c]);
  }
}

// Runs every frame: an occupant that the cell pass marks gone stays drawn
// in that frame (the room step came first) and is cleared here in the next
// frame, before the pass sees it again. The value stays 0 until the room is
// read again.
void clearGoneOccupants(Room& r) {
  for (int c = 1; c <= kCells; ++c) {
    if (r.zatichka3_[c] == 1) r.tabf4[c] = kOccNone;
  }
}

// Cannon shells, the checkpoint mark, and every occupant with its bullet.
void drawShellsMarkAndOccupants(const GameState& s, plat::Platform& p) {
  const Assets& as = s.assets;
  const Shell& sh = s.shell;
  const int32_t* a = s.pass.a;
  const int32_t* b = s.pass.b;
  const Room& r = s.room;

  for (int c = 1; c <= kCells; ++c) {
    p.DrawImage(as.pulya_pushka, a[cellColumn(c)], wrapAdd(b[cellRow(c)], r.ppy[c]), 0);
  }
  // The world number is not compared: the mark follows the checkpoint room.
  if (sh.old_level_X == sh.level_X && sh.old_level_Y == sh.level_Y)
    p.DrawImage(as.krestik, sh.xkr, sh.ykr, 0);
  // Each bullet right after its own occupant: it covers that occupant and
  // the lower-numbered ones and lies under the higher-numbered ones.
  for (int c = 1; c <= kCells; ++c) {
    p.DrawImage(as.tab4, wrapAdd(a[cellColumn(c)], r.nx[c]), b[cellRow(c)], r.tabf4[c]);
    p.DrawImage(as.nogi_pulya, r.npx[c], r.npy[c], r.npf[c]);
  }
}

}  // namespace

void roomStep(GameState& s, plat::Platform& p) {
  const Shell& sh = s.shell;
  // The notes follow the files on disk in every frame, whatever room is in memory.
  if (p.FileType(roomfile::roomFilePath(sh.l, sh.level_X, sh.level_Y)) == 0)
    p.DrawText("net faila", 336, 450);
  if (p.FileType(roomfile::stateFilePath(1, sh.level_X, sh.level_Y)) == 0)
    p.DrawText("net zatichek", 336, 465);

  if (s.shell.load == 1) {
    readRoom(s, p);
    s.shell.load = 0;  // after every read, complete or not: a read is never retried
  }
  drawTilesAndObjects(s, p);
  clearGoneOccupants(s.room);
  drawShellsMarkAndOccupants(s, p);
}

void drawForeground(const GameState& s, plat::Platform& p) {
  const int32_t* a = s.pass.a;
  const int32_t* b = s.pass.b;
  for (int c = 1; c <= kCells; ++c)
    p.DrawImage(s.assets.tab5, a[cellColumn(c)], b[cellRow(c)], s.room.tabf5[c]);
}

}  // namespace rooms
