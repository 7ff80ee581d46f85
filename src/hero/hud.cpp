// Hero picture, the black frame around the room grid, pickups, chip icons,
// heat cooling and the heat and energy gauges.
#include <array>
#include <cstdint>

#include "hero/hero_steps.h"

namespace hero {

namespace {

enum Segment : int32_t { kNone = 0, kRed, kYellow, kGreen };

// The heat gauge's segment k (1..5) stands for the heat band whose top is
// kHeatBand × k. Yellow marks the highest band the weapon can still fire
// from, red the bands above it, green those below; without a weapon every
// band is red.
Segment heatColour(int32_t weapon, int32_t k) {
  if (weapon == 0) return kRed;
  const int32_t top = kHeatBand * k;
  const int32_t lastBand = weaponInfo(weapon).lastBand;
  if (top < lastBand) return kGreen;
  return top == lastBand ? kYellow : kRed;
}

// Weapon pickup: tests from the top band down, so one request raises the
// energy by one band at most.
struct EnergyBand {
  int32_t low, high, becomes;
};
constexpr std::array<EnergyBand, 5> kPickupBands = {{
    {61, 100, 100},
    {41, 60, 80},
    {21, 40, 60},
    {1, 20, 40},
    {0, 0, 20},
}};

constexpr int32_t kGaugeY = 450;
// The gauges' names, written just above them in the black band under the
// grid: both gauges share one frame picture, so the picture cannot name them.
constexpr int32_t kGaugeLabelY = kGaugeY - 17;
constexpr const char* kHeatLabel = "HEAT";
constexpr const char* kEnergyLabel = "ENERGY";
constexpr int32_t kChipY = 430;
constexpr int32_t kChipBlinkLast = 25;   // the chip icon clock runs 0..25
constexpr int32_t kChipBlinkShown = 12;  // icons shown while the clock is above this
constexpr int32_t kEnergyBlinkLast = 10;
constexpr int32_t kEnergyBlinkShown = 5;

int32_t segmentPicture(const Assets& a, Segment colour) {
  switch (colour) {
    case kRed:
      return a.indikator2;
    case kYellow:
      return a.indikator3;
    case kGreen:
      return a.indikator4;
    case kNone:
      break;
  }
  return 0;
}

}  // namespace

void drawHeroPicture(const GameState& s, plat::Platform& p) {
  const Hero& h = s.hero;
  if (h.player_sprite >= 1 && h.player_sprite <= kHeroPictures) {
    p.DrawImage(s.assets.player[h.player_sprite], h.xpos, h.ypos, 0);
  }
}

void drawBlackFrame(const GameState& s, plat::Platform& p) {
  const int32_t tile = s.assets.tile_black;
  for (int32_t x = 0; x <= 576; x += 48) p.DrawImage(tile, x, 0, 0);
  for (int32_t x = 0; x <= 576; x += 48) p.DrawImage(tile, x, 432, 0);
  for (int32_t y = 0; y <= 432; y += 48) p.DrawImage(tile, 624, y, 0);
  for (int32_t y = 0; y <= 432; y += 48) p.DrawImage(tile, -48, y, 0);
}

void takePickups(GameState& s, plat::Platform& p) {
  Hero& h = s.hero;
  if (h.take_weapon >= 1) {
    for (const EnergyBand& band : kPickupBands) {
      if (h.weapon_energy >= band.low && h.weapon_energy <= band.high) {
        h.weapon_energy = band.becomes;
        p.PlaySound(s.assets.sound7);
      }
    }
    h.take_weapon -= 1;
  }
  if (h.take_chip >= 1) {
    h.chip += 1;
    p.PlaySound(s.assets.sound17);
    h.take_chip -= 1;
  }
}

void chipBlinkStep(Hero& h) {
  if (h.chip > 2) {
    h.indicator_chip_time += 1;
    if (h.indicator_chip_time > kChipBlinkLast) h.indicator_chip_time = 0;
  }
}

void drawChipIcons(const GameState& s, plat::Platform& p) {
  const Hero& h = s.hero;
  const int32_t icon = s.assets.chip3;
  if (h.chip == 1) p.DrawImage(icon, 120, kChipY, 0);
  if (h.chip == 2) {
    p.DrawImage(icon, 120, kChipY, 0);
    p.DrawImage(icon, 145, kChipY, 0);
  }
  if (h.indicator_chip_time > kChipBlinkShown) {
    p.DrawImage(icon, 120, kChipY, 0);
    p.DrawImage(icon, 145, kChipY, 0);
    p.DrawImage(icon, 170, kChipY, 0);
  }
}

void coolWeapon(Hero& h) {
  h.power -= 1;
  if (h.power < 1) h.power = 0;
  if (h.power > 99) h.power = 100;
}

void drawHeatGauge(const GameState& s, plat::Platform& p) {
  const Hero& h = s.hero;
  p.DrawImage(s.assets.indikator1, 20, kGaugeY, 0);
  p.DrawText(kHeatLabel, 20, kGaugeLabelY);
  if (h.weapon < 0 || h.weapon > int32_t(kWeapons.size())) return;
  // With a weapon, a green segment of its own at x 22.
  if (h.weapon != 0) p.DrawImage(segmentPicture(s.assets, kGreen), 22, kGaugeY, 0);
  for (int32_t k = 1; k <= 5; ++k) {
    if (h.power > kHeatBand * (k - 1))
      p.DrawImage(segmentPicture(s.assets, heatColour(h.weapon, k)), 22 + 16 * k, kGaugeY, 0);
  }
}

void energyBlinkStep(Hero& h) {
  h.weapon_indikator += 1;
  if (h.weapon_indikator > kEnergyBlinkLast) h.weapon_indikator = 1;
}

void drawEnergyGauge(const GameState& s, plat::Platform& p) {
  const Hero& h = s.hero;
  p.DrawImage(s.assets.indikator1, 520, kGaugeY, 0);
  p.DrawText(kEnergyLabel, 520, kGaugeLabelY);
  // Segment k stands for weapon k: steady from the third unit of its band
  // on, blinking on the first two.
  auto segment = [&](const WeaponInfo& weapon) {
    p.DrawImage(s.assets.*weapon.energySegment, 522 + 16 * weapon.number, kGaugeY, 0);
  };
  for (const WeaponInfo& weapon : kWeapons) {
    if (h.weapon >= weapon.number && h.weapon_energy > weapon.energyLow + 1) segment(weapon);
  }
  for (const WeaponInfo& weapon : kWeapons) {
    if (h.weapon >= weapon.number && h.weapon_energy < weapon.energyLow + 2 &&
        h.weapon_indikator > kEnergyBlinkShown)
      segment(weapon);
  }
}

}  // namespace hero
