// Test helpers for the hero tests: a full game folder with real assets, small
// fixture rooms written as room files, and a hero standing in room 1,1 of
// world 0, driven one real game pass at a time with scripted keys.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/game.h"
#include "state/game_state.h"
#include "support/game_harness.h"

namespace herotest {

constexpr int32_t kAir = 63;        // a tile kind that is not solid for the hero
constexpr int32_t kSolid = 1;       // a solid tile kind
constexpr int32_t kOnFloor8 = 300;  // ypos of a hero standing on row 8 (top 384)

// A room with nothing in it: every tile kAir, every other value 0.
Room emptyRoom();
// Every column of `row` (1..8) solid.
void floorRow(Room& room, int row);

class HeroWorld {
 public:
  // Start-up with the real assets, no wipe pending; nothing is placed yet.
  HeroWorld();

  plat::Platform& p() { return run_.p(); }
  plat::HeadlessBackend& backend() { return run_.backend(); }
  GameState& s() { return run_.state(); }
  Hero& hero() { return run_.state().hero; }
  std::string file(const std::string& rel) const { return run_.dir.file(rel); }

  // Writes `room` as the room file of column `x`, row `y` of world `l`.
  void writeRoom(int x, int y, const Room& room, int l = 0);
  // The next pass enters room `x`, `y` of the current world (read, resets).
  void enter(int x, int y);
  // The hero at (x, y), settled, facing right (2) or left (1), on the ground
  // as far as its own state goes, no sequence or death running.
  void place(int32_t x, int32_t y, int32_t facing = 2);

  // One pass of the game loop; the screen that follows. A program end or a
  // wait for input the script does not give fails the test.
  game::Screen pass();
  // The frame number of the next pass's picture.
  int64_t nextFrame() const { return run_.frame() + 1; }
  // Key held from the next pass on / released from the next pass on / held
  // in the next pass only.
  void hold(int code) { backend().hold(nextFrame(), code); }
  void release(int code) { backend().release(nextFrame(), code); }
  void tap(int code) { backend().tap(nextFrame(), code); }

  // How many sounds whose file name contains `name` were played so far.
  int soundCount(const std::string& name) const;

 private:
  testsupport::GameHarness run_;
};

// True when frame 0 of `image` drawn at (x, y) shows on the back buffer:
// every solid pixel of the picture that lies on the screen has its colour.
bool shows(plat::Platform& p, int32_t image, int x, int y);

}  // namespace herotest
