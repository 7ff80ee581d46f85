// The weapons step: the Q key, firing by weapon and heat, and the rings of
// shot slots of the five weapons (launch, flight, end of a shot, busy test),
// then the weapon from the energy.
#include <array>
#include <span>

#include "hero/hero.h"
#include "hero/hero_steps.h"
#include "platform/keys.h"

namespace hero {

namespace {

// Firing table, tested row by row. A row fires when the weapon is its own,
// the heat lies in its band and then Space was pressed exactly once. Every
// new heat lies above the bands of all later rows, so at most one row fires.
struct FiringRow {
  int32_t weapon, low, high, heat;
};
// clang-format off
constexpr std::array<FiringRow, 19> kFiringTable = {{
    {1, 61, 80, 100},
    {1, 41, 60, 80},
    {1, 21, 40, 60},
    {1, 1, 20, 40},
    {1, 0, 0, 20},
    {2, 41, 60, 100},
    {2, 21, 40, 80},
    {2, 1, 20, 60},
    {2, 0, 0, 40},
    {3, 61, 80, 100},
    {3, 41, 60, 80},
    {3, 21, 40, 60},
    {3, 1, 20, 40},
    {3, 0, 0, 20},
    {4, 1, 20, 100},
    {4, 0, 0, 80},
    {5, 21, 40, 100},
    {5, 1, 20, 80},
    {5, 0, 0, 60},
}};
// clang-format on

// Weapon by energy band; below 1 no weapon, above 100 the weapon stays
// what it was (5: energy passes 100 only by Q, one unit at a time).
struct EnergyBand {
  int32_t low, high, weapon;
};
constexpr std::array<EnergyBand, 5> kWeaponBands = {{
    {1, 20, 1},
    {21, 40, 2},
    {41, 60, 3},
    {61, 80, 4},
    {81, 100, 5},
}};

constexpr int32_t kLaunchSpeed = 9;      // pixels per frame, sign by facing
constexpr int32_t kWeapon1LastAge = 30;  // an age above this ends a weapon-1 shot: 31 frames
constexpr int32_t kLeftEdge = -50;       // a shot whose x is below this has left the screen
constexpr int32_t kRightEdge = 640;      // ... or above this

struct WeaponRules {
  int32_t launchY;       // launch y below `ypos`
  int32_t pictureTop;    // the picture counter wraps to 0 above this (0: no counter, picture 0)
  int32_t pictureDelay;  // the counter advances every (pictureDelay + 1)th frame
  bool counterAtLaunch;  // a launch sets the picture counter to 0
  bool twoFlags;         // left and right flags: launched by facing, drawn by direction
  bool rearmAtEdge;      // leaving the screen rearms the slot and resets the ring
  bool busyTest;         // firing is blocked while every slot flies
};
// Weapons 1..5 at [1]..[5].
constexpr std::array<WeaponRules, 6> kRules = {{
    {},
    {40, 8, 4, true, false, false, true},
    {40, 0, 0, false, false, false, true},
    {23, 3, 2, true, true, false, true},
    {40, 2, 4, false, true, true, true},
    {6, 0, 0, false, true, true, false},
}};

// The picture delay of weapons 1, 3 and 4; null for 2 and 5.
int32_t* pictureDelayOf(Hero& h, int w) {
  if (w == 1) return &h.zadershka;
  if (w == 3) return &h.zadershka_w3;
  if (w == 4) return &h.zadershka_w4;
  return nullptr;
}

int32_t soundOf(const Assets& a, int w) {
  constexpr std::array<int32_t Assets::*, 6> sounds = {nullptr,          &Assets::sound9,  &Assets::sound10,
                                                       &Assets::sound11, &Assets::sound12, &Assets::sound13};
  return a.*sounds[w];
}

// The picture of a shot flying left (or the only one), then right.
int32_t pictureOf(const Assets& a, int w, bool right) {
  switch (w) {
    case 1:
      return a.player_weapon1;
    case 2:
      return a.player_weapon2;
    case 3:
      return right ? a.player_weapon3r : a.player_weapon3;
    case 4:
      return right ? a.player_weapon4r : a.player_weapon4;
    default:
      return right ? a.player_weapon5r : a.player_weapon5;
  }
}

// Q, then Space. Runs only when firing is not blocked and the hero is not
// turning.
void chargeAndFire(Hero& h, plat::Platform& p) {
  if (p.KeyHit(plat::key::Q) == 1) h.weapon_energy += 1;  // no upper limit
  // Without a weapon a single press is used up and nothing fires.
  if (h.weapon == 0 && p.KeyHit(plat::key::Space) == 1) return;
  for (const FiringRow& row : kFiringTable) {
    if (h.weapon != row.weapon || h.power < row.low || h.power > row.high) continue;
    // Space is asked only here, by the one row that matches.
    if (p.KeyHit(plat::key::Space) == 1) {
      h.weapon_go[row.weapon] += 1;
      h.power = row.heat;
      h.weapon_energy -= 1;
    }
  }
  if (h.playerRazworot == 1) h.weapon1_speed = -kLaunchSpeed;
  if (h.playerRazworot == 2) h.weapon1_speed = kLaunchSpeed;
}

// Takes slot k to the hero and starts it, whether or not it still flies.
void launch(GameState& s, plat::Platform& p, int w, std::span<ShotSlot> ring, size_t k, int32_t& flag) {
  Hero& h = s.hero;
  const WeaponRules& r = kRules[w];
  ShotSlot& slot = ring[k];
  flag = 1;
  if (w == 4) {
    h.weapon4_pula2 = 0;  // the one slot's own counter stays
  } else {
    ring[(k + ring.size() - 1) % ring.size()].pula = 0;  // rearm the slot before it
  }
  slot.x = h.xpos + h.xp1;
  slot.y = h.ypos + r.launchY;
  slot.speed = h.weapon1_speed;
  if (r.counterAtLaunch) slot.frame = 0;
  p.PlaySound(soundOf(s.assets, w));
}

// Draws a flying shot, moves it and ends it by age or at the screen's side.
void fly(GameState& s, plat::Platform& p, int w, ShotSlot& slot, int32_t& flag, bool right) {
  Hero& h = s.hero;
  const WeaponRules& r = kRules[w];
  p.DrawImage(pictureOf(s.assets, w, right), slot.x, slot.y, r.pictureTop > 0 ? slot.frame : 0);
  slot.x += slot.speed;
  if (w == 1) {
    slot.scet += 1;
    if (slot.scet > kWeapon1LastAge) {
      slot.scet = 0;
      flag = 0;
      // Parked like every other shot that leaves play: an unseen dart must
      // not hit anything where it ran out.
      slot.y = kShotParkY;
    }
    return;
  }
  if (slot.x > kRightEdge || slot.x < kLeftEdge) {
    flag = 0;
    if (r.rearmAtEdge) {
      slot.pula = 0;
      h.weapon_go[w] = 0;
    }
  }
}

// One weapon's ring: picture counters, ring wrap, launch counters, launch
// and flight of every slot, busy test.
void ringStep(GameState& s, plat::Platform& p, int w) {
  Hero& h = s.hero;
  const WeaponRules& r = kRules[w];
  std::span<ShotSlot> ring = ringOf(h, w);
  int32_t& position = h.weapon_go[w];

  if (int32_t* delay = pictureDelayOf(h, w)) {
    if (*delay < 0) {
      for (ShotSlot& slot : ring) {  // flying or not
        slot.frame += 1;
        if (slot.frame > r.pictureTop) slot.frame = 0;
      }
      *delay = r.pictureDelay;
    }
    *delay -= 1;
  }

  if (position > int32_t(ring.size())) position = 1;

  // A counter reads 1 only in the frame the ring moved onto its armed slot.
  // A counter still at 1 from the last frame has had its launch: it is spent
  // now, so a shot fired in the very next frame launches its own slot only
  // and does not take the last one back as well.
  for (ShotSlot& slot : ring) {
    if (slot.pula == 1) slot.pula = 2;
  }
  if (position >= 1) ring[size_t(position - 1)].pula += 1;
  for (ShotSlot& slot : ring) {
    if (slot.pula > 1) slot.pula = 2;
  }

  for (size_t k = 0; k < ring.size(); ++k) {
    ShotSlot& slot = ring[k];
    if (!r.twoFlags) {
      if (slot.pula == 1) launch(s, p, w, ring, k, slot.go);
      if (slot.go == 1) fly(s, p, w, slot, slot.go, false);
      continue;
    }
    // Left before right; a slot taken back the other way while it flies
    // keeps both flags and moves twice per frame.
    if (slot.pula == 1 && h.playerRazworot == 1) launch(s, p, w, ring, k, slot.go);
    if (slot.go == 1) fly(s, p, w, slot, slot.go, false);
    if (slot.pula == 1 && h.playerRazworot == 2) launch(s, p, w, ring, k, slot.goR);
    if (slot.goR == 1) fly(s, p, w, slot, slot.goR, true);
  }

  if (r.busyTest) {
    bool allFly = true;
    for (const ShotSlot& slot : ring) allFly = allFly && (slot.go == 1 || slot.goR == 1);
    if (allFly) h.weapon_block = 1;
  }
}

int32_t weaponFromEnergy(int32_t energy, int32_t weapon) {
  for (const EnergyBand& band : kWeaponBands) {
    if (energy >= band.low && energy <= band.high) weapon = band.weapon;
  }
  if (energy < 1) weapon = 0;
  return weapon;
}

}  // namespace

void weaponsStep(GameState& s, plat::Platform& p) {
  Hero& h = s.hero;
  // Blocked, or still turning at the end of the last frame: presses stay
  // counted for the next ask.
  if (h.weapon_block != 1 && h.konec_poworota != 2) chargeAndFire(h, p);
  h.weapon_block = 0;
  for (int w = 1; w <= 5; ++w) ringStep(s, p, w);
  h.weapon = weaponFromEnergy(h.weapon_energy, h.weapon);
}

}  // namespace hero
