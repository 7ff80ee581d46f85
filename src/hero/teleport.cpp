// The 74-step teleport sequence: fade out, room change, placement with the
// column snap, fade in. Teleporters, exits and the arrival after play start
// all run it.
#include <array>
#include <cstdint>

#include "hero/hero_steps.h"

namespace hero {

namespace {

constexpr int32_t kFacingPicture = -1;  // 2 facing right, 4 facing left

enum class TeleportAction {
  None,
  Sound,       // the teleport sound
  SaveRoom,    // write the state files of the room being left
  RoomChange,  // the target (or checkpoint) room is asked for
  Place,       // leave the world, or put the hero down
};

struct TeleportRow {
  int32_t first, last;  // steps
  int32_t picture;
  TeleportAction action;
};

constexpr std::array<TeleportRow, 21> kTeleportSteps = {{
    {1, 1, kFacingPicture, TeleportAction::Sound},
    {2, 3, kFacingPicture, TeleportAction::None},
    {4, 6, 3, TeleportAction::None},
    {7, 9, 33, TeleportAction::None},
    {10, 12, 32, TeleportAction::None},
    {13, 16, 31, TeleportAction::None},
    {17, 19, 30, TeleportAction::None},
    {20, 22, 29, TeleportAction::None},
    {23, 25, 28, TeleportAction::SaveRoom},
    {26, 36, kHiddenPicture, TeleportAction::None},
    {37, 37, kHiddenPicture, TeleportAction::RoomChange},
    {38, 38, kHiddenPicture, TeleportAction::Place},
    {39, 50, kHiddenPicture, TeleportAction::None},
    {51, 53, 28, TeleportAction::None},
    {54, 56, 29, TeleportAction::None},
    {57, 59, 30, TeleportAction::None},
    {60, 62, 31, TeleportAction::None},
    {63, 65, 32, TeleportAction::None},
    {66, 68, 33, TeleportAction::None},
    {69, 71, 3, TeleportAction::None},
    {72, 73, kFacingPicture, TeleportAction::None},
}};
constexpr int32_t kTeleportEnd = 74;  // no picture of its own: the sequence ends

// At `tele_sprite` 37: the room is read on the next frame, before 38.
void roomChange(GameState& s) {
  Hero& h = s.hero;
  Shell& sh = s.shell;
  if (h.respaun == 1) {
    sh.level_X = sh.old_level_X;
    sh.level_Y = sh.old_level_Y;
  } else {
    sh.level_Y = h.tabt_y1;
  }
  sh.load = 1;
  sh.new_xy = 1;
  sh.new_xy2 = 1;
  h.ypos = kHiddenY;
}

// At `tele_sprite` 38: an exit leaves the world, anything else puts the
// hero down.
Flow place(GameState& s) {
  Hero& h = s.hero;
  Shell& sh = s.shell;
  if (h.end_level == 1) {
    sh.l += 1;
    return Flow::NextWorldTitle;
  }
  h.ypos = h.tabt_y2 + 12;
  if (h.respaun == 1) {
    sh.level_X = sh.old_level_X;
    sh.level_Y = sh.old_level_Y;
    h.xpos = sh.oldX;
    h.ypos = sh.oldY;
    h.respaun = 0;
  }
  h.xpos = columnSnap(h.xpos);
  return Flow::Continue;
}

}  // namespace

int32_t columnSnap(int32_t x) {
  for (int32_t k = 0; k <= 12; ++k) {
    if (x > 48 * k - 24 && x < 48 * k + 24) x = 48 * k;
  }
  return x;
}

Flow teleportStep(GameState& s, plat::Platform& p) {
  Hero& h = s.hero;
  if (h.teleport == 1) {
    h.tele_sprite += 1;
    h.block3 = 1;
    h.weapon_block = 1;
    h.prizhok5 = 0;
    h.stop_prijok = 1;
  }
  if (h.tele_sprite == kTeleportEnd) {
    h.teleport = 0;
    h.tele_sprite = 0;
    h.block3 = 0;
    h.weapon_block = 0;
    h.block = 0;
    return Flow::Continue;
  }
  for (const TeleportRow& row : kTeleportSteps) {
    if (h.tele_sprite < row.first || h.tele_sprite > row.last) continue;
    if (row.picture == kFacingPicture) {
      h.player_sprite = h.playerRazworot == 2 ? 2 : 4;
    } else {
      h.player_sprite = row.picture;
    }
    switch (row.action) {
      case TeleportAction::None:
        break;
      case TeleportAction::Sound:
        p.PlaySound(s.assets.sound3);
        break;
      case TeleportAction::SaveRoom:
        s.shell.save2 = 1;
        break;
      case TeleportAction::RoomChange:
        roomChange(s);
        break;
      case TeleportAction::Place:
        return place(s);
    }
    break;
  }
  return Flow::Continue;
}

}  // namespace hero
