// Hero movement: the turn, the movement keys, jumps and falls from the jump
// tables and the walk from the walk tables, under both movement profiles.
#include <array>
#include <cstdint>

#include "hero/hero_steps.h"
#include "platform/keys.h"

namespace hero {

namespace {

// Where a shot starts, from `xpos`: set by the walk key that last turned the
// hero, whether or not it walks.
constexpr int32_t kShotSpawnRight = 42;
constexpr int32_t kShotSpawnLeft = -23;

// ---- jump tables ----

enum class JumpExtra {
  None,
  Sound,     // the take-off step sound
  FallFast,  // dy + ypos_sin
  FallLoop,  // dy + ypos_sin; then, still airborne: back to step 37, one pixel a frame faster
  End,       // the jump ends (reached only through a profile switch)
};

struct FineJumpRow {
  int32_t dy;  // added to ypos, negative is up
  int32_t dx;  // times xpos_prijok, added to xpos
  int32_t pictureLeft, pictureRight;
  JumpExtra extra;
};

// The fine profile (`hotba` 1): one row per step of `pr_time`, 1 to 39 (row 0 is no row).
constexpr int kFineJumpLast = 39;
constexpr std::array<FineJumpRow, kFineJumpLast + 1> kFineJump = {{
    {0, 0, 0, 0, JumpExtra::None},  // 0: on the ground, no row
    {0, 0, 6, 7, JumpExtra::Sound},
    {0, 0, 6, 7, JumpExtra::None},
    {-10, 4, 20, 10, JumpExtra::None},
    {-10, 4, 20, 10, JumpExtra::None},
    {-9, 4, 20, 10, JumpExtra::None},
    {-9, 4, 20, 10, JumpExtra::None},
    {-8, 4, 20, 10, JumpExtra::None},
    {-8, 4, 20, 10, JumpExtra::None},
    {-6, 4, 20, 10, JumpExtra::None},
    {-6, 4, 20, 10, JumpExtra::None},  // 10
    {-5, 4, 20, 10, JumpExtra::None},
    {-5, 4, 20, 10, JumpExtra::None},
    {-4, 4, 20, 10, JumpExtra::None},
    {-4, 4, 20, 10, JumpExtra::None},
    {-3, 4, 20, 10, JumpExtra::None},
    {-3, 4, 20, 10, JumpExtra::None},
    {-2, 4, 20, 10, JumpExtra::None},
    {-2, 4, 20, 10, JumpExtra::None},
    {-1, 4, 20, 10, JumpExtra::None},
    {-1, 4, 20, 10, JumpExtra::None},  // 20: the apex (a head bump and a fall start land here)
    {0, 4, 20, 10, JumpExtra::None},
    {0, 4, 20, 10, JumpExtra::None},
    {1, 4, 20, 10, JumpExtra::None},
    {1, 4, 20, 10, JumpExtra::None},
    {2, 4, 20, 10, JumpExtra::None},
    {2, 4, 20, 10, JumpExtra::None},
    {3, 4, 20, 10, JumpExtra::None},
    {3, 4, 20, 10, JumpExtra::None},
    {4, 4, 20, 10, JumpExtra::None},
    {4, 4, 20, 10, JumpExtra::None},  // 30
    {5, 4, 20, 10, JumpExtra::None},
    {5, 4, 20, 10, JumpExtra::None},
    {6, 4, 20, 10, JumpExtra::None},
    {6, 4, 20, 10, JumpExtra::None},
    {7, 4, 20, 10, JumpExtra::None},
    {7, 4, 20, 10, JumpExtra::None},
    {8, 4, 20, 10, JumpExtra::FallFast},
    {8, 4, 20, 10, JumpExtra::FallLoop},
    {0, 0, 6, 7, JumpExtra::End},  // 39
}};

struct CoarseJumpRow {
  int32_t pr_time;
  int32_t dy;
  int32_t dx;  // times xpos_prijok
};

// The coarse profile (`hotba` 0): a row on every third step; no pictures, no
// sound, so the picture of the take-off stays. Step 60 ends the jump.
constexpr int32_t kCoarseJumpEnd = 60;
constexpr std::array<CoarseJumpRow, 20> kCoarseJump = {{
    {3, -20, 8}, {6, -18, 8}, {9, -16, 8}, {12, -12, 8}, {15, -10, 8}, {18, -8, 8}, {21, -6, 8},
    {24, -4, 8}, {27, -2, 8}, {30, 0, 8},  {33, 2, 8},   {36, 4, 8},   {39, 6, 8},  {42, 8, 8},
    {45, 10, 6}, {48, 12, 6}, {51, 16, 4}, {54, 18, 4},  {57, 20, 0},  {60, 0, 0},
}};

// ---- walk tables ----

struct WalkRow {
  int32_t shagi;    // walking right; walking left mirrors it at -shagi
  int32_t picture;  // walking right; walking left shows picture + 10
  int32_t dx;       // walking right; walking left moves -dx
  bool sound;
};

struct WalkProfile {
  const WalkRow* rows;
  int count;
  int32_t wrap;  // after its row (if any), +wrap and -wrap become 0
};

constexpr std::array<WalkRow, 20> kFineWalk = {{
    {1, 8, 4, false},   {2, 8, 4, false},   {3, 9, 4, true},    {4, 9, 4, false},   {5, 10, 4, false},
    {6, 10, 4, false},  {7, 11, 4, false},  {8, 11, 4, false},  {9, 12, 4, false},  {10, 12, 4, false},
    {11, 13, 4, false}, {12, 13, 4, false}, {13, 14, 4, true},  {14, 14, 4, false}, {15, 15, 4, false},
    {16, 15, 4, false}, {17, 16, 4, false}, {18, 16, 4, false}, {19, 17, 4, false}, {20, 17, 4, false},
}};

constexpr std::array<WalkRow, 10> kCoarseWalk = {{
    {1, 8, 8, false},
    {4, 9, 8, true},
    {7, 10, 8, false},
    {10, 11, 8, false},
    {13, 12, 8, false},
    {16, 13, 8, false},
    {19, 14, 8, true},
    {22, 15, 8, false},
    {25, 16, 8, false},
    {28, 17, 8, false},
}};

constexpr WalkProfile kFineWalkProfile{kFineWalk.data(), int(kFineWalk.size()), 20};
constexpr WalkProfile kCoarseWalkProfile{kCoarseWalk.data(), int(kCoarseWalk.size()), 30};

// A jump or fall is over: back on the ground, wall contacts forgotten.
void endJump(Hero& h) {
  h.prizhok5 = 0;
  h.pr_time = 0;
  h.block_left = 0;
  h.block_right = 0;
  h.block = 0;
  h.ypos_sin = 0;
}

void fineJumpRow(GameState& s, plat::Platform& p) {
  Hero& h = s.hero;
  if (h.pr_time < 1 || h.pr_time > kFineJumpLast) return;  // no row: the clock runs on
  const FineJumpRow& row = kFineJump[h.pr_time];
  int32_t dy = row.dy;
  if (row.extra == JumpExtra::FallFast || row.extra == JumpExtra::FallLoop) dy += h.ypos_sin;
  h.ypos += dy;
  h.xpos += row.dx * h.xpos_prijok;
  h.player_sprite = h.playerRazworot == 1 ? row.pictureLeft : row.pictureRight;
  if (row.extra == JumpExtra::Sound) p.PlaySound(s.assets.sound2);
  if (row.extra == JumpExtra::FallLoop && h.stop_prijok == 0) {
    h.pr_time = 37;
    h.ypos_sin += 1;
  }
  if (row.extra == JumpExtra::End) endJump(h);
}

void coarseJumpRow(Hero& h) {
  for (const CoarseJumpRow& row : kCoarseJump) {
    if (row.pr_time != h.pr_time) continue;
    h.ypos += row.dy;
    h.xpos += row.dx * h.xpos_prijok;
    if (row.pr_time == kCoarseJumpEnd) endJump(h);
    return;
  }
}

}  // namespace

void turnStep(Hero& h) {
  if (h.playerRazworot == 1) {
    h.playerSprite_time += 1;
    if (h.playerSprite_time == 3) h.player_sprite = 3;
    if (h.playerSprite_time == 8) h.player_sprite = 4;
    if (h.playerSprite_time > 2) h.konec_poworota = 2;
    if (h.playerSprite_time > 12) {
      h.playerSprite_time = 13;
      h.block_right = 0;
      h.konec_poworota = 1;
    }
  } else if (h.playerRazworot == 2) {
    h.playerSprite_time -= 1;
    if (h.playerSprite_time == 7) h.player_sprite = 2;
    if (h.playerSprite_time == 12) h.player_sprite = 3;
    if (h.playerSprite_time < 13) h.konec_poworota = 2;
    if (h.playerSprite_time < 3) {
      h.playerSprite_time = 2;
      h.block_left = 0;
      h.konec_poworota = 1;
    }
  }
}

void keyStep(Hero& h, plat::Platform& p) {
  h.player_shag = 0;
  if (h.block3 == 1 || h.konec_poworota == 2 || h.block == 1) return;
  const bool right = p.KeyDown(plat::key::Right) != 0;
  const bool left = p.KeyDown(plat::key::Left) != 0;
  if (right && left) return;  // Up is not read either

  if (h.block_right != 1) {
    if (right) {
      h.playerRazworot = 2;
      h.player_shag = 1;
      h.block_left = 0;
      h.xp1 = kShotSpawnRight;
    }
    if (right && h.playerRazworot == 2 && h.playerSprite_time == 2) h.xpos_prijok = 1;
  }
  if (h.block_left != 1) {
    if (left) {
      h.playerRazworot = 1;
      h.player_shag = 1;
      h.block_right = 0;
      h.xp1 = kShotSpawnLeft;
    }
    if (left && h.playerRazworot == 1 && h.playerSprite_time == 13) h.xpos_prijok = -1;
  }

  // Up is read whatever the wall flags are.
  const bool up = p.KeyDown(plat::key::Up) != 0;
  auto takeOff = [&h](int32_t drift) {
    h.prizhok5 = 1;
    h.block = 1;
    h.xpos_prijok = drift;
    h.stop_prijok = 0;
  };
  if (up) takeOff(0);
  if (right && up) takeOff(1);
  if (left && up) takeOff(-1);
}

void jumpStep(GameState& s, plat::Platform& p) {
  Hero& h = s.hero;
  if (h.stop_prijok == 1) endJump(h);           // landing; a standing hero passes here on every frame
  if (h.stop_prijok == 0 && h.prizhok5 == 0) {  // fall start: nothing underfoot
    h.prizhok5 = 1;
    h.pr_time = kJumpApex;
  }
  if (h.prizhok5 == 1 && h.teleport == 0) {
    h.pr_time += 1;
    h.block = 1;
  }
  if (h.hotba == 1) {
    fineJumpRow(s, p);
  } else if (h.hotba == 0) {
    coarseJumpRow(h);
  }
}

void walkStep(GameState& s, plat::Platform& p) {
  Hero& h = s.hero;
  if (h.konec_poworota != 1 || h.prizhok5 != 0 || h.teleport != 0) return;
  if (h.player_shag == 0) h.shagi = 0;
  if (h.shagi == 0) {
    if (h.playerRazworot == 1) h.player_sprite = 5;
    if (h.playerRazworot == 2) h.player_sprite = 1;
  }
  // A walk key that has just reversed the facing starts the walk afresh.
  if ((h.playerRazworot == 2 && h.playerSprite_time > 2) ||
      (h.playerRazworot == 1 && h.playerSprite_time < 13)) {
    h.shagi = 0;
  }

  const WalkProfile* profile = nullptr;
  if (h.hotba == 1) profile = &kFineWalkProfile;
  if (h.hotba == 0) profile = &kCoarseWalkProfile;
  if (profile != nullptr && h.shagi != 0) {
    const int32_t sign = h.shagi > 0 ? 1 : -1;
    for (int k = 0; k < profile->count; ++k) {
      const WalkRow& row = profile->rows[k];
      if (row.shagi * sign != h.shagi) continue;
      h.player_sprite = sign > 0 ? row.picture : row.picture + 10;
      h.xpos += sign * row.dx;
      if (row.sound) p.PlaySound(s.assets.sound2);
      break;
    }
    if (h.shagi == profile->wrap || h.shagi == -profile->wrap) h.shagi = 0;
  }

  if (h.player_shag == 1) {
    if (h.playerRazworot == 2) h.shagi += 1;
    if (h.playerRazworot == 1) h.shagi -= 1;
  }
}

}  // namespace hero
