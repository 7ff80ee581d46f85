// Test helpers for the hero tests.
#include "hero_fixture.h"

#include <gtest/gtest.h>

#include "roomfile/room_file.h"

namespace herotest {

// Value-initialisation zeroes every field. The fill then sets all of tabf to kAir, and element 0
// is put back to 0.
Room emptyRoom() {
  Room room{};
  room.tabf.fill(kAir);
  room.tabf[0] = 0;
  return room;
}

// Columns run 1 to kCols inclusive, mapped through cellAt; the row is not range-checked here.
void floorRow(Room& room, int row) {
  for (int column = 1; column <= kCols; ++column) room.tabf[cellAt(column, row)] = kSolid;
}

HeroWorld::HeroWorld() {
  s().shell.zatichka = 0;  // no state-file wipe in the first pass
  s().shell.intro = 0;
}

// Argument order for roomFilePath is world, column, row.
void HeroWorld::writeRoom(int x, int y, const Room& room, int l) {
  roomfile::writeRoomFile(p(), roomfile::roomFilePath(l, x, y), room);
}

// Only sets the position and raises load, new_xy and new_xy2; the room itself is read by the next
// pass.
void HeroWorld::enter(int x, int y) {
  Shell& sh = s().shell;
  sh.level_X = x;
  sh.level_Y = y;
  sh.load = 1;
  sh.new_xy = 1;
  sh.new_xy2 = 1;
}

// Facing 2 picks sprite 1 with sprite time 2; any other facing picks sprite 5 with time 13. The
// remaining fields are cleared so no sequence carries over.
void HeroWorld::place(int32_t x, int32_t y, int32_t facing) {
  Hero& h = s().hero;
  h.xpos = x;
  h.ypos = y;
  h.playerRazworot = facing;
  h.playerSprite_time = facing == 2 ? 2 : 13;
  h.konec_poworota = 1;
  h.player_sprite = facing == 2 ? 1 : 5;
  h.teleport = 0;
  h.tele_sprite = 0;
  h.block3 = 0;
  h.block = 0;
  h.prizhok5 = 0;
  h.pr_time = 0;
  h.shagi = 0;
}

// The screen is forced to Game before every step, so a PlayStart or other result from the last
// pass does not carry into this one. Failures use ADD_FAILURE, which does not stop the test.
game::Screen HeroWorld::pass() {
  run_.screen = game::Screen::Game;
  run_.stepOnce();
  if (run_.exitStatus) ADD_FAILURE() << "the program ended with status " << *run_.exitStatus;
  if (run_.inputExhausted) ADD_FAILURE() << "the game waited for input the script does not give";
  return run_.screen;
}

// Matches by substring of the played path, so "death" counts every sound whose path contains it.
int HeroWorld::soundCount(const std::string& name) const {
  int n = 0;
  for (const auto& played : run_.backend().played()) {
    if (played.path.find(name) != std::string::npos) ++n;
  }
  return n;
}

// Only solid pixels of frame 0 that land on the screen are compared. For example, at x = -10 with
// width 20, only columns 10 to 19 are checked. If no pixel is compared, the result is false.
bool shows(plat::Platform& p, int32_t handle, int x, int y) {
  const plat::Image* image = p.image(handle);
  if (image == nullptr || image->frames < 1) return false;
  int checked = 0;
  for (int row = 0; row < image->height; ++row) {
    for (int col = 0; col < image->width; ++col) {
      const size_t at = size_t(row) * image->width + col;
      const int sx = x + col, sy = y + row;
      if (!image->solid[0][at] || sx < 0 || sy < 0 || sx >= plat::kScreenW || sy >= plat::kScreenH) continue;
      if (p.pixel(sx, sy) != image->rgb565[0][at]) return false;
      ++checked;
    }
  }
  return checked > 0;
}

}  // namespace herotest
