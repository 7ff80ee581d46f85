// The hero's 16 shot slots against the current cell's
// destructible object, solid tile, occupants and turrets. The tests read
// shot positions only, never the flight flags.
#include <span>

#include "cellpass/visit_steps.h"

namespace cellpass {

namespace {

constexpr int32_t kCellSize = 48;

// One of the 16 slots with its weapon and its number in that weapon's ring.
struct Shot {
  ShotSlot& slot;
  const WeaponInfo& weapon;
  int number;  // 1..5
  int explosion() const { return weapon.explosion > 0 ? weapon.explosion : number; }
};

// Every slot, in the order each family tests them: weapon 1 a..e, weapon 2
// a..c, weapon 3 a..e, weapon 4 a, weapon 5 a and b.
template <typename F>
void eachShot(Hero& h, F&& test) {
  for (const WeaponInfo& weapon : kWeapons) {
    std::span<ShotSlot> ring = ringOf(h, weapon.number);
    for (size_t k = 0; k < ring.size(); ++k) test(Shot{ring[k], weapon, int(k) + 1});
  }
}

// The shot's box and the 48 x 48 square at (left, top) overlap (strictly).
bool hits(const Shot& shot, int32_t left, int32_t top) {
  const ShotSlot& s = shot.slot;
  const WeaponInfo& w = shot.weapon;
  return s.x > left - w.boxW && s.x < left + kCellSize && s.y > top - w.boxH && s.y < top + kCellSize;
}

// Ends a shot by a hit: clears the flag its weapon loses and parks it above
// the screen (y only). A weapon-3 shot launched facing right, and shots of
// weapons 4 and 5, keep their flags and fly on out of sight.
void stopShot(const Shot& shot) {
  ShotSlot& s = shot.slot;
  if (shot.weapon.hitClearsFlag) s.go = 0;
  if (shot.weapon.hitClearsAge) s.scet = 0;
  s.y = shot.weapon.parkY;
}

// The object or cell-square families: the shot is always stopped.
void hitCell(Visit& v, const Shot& shot, int32_t boomX, int32_t boomY, bool sound) {
  startExplosion(v.s.hero, shot.explosion(), boomX, boomY);
  stopShot(shot);
  if (sound) v.p.PlaySound(v.s.assets.sound1);
}

// The occupant families tested at the occupant's x: weapon 4 passes through
// silently; weapon 5 clears the live occupant kind at once and explodes at
// the cell's corner.
void hitOccupant(Visit& v, const Shot& shot) {
  v.w.occupantGone = 1;
  const int32_t occupantX = v.X + v.w.occupantOffset;
  switch (shot.weapon.occupantHit) {
    case OccupantHit::kPassesThrough:
      startExplosion(v.s.hero, shot.explosion(), occupantX, v.Y);
      return;
    case OccupantHit::kStopsAndClears:
      v.w.occupant = kOccNone;
      hitCell(v, shot, v.X, v.Y, true);
      return;
    case OccupantHit::kStops:
      hitCell(v, shot, occupantX, v.Y, true);
      return;
  }
}

void shotsAgainstOccupantAt(Visit& v) {
  eachShot(v.s.hero, [&](const Shot& shot) {
    if (hits(shot, v.X + v.w.occupantOffset, v.Y)) hitOccupant(v, shot);
  });
}

}  // namespace

void shotsAgainstDestructibleObjects(Visit& v) {
  // The used-up flag is tested per shot: the first hit destroys the object
  // and later shots fly on through it.
  eachShot(v.s.hero, [&](const Shot& shot) {
    if (isDestructible(v.w.object) && v.w.objectUsedUp == 0 && hits(shot, v.X, v.Y)) {
      v.w.objectUsedUp = 1;
      hitCell(v, shot, v.X, v.Y, true);
    }
  });
}

void shotsAgainstSolidTiles(Visit& v) {
  if (!stopsShots(v.w.tile)) return;
  eachShot(v.s.hero, [&](const Shot& shot) {
    if (!hits(shot, v.X, v.Y)) return;
    const ShotSlot& s = shot.slot;
    hitCell(v, shot, s.x - 10, s.y + shot.weapon.wallBoomY, false);
  });
}

// No guard: every shot that overlaps the occupant in this visit hits it.
// occupantAtStart keeps the kind the visit began with, whatever the hits do.
void shotsAgainstOccupants(Visit& v) {
  if (isShootable(v.w.occupantAtStart)) shotsAgainstOccupantAt(v);
}

void shotsAgainstTurrets(Visit& v) {
  if (isTurret(v.w.occupantAtStart)) shotsAgainstOccupantAt(v);
}

// World 1 only (the visit's gate). Pods are hit on the cell's square and
// stop every shot, weapon 4's too; spikes as other occupants.
void shotsAgainstWorldOneOccupants(Visit& v) {
  if (isPod(v.w.occupantAtStart)) {
    eachShot(v.s.hero, [&](const Shot& shot) {
      if (!hits(shot, v.X, v.Y)) return;
      v.w.occupantGone = 1;
      hitCell(v, shot, v.X, v.Y, true);
    });
  }
  if (isSpikes(v.w.occupantAtStart)) shotsAgainstOccupantAt(v);
}

}  // namespace cellpass
