// The hero's five weapons, one row each: everything the weapons step, the
// cell pass's shot tests, parking, the HUD and the state dump know about a
// weapon. "What does weapon 4 do?" is answered by its row.
//
// Words of the rule names (see also state/hero_state.h):
//   pula       a shot's launch counter; go: in flight, or a ring position
//   zadershka  the delay of a weapon's picture counters
//   power      weapon heat; a band is a range of 20 heat values
//   r          (in picture names) the picture of a shot flying right
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "state/assets.h"
#include "state/hero_state.h"

// What a hit on an occupant (walker, turret, world-1 occupant tested at its
// offset) does to the shot.
enum class OccupantHit : int32_t {
  kStops,          // the shot ends like any hit, the explosion at the occupant
  kPassesThrough,  // no parking, no sound: the shot kills on along its way
  kStopsAndClears  // the shot ends, the live occupant kind is cleared at once
                   // and the explosion starts at the cell's corner
};

struct WeaponInfo {
  int32_t number;  // 1..5, the row's weapon

  // ---- the ring of shot slots ----
  int32_t slots;         // shot slots, launched in turn as a ring
  const char* ringName;  // the ring's name in state dumps

  // ---- firing: energy and heat ----
  // Weapon energy that makes this the current weapon (every 20 make the next).
  int32_t energyLow, energyHigh;
  // Heat bands are 0, 1..20, 21..40, ... A shot is fired from the band the
  // heat lies in, up to the band whose top is lastBand, and sets the heat to
  // that band's top (0 for heat 0) plus heatPerShot; no band passes 100.
  int32_t lastBand;
  int32_t heatPerShot;

  // ---- launch ----
  int32_t launchY;  // launch point (`xpos` + `xp1`, `ypos` + launchY)
  // Launched by facing into a left flag (`go`) or a right flag (`goR`), and
  // drawn with the picture for that direction; else one flag, `go`.
  bool twoFlags;
  // A launch rearms the slot before it in the ring; a weapon with its own
  // member here clears that instead (weapon 4: its one slot would be itself).
  int32_t Hero::*launchClears;
  int32_t Assets::*sound;  // played at every launch

  // ---- pictures (frames of the sheets in the asset manifest) ----
  int32_t Assets::*picture;       // flying left, or the only picture
  int32_t Assets::*pictureRight;  // flying right
  // The picture counters of the slots advance together, flying or not, when
  // this delay is below 0; it then restarts at pictureDelay and counts down
  // by one a frame. Null: no counters, the shot shows frame 0.
  int32_t Hero::*pictureClock;
  int32_t pictureDelay;
  int32_t pictureTop;    // a counter above this wraps to 0
  bool counterAtLaunch;  // a launch sets the slot's counter to 0

  // ---- end of a shot ----
  // An age above this ends a shot (its flag cleared, the age back to 0); such
  // a shot is not stopped by the screen's sides. 0: the shot flies until it
  // leaves the screen sideways.
  int32_t lastAge;
  bool rearmAtEdge;  // leaving the screen also rearms the slot and resets the ring
  bool busyTest;     // firing is blocked while every slot flies

  // ---- hits in the cell pass ----
  int32_t boxW, boxH;  // hit box: the shot's picture from its top-left
  int32_t wallBoomY;   // the explosion at a solid tile: (x - 10, y + wallBoomY)
  int32_t parkY;       // a hit that stops the shot moves it to this y
  int32_t explosion;   // explosion slot of its hits; 0: the slot's own number
  bool hitClearsFlag;  // a stopping hit clears `go` (the left or only flag)
  bool hitClearsAge;   // ... and the age
  OccupantHit occupantHit;

  // ---- HUD ----
  int32_t Assets::*energySegment;  // its segment of the energy gauge
};

// Heat bands: 0, 1..20, 21..40, ... 81..100.
constexpr int32_t kHeatBand = 20;

// clang-format off
inline constexpr std::array<WeaponInfo, 5> kWeapons = {{
    // Weapon 1: darts. Five slots; a dart lives 31 frames.
    {.number = 1, .slots = 5, .ringName = "w1",
     .energyLow = 1, .energyHigh = 20, .lastBand = 80, .heatPerShot = 20,
     .launchY = 40, .twoFlags = false, .launchClears = nullptr, .sound = &Assets::sound9,
     .picture = &Assets::player_weapon1, .pictureRight = &Assets::player_weapon1,
     .pictureClock = &Hero::zadershka, .pictureDelay = 4, .pictureTop = 8, .counterAtLaunch = true,
     .lastAge = 30, .rearmAtEdge = false, .busyTest = true,
     .boxW = 32, .boxH = 8, .wallBoomY = -20, .parkY = kShotParkY, .explosion = 0,
     .hitClearsFlag = true, .hitClearsAge = true, .occupantHit = OccupantHit::kStops,
     .energySegment = &Assets::indikator3},
    // Weapon 2: three slots, one picture.
    {.number = 2, .slots = 3, .ringName = "w2",
     .energyLow = 21, .energyHigh = 40, .lastBand = 60, .heatPerShot = 40,
     .launchY = 40, .twoFlags = false, .launchClears = nullptr, .sound = &Assets::sound10,
     .picture = &Assets::player_weapon2, .pictureRight = &Assets::player_weapon2,
     .pictureClock = nullptr, .pictureDelay = 0, .pictureTop = 0, .counterAtLaunch = false,
     .lastAge = 0, .rearmAtEdge = false, .busyTest = true,
     .boxW = 28, .boxH = 10, .wallBoomY = -20, .parkY = kShotParkY, .explosion = 0,
     .hitClearsFlag = true, .hitClearsAge = false, .occupantHit = OccupantHit::kStops,
     .energySegment = &Assets::indikator4},
    // Weapon 3: five tall slots; one fired facing right keeps flying (out of
    // sight) after a hit.
    {.number = 3, .slots = 5, .ringName = "w3",
     .energyLow = 41, .energyHigh = 60, .lastBand = 80, .heatPerShot = 20,
     .launchY = 23, .twoFlags = true, .launchClears = nullptr, .sound = &Assets::sound11,
     .picture = &Assets::player_weapon3, .pictureRight = &Assets::player_weapon3r,
     .pictureClock = &Hero::zadershka_w3, .pictureDelay = 2, .pictureTop = 3, .counterAtLaunch = true,
     .lastAge = 0, .rearmAtEdge = false, .busyTest = true,
     .boxW = 38, .boxH = 45, .wallBoomY = 0, .parkY = kShotParkY, .explosion = 0,
     .hitClearsFlag = true, .hitClearsAge = false, .occupantHit = OccupantHit::kStops,
     .energySegment = &Assets::indikator4},
    // Weapon 4: one slot that kills every occupant along its way, silently;
    // walls and objects stop it (out of sight, it flies on to the side).
    {.number = 4, .slots = 1, .ringName = "w4",
     .energyLow = 61, .energyHigh = 80, .lastBand = 20, .heatPerShot = 80,
     .launchY = 40, .twoFlags = true, .launchClears = &Hero::weapon4_pula2, .sound = &Assets::sound12,
     .picture = &Assets::player_weapon4, .pictureRight = &Assets::player_weapon4r,
     .pictureClock = &Hero::zadershka_w4, .pictureDelay = 4, .pictureTop = 2, .counterAtLaunch = false,
     .lastAge = 0, .rearmAtEdge = true, .busyTest = true,
     .boxW = 34, .boxH = 14, .wallBoomY = -20, .parkY = kShotParkY, .explosion = 5,
     .hitClearsFlag = false, .hitClearsAge = false, .occupantHit = OccupantHit::kPassesThrough,
     .energySegment = &Assets::indikator4},
    // Weapon 5: two big slots, never blocked; a hit on an occupant clears it
    // at once.
    {.number = 5, .slots = 2, .ringName = "w5",
     .energyLow = 81, .energyHigh = 100, .lastBand = 40, .heatPerShot = 60,
     .launchY = 6, .twoFlags = true, .launchClears = nullptr, .sound = &Assets::sound13,
     .picture = &Assets::player_weapon5, .pictureRight = &Assets::player_weapon5r,
     .pictureClock = nullptr, .pictureDelay = 0, .pictureTop = 0, .counterAtLaunch = false,
     .lastAge = 0, .rearmAtEdge = true, .busyTest = false,
     .boxW = 34, .boxH = 76, .wallBoomY = 20, .parkY = kWeapon5ParkY, .explosion = 3,
     .hitClearsFlag = false, .hitClearsAge = false, .occupantHit = OccupantHit::kStopsAndClears,
     .energySegment = &Assets::indikator4},
}};
// clang-format on

// The row of weapon 1..5.
constexpr const WeaponInfo& weaponInfo(int weapon) { return kWeapons[size_t(weapon - 1)]; }

// The rows hold the rules' shape: row n is weapon n, every 20 units of
// energy make the next weapon, and no shot heats past 100.
constexpr bool rowsAreSound() {
  for (int n = 1; n <= int(kWeapons.size()); ++n) {
    const WeaponInfo& w = kWeapons[size_t(n - 1)];
    if (w.number != n || w.energyLow != 20 * (n - 1) + 1 || w.energyHigh != 20 * n) return false;
    if (w.lastBand % kHeatBand != 0 || w.lastBand + w.heatPerShot > 100 || w.slots < 1) return false;
    if ((w.pictureClock != nullptr) != (w.pictureTop > 0)) return false;
  }
  return true;
}
static_assert(rowsAreSound());

// Where weapon 1..5's ring starts in Hero::shots: the rings lie one after
// another in weapon order.
constexpr int firstSlotOf(int weapon) {
  int first = 0;
  for (int w = 1; w < weapon; ++w) first += weaponInfo(w).slots;
  return first;
}
static_assert(firstSlotOf(6) == kShotSlots, "Hero::shots holds every weapon's ring");

// The shot ring of weapon 1..5.
inline std::span<ShotSlot> ringOf(Hero& h, int weapon) {
  return std::span<ShotSlot>(h.shots).subspan(size_t(firstSlotOf(weapon)), size_t(weaponInfo(weapon).slots));
}
inline std::span<const ShotSlot> ringOf(const Hero& h, int weapon) {
  return std::span<const ShotSlot>(h.shots).subspan(size_t(firstSlotOf(weapon)),
                                                    size_t(weaponInfo(weapon).slots));
}
