// The weapons step: the Q key, firing by weapon and heat, and the rings of
// shot slots of the five weapons (launch, flight, end of a shot, busy test),
// then the weapon from the energy.
#include <span>

#include "hero/hero.h"
#include "hero/hero_steps.h"
#include "platform/keys.h"

namespace hero {

namespace {

constexpr int32_t kLaunchSpeed = 9;  // pixels per frame, sign by facing
constexpr int32_t kLeftEdge = -50;   // a shot whose x is below this has left the screen
constexpr int32_t kRightEdge = 640;  // ... or above this

// The top of the heat band that `power` lies in (0 for heat 0).
constexpr int32_t bandTop(int32_t power) { return (power + kHeatBand - 1) / kHeatBand * kHeatBand; }

// Q, then Space. Runs only when firing is not blocked and the hero is not
// turning.
void chargeAndFire(Hero& h, plat::Platform& p) {
  if (p.KeyHit(plat::key::Q) == 1) h.weapon_energy += 1;  // no upper limit
  // Without a weapon a single press is used up and nothing fires.
  if (h.weapon == 0 && p.KeyHit(plat::key::Space) == 1) return;
  // Space is asked only when the heat lies in a band the weapon fires from;
  // the new heat lies above all those bands, so one shot at most.
  if (h.weapon >= 1 && h.weapon <= int32_t(kWeapons.size())) {
    const WeaponInfo& weapon = weaponInfo(h.weapon);
    if (h.power >= 0 && h.power <= weapon.lastBand && p.KeyHit(plat::key::Space) == 1) {
      h.weapon_go[weapon.number] += 1;
      h.power = bandTop(h.power) + weapon.heatPerShot;
      h.weapon_energy -= 1;
    }
  }
  if (h.playerRazworot == 1) h.weapon1_speed = -kLaunchSpeed;
  if (h.playerRazworot == 2) h.weapon1_speed = kLaunchSpeed;
}

// Takes slot k to the hero and starts it, whether or not it still flies.
void launch(GameState& s, plat::Platform& p, const WeaponInfo& weapon, std::span<ShotSlot> ring, size_t k,
            int32_t& flag) {
  Hero& h = s.hero;
  ShotSlot& slot = ring[k];
  flag = 1;
  if (weapon.launchClears) {
    h.*weapon.launchClears = 0;  // the one slot's own counter stays
  } else {
    ring[(k + ring.size() - 1) % ring.size()].pula = 0;  // rearm the slot before it
  }
  slot.x = h.xpos + h.xp1;
  slot.y = h.ypos + weapon.launchY;
  slot.speed = h.weapon1_speed;
  if (weapon.counterAtLaunch) slot.frame = 0;
  p.PlaySound(s.assets.*weapon.sound);
}

// Draws a flying shot, moves it and ends it by age or at the screen's side.
void fly(GameState& s, plat::Platform& p, const WeaponInfo& weapon, ShotSlot& slot, int32_t& flag,
         bool right) {
  Hero& h = s.hero;
  const int32_t picture = s.assets.*(right ? weapon.pictureRight : weapon.picture);
  p.DrawImage(picture, slot.x, slot.y, weapon.pictureClock ? slot.frame : 0);
  slot.x += slot.speed;
  if (weapon.lastAge > 0) {
    slot.scet += 1;
    if (slot.scet > weapon.lastAge) {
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
    if (weapon.rearmAtEdge) {
      slot.pula = 0;
      h.weapon_go[weapon.number] = 0;
    }
  }
}

// One weapon's ring: picture counters, ring wrap, launch counters, launch
// and flight of every slot, busy test.
void ringStep(GameState& s, plat::Platform& p, const WeaponInfo& weapon) {
  Hero& h = s.hero;
  std::span<ShotSlot> ring = ringOf(h, weapon.number);
  int32_t& position = h.weapon_go[weapon.number];

  if (weapon.pictureClock) {
    int32_t& delay = h.*weapon.pictureClock;
    if (delay < 0) {
      for (ShotSlot& slot : ring) {  // flying or not
        slot.frame += 1;
        if (slot.frame > weapon.pictureTop) slot.frame = 0;
      }
      delay = weapon.pictureDelay;
    }
    delay -= 1;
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
    if (!weapon.twoFlags) {
      if (slot.pula == 1) launch(s, p, weapon, ring, k, slot.go);
      if (slot.go == 1) fly(s, p, weapon, slot, slot.go, false);
      continue;
    }
    // Left before right; a slot taken back the other way while it flies
    // keeps both flags and moves twice per frame.
    if (slot.pula == 1 && h.playerRazworot == 1) launch(s, p, weapon, ring, k, slot.go);
    if (slot.go == 1) fly(s, p, weapon, slot, slot.go, false);
    if (slot.pula == 1 && h.playerRazworot == 2) launch(s, p, weapon, ring, k, slot.goR);
    if (slot.goR == 1) fly(s, p, weapon, slot, slot.goR, true);
  }

  if (weapon.busyTest) {
    bool allFly = true;
    for (const ShotSlot& slot : ring) allFly = allFly && (slot.go == 1 || slot.goR == 1);
    if (allFly) h.weapon_block = 1;
  }
}

// Weapon by energy band; below 1 no weapon, above 100 the weapon stays
// what it was (5: energy passes 100 only by Q, one unit at a time).
int32_t weaponFromEnergy(int32_t energy, int32_t current) {
  for (const WeaponInfo& weapon : kWeapons) {
    if (energy >= weapon.energyLow && energy <= weapon.energyHigh) current = weapon.number;
  }
  if (energy < 1) current = 0;
  return current;
}

}  // namespace

void weaponsStep(GameState& s, plat::Platform& p) {
  Hero& h = s.hero;
  // Blocked, or still turning at the end of the last frame: presses stay
  // counted for the next ask.
  if (h.weapon_block != 1 && h.konec_poworota != 2) chargeAndFire(h, p);
  h.weapon_block = 0;
  for (const WeaponInfo& weapon : kWeapons) ringStep(s, p, weapon);
  h.weapon = weaponFromEnergy(h.weapon_energy, h.weapon);
}

}  // namespace hero
