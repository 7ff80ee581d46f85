// Pickups, chip icons, cooling and the two gauges, checked on the back
// buffer with the real pictures.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "hero/hero.h"
#include "hero/hero_steps.h"
#include "hero_fixture.h"

namespace herotest {
namespace {

// Energy before the pickup, energy expected after, and whether the slowa2 voice plays.
struct PickupCase {
  int32_t energy;
  int32_t becomes;
  bool voice;
};

// Bands are 20 wide: 20 becomes 40, while 21 jumps to 60. 100 stays 100 but still plays the voice,
// and 101 is left unchanged with no sound. Each case uses a fresh world so sound counts do not add
// up.
TEST(WeaponPickup, RaisesTheEnergyToTheTopOfTheNextBand) {
  const PickupCase cases[] = {{0, 20, true},    {20, 40, true},   {21, 60, true},  {40, 60, true},
                              {41, 80, true},   {60, 80, true},   {61, 100, true}, {99, 100, true},
                              {100, 100, true}, {101, 101, false}};
  for (const PickupCase& c : cases) {
    HeroWorld w;
    Hero& h = w.hero();
    h.weapon_energy = c.energy;
    h.take_weapon = 1;
    hero::takePickups(w.s(), w.p());
    EXPECT_EQ(h.weapon_energy, c.becomes) << "energy " << c.energy;
    EXPECT_EQ(w.soundCount("slowa2"), c.voice ? 1 : 0) << "energy " << c.energy;
    EXPECT_EQ(h.take_weapon, 0);
  }
}

// Take counts of 2 are spent one per call: weapon energy and chips each rise once per call, and
// the third call, with both counts at 0, changes nothing.
TEST(Pickups, TwoInOneFrameAreHandledOnePerFrame) {
  HeroWorld w;
  Hero& h = w.hero();
  h.take_weapon = 2;
  h.take_chip = 2;
  hero::takePickups(w.s(), w.p());
  EXPECT_EQ(h.weapon_energy, 20);
  EXPECT_EQ(h.chip, 1);
  hero::takePickups(w.s(), w.p());
  EXPECT_EQ(h.weapon_energy, 40);
  EXPECT_EQ(h.chip, 2);
  hero::takePickups(w.s(), w.p());
  EXPECT_EQ(h.weapon_energy, 40);
  EXPECT_EQ(h.chip, 2);
  EXPECT_EQ(w.soundCount("slowa2"), 2);
  EXPECT_EQ(w.soundCount("chip"), 2);
}

// Which chip icons (x 120, 145, 170) one frame of the chip icons shows.
std::array<bool, 3> chipIcons(HeroWorld& w) {
  // The clear stops icons from an earlier frame from being seen, and the blink clock moves before
  // the draw, as in a frame.
  w.p().Cls();
  hero::chipBlinkStep(w.hero());
  hero::drawChipIcons(w.s(), w.p());
  const int32_t icon = w.s().assets.chip3;
  return {shows(w.p(), icon, 120, 430), shows(w.p(), icon, 145, 430), shows(w.p(), icon, 170, 430)};
}

// With three chips the icons show together on a period of 26 frames: hidden 1 to 12, shown 13 to
// 25, hidden 26 to 38, shown 39 to 51.
TEST(ChipIcons, TheThirdChipHidesTheIconsTwelveFramesThenTheyBlink) {
  HeroWorld w;
  Hero& h = w.hero();
  h.chip = 1;
  EXPECT_EQ(chipIcons(w), (std::array<bool, 3>{true, false, false}));
  h.chip = 2;
  EXPECT_EQ(chipIcons(w), (std::array<bool, 3>{true, true, false}));
  h.chip = 3;
  std::vector<int> shownFrames;
  for (int frame = 1; frame <= 60; ++frame) {
    const auto icons = chipIcons(w);
    EXPECT_TRUE(icons[0] == icons[1] && icons[1] == icons[2]) << "frame " << frame;
    if (icons[0]) shownFrames.push_back(frame);
  }
  std::vector<int> expected;
  for (int frame = 13; frame <= 25; ++frame) expected.push_back(frame);  // 12 hidden, then 13 on
  for (int frame = 39; frame <= 51; ++frame) expected.push_back(frame);  // 13 off, 13 on
  EXPECT_EQ(shownFrames, expected);
}

// Values out of range are clamped without the decrement: -5 becomes 0 and 120 becomes 100.
TEST(Cooling, HeatFallsByOneAndStaysWithin0To100) {
  const std::pair<int32_t, int32_t> cases[] = {{100, 99}, {50, 49}, {1, 0}, {0, 0}, {-5, 0}, {120, 100}};
  for (const auto& [power, cooled] : cases) {
    Hero h{};
    h.power = power;
    hero::coolWeapon(h);
    EXPECT_EQ(h.power, cooled) << "power " << power;
  }
}

enum Colour { None, Red, Yellow, Green };

// The segment picture that shows at (x, 450), or None.
Colour segmentAt(HeroWorld& w, int x) {
  const Assets& a = w.s().assets;
  // Red is tried first, then yellow, then green; the first picture that shows wins.
  if (shows(w.p(), a.indikator2, x, 450)) return Red;
  if (shows(w.p(), a.indikator3, x, 450)) return Yellow;
  if (shows(w.p(), a.indikator4, x, 450)) return Green;
  return None;
}

struct HeatCase {
  int32_t weapon, power;
  std::array<Colour, 6> segments;  // x 22, 38, 54, 70, 86, 102
};

// Six segments at x = 22 + 16k. Weapon 0 at power 50 lights only the three red middle segments,
// while weapon 1 at power 0 still shows its first green segment.
TEST(HeatGauge, ShowsTheHeatBandsInTheWeaponsColours) {
  const HeatCase cases[] = {
      {0, 50, {None, Red, Red, Red, None, None}},          {1, 0, {Green, None, None, None, None, None}},
      {1, 100, {Green, Green, Green, Green, Yellow, Red}}, {2, 61, {Green, Green, Green, Yellow, Red, None}},
      {4, 100, {Green, Yellow, Red, Red, Red, Red}},       {5, 21, {Green, Green, Yellow, None, None, None}},
  };
  for (const HeatCase& c : cases) {
    HeroWorld w;
    w.hero().weapon = c.weapon;
    w.hero().power = c.power;
    w.p().Cls();
    hero::drawHeatGauge(w.s(), w.p());
    for (int k = 0; k <= 5; ++k) {
      EXPECT_EQ(segmentAt(w, 22 + 16 * k), c.segments[k])
          << "weapon " << c.weapon << " power " << c.power << " x " << 22 + 16 * k;
    }
  }
}

struct EnergyCase {
  int32_t weapon, energy;
  std::array<int, 5> framesShown;  // of 20 frames, per segment x 538, 554, 570, 586, 602
};

// Over 20 frames a blinking segment shows in 10. Weapon 3 at energy 41 blinks its third segment,
// while 43 holds it steady; energy 101 keeps all five lit.
TEST(EnergyGauge, SegmentsBelowTheWeaponAreSteadyItsOwnBlinksOnTheLastTwoUnits) {
  const EnergyCase cases[] = {
      {3, 41, {20, 20, 10, 0, 0}}, {3, 43, {20, 20, 20, 0, 0}},    {1, 1, {10, 0, 0, 0, 0}},
      {2, 22, {20, 10, 0, 0, 0}},  {5, 101, {20, 20, 20, 20, 20}}, {0, 0, {0, 0, 0, 0, 0}},
  };
  for (const EnergyCase& c : cases) {
    HeroWorld w;
    w.hero().weapon = c.weapon;
    w.hero().weapon_energy = c.energy;
    std::array<int, 5> shown{};
    for (int frame = 0; frame < 20; ++frame) {
      w.p().Cls();
      hero::energyBlinkStep(w.hero());
      hero::drawEnergyGauge(w.s(), w.p());
      for (int k = 1; k <= 5; ++k) {
        // k = 1 reads x 538, the yellow segment; the others are green.
        const Colour colour = segmentAt(w, 522 + 16 * k);
        if (colour != None) {
          ++shown[k - 1];
          EXPECT_EQ(colour, k == 1 ? Yellow : Green);
        }
      }
    }
    EXPECT_EQ(shown, c.framesShown) << "weapon " << c.weapon << " energy " << c.energy;
  }
}

// Each gauge is named in the black band just above it, clear of the grid
// and of the chip icons (x 120 to 191).
struct LabelCase {
  // A function pointer so the heat and energy gauges share one loop.
  void (*draw)(const GameState&, plat::Platform&);
  int gaugeX;
  int labelW;  // "HEAT" or "ENERGY", 8 pixels a character
};

TEST(GaugeLabels, NameEachGaugeAboveItClearOfTheGridAndTheChips) {
  const LabelCase cases[] = {{hero::drawHeatGauge, 20, 32}, {hero::drawEnergyGauge, 520, 48}};
  for (const LabelCase& c : cases) {
    HeroWorld w;
    w.p().Cls();
    c.draw(w.s(), w.p());
    int inLabel = 0, elsewhereAbove = 0;
    // Every lit pixel above y 450 must fall in the label box, from y 433 and x gaugeX to gaugeX +
    // labelW; any other lit pixel fails the case.
    for (int y = 0; y < 450; ++y) {
      for (int x = 0; x < plat::kScreenW; ++x) {
        if (w.p().pixel(x, y) == 0) continue;
        if (y >= 433 && x >= c.gaugeX && x < c.gaugeX + c.labelW)
          ++inLabel;
        else
          ++elsewhereAbove;
      }
    }
    EXPECT_GT(inLabel, 0) << "gauge at x " << c.gaugeX;
    EXPECT_EQ(elsewhereAbove, 0) << "gauge at x " << c.gaugeX;
  }
}

// The whole step as the frame runs it: a pickup is taken before the chip
// clock moves, and each blink clock moves once per frame, before the
// picture that reads it.
TEST(PickupsAndHud, TheThirdChipStartsTheBlinkInItsOwnFrameAndEachClockMovesOncePerFrame) {
  // The chip taken in frame 1 makes three, and the chip clock already reads 1 in that same frame.
  HeroWorld w;
  Hero& h = w.hero();
  h.chip = 2;
  h.take_chip = 1;
  h.weapon = 1;
  h.weapon_energy = 1;  // within two units of the band's bottom: the segment blinks
  const int32_t icon = w.s().assets.chip3;
  for (int frame = 1; frame <= 30; ++frame) {
    SCOPED_TRACE(frame);
    w.p().Cls();
    hero::pickupsAndHudStep(w.s(), w.p());
    // Frame 26 gives 0, and frame 27 gives 1 again.
    const int32_t chipClock = frame % 26;  // 1..25, 0, 1, ...
    // Runs 1 to 10, so frame 11 gives 1.
    const int32_t energyClock = (frame - 1) % 10 + 1;
    EXPECT_EQ(h.chip, 3);
    EXPECT_EQ(h.indicator_chip_time, chipClock);
    EXPECT_EQ(h.weapon_indikator, energyClock);
    EXPECT_EQ(shows(w.p(), icon, 170, 430), chipClock > 12);
    EXPECT_EQ(segmentAt(w, 538) == Yellow, energyClock > 5);
  }
}

TEST(HeroPicture, IsDrawnAtTheHeroPositionAndTheBlackFrameCoversAllAroundTheGrid) {
  HeroWorld w;
  Hero& h = w.hero();
  h.player_sprite = 7;
  h.xpos = 300;
  h.ypos = 200;
  w.p().Cls();
  hero::drawHeroPicture(w.s(), w.p());
  EXPECT_TRUE(shows(w.p(), w.s().assets.player[7], 300, 200));

  // The screen is first filled with a tiled picture, so the black frame's cover shows, and it is
  // kept as the snapshot for the inside check.
  w.p().TileImage(w.s().assets.skarvonel, 0, 0, 0);
  const std::vector<uint16_t> before(w.p().backBuffer(),
                                     w.p().backBuffer() + plat::kScreenW * plat::kScreenH);
  hero::drawBlackFrame(w.s(), w.p());
  int outsideLit = 0, insideChanged = 0;
  for (int y = 0; y < plat::kScreenH; ++y) {
    for (int x = 0; x < plat::kScreenW; ++x) {
      // The grid is x below 624 and y from 48 to 431; everything outside it must end up black.
      const bool inGrid = x < 624 && y >= 48 && y < 432;
      const uint16_t now = w.p().pixel(x, y);
      if (!inGrid && now != 0) ++outsideLit;
      if (inGrid && now != before[size_t(y) * plat::kScreenW + x]) ++insideChanged;
    }
  }
  EXPECT_EQ(outsideLit, 0);
  EXPECT_EQ(insideChanged, 0);
}

}  // namespace
}  // namespace herotest
