// Test helpers for the rooms tests: a headless platform over a temporary
// game folder with the room folders, and small sheets whose frames each have
// their own colour, so a pixel tells which layer and frame drew it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "state/game_state.h"
#include "support/test_support.h"

namespace roomtest {

// A temporary folder with level0, level12 and the three state-file folders,
// a headless platform over it and a zeroed game state in room 1,1 of world 0.
struct RoomRig {
  RoomRig();
  testsupport::HeadlessRig rig;
  std::unique_ptr<GameState> s = std::make_unique<GameState>();
  plat::Platform& p() { return *rig.p; }
  std::string file(const std::string& rel) const { return rig.dir.file(rel); }
  void mkdir(const std::string& rel) const;
};

// Sheet numbers of the colour sheets.
enum Sheet { kTiles = 1, kObjects, kOccupants, kForeground, kBullets, kShell, kMark };

// Writes and loads the colour sheets into s.assets: tab, tab3, tab4, tab5
// (64 frames of 48 x 48), nogi_pulya (8 frames of 48 x 48), pulya_pushka and
// krestik (one frame of 16 x 16). Frame 0 of the five sheets is fully
// transparent; every other frame is solid in one colour of its own. Then
// parks every shell and bullet off the screen and moves the checkpoint room
// away, so an empty room draws nothing.
void loadColourSheets(RoomRig& r);

// The screen colour of `frame` of `sheet` as the back buffer holds it.
uint16_t colour(RoomRig& r, Sheet sheet, int frame = 0);

// Every stored value of the room set to `value`.
void fillStored(Room& room, int32_t value);

// `lines` written as a file at `rel` (folders must exist), each line ended
// by `eol`.
void writeLines(const RoomRig& r, const std::string& rel, const std::vector<std::string>& lines,
                const std::string& eol = "\r\n");

// Puts at `rel` a path that is there and is no folder but cannot be opened
// for reading by anyone, root included: a bound local socket.
void makeUnopenable(const RoomRig& r, const std::string& rel);

}  // namespace roomtest
