// Weapons: the firing table, Q and Space, launch points and pictures, the
// rings of shot slots, and shots played through real passes on fixture rooms.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "hero/hero.h"
#include "hero/hero_steps.h"
#include "hero_fixture.h"
#include "platform/keys.h"

namespace herotest {
namespace {

using plat::key::Q;
using plat::key::Space;

// `times` separate presses of `code`, counted for the next ask.
void press(HeroWorld& w, int code, int times = 1) {
  for (int k = 0; k < times; ++k) {
    w.p().input().keyEvent(code, true);
    w.p().input().keyEvent(code, false);
  }
}

// A hero standing settled in an empty room with the given weapon, its energy
// in the middle of that weapon's band, heat 0; steps run one at a time.
class Armed : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = std::make_unique<HeroWorld>();
    fresh();
  }
  // A new hero, no keys waiting: for the next case of a table.
  void fresh() {
    w().s().hero = Hero{};
    w().p().input().clearAll();
    w().place(300, kOnFloor8);
    hero().xp1 = 42;
  }
  HeroWorld& w() { return *world_; }
  Hero& hero() { return w().hero(); }
  void arm(int32_t weapon, int32_t energy = -1) {
    hero().weapon = weapon;
    hero().weapon_energy = energy >= 0 ? energy : 20 * (weapon - 1) + 10;
  }
  void face(int32_t facing) {
    hero().playerRazworot = facing;
    hero().xp1 = facing == 2 ? 42 : -23;
  }
  void step() { hero::weaponsStep(w().s(), w().p()); }
  int shots(int weapon) { return w().soundCount("sound_weapon" + std::to_string(weapon)); }

 private:
  std::unique_ptr<HeroWorld> world_;
};

struct FiringCase {
  int32_t weapon, heat;
  int32_t newHeat;  // -1: no row matches, Space is not asked
};

TEST_F(Armed, FiringTableSetsTheHeatByWeaponAndBand) {
  const FiringCase cases[] = {
      {1, 0, 20},   {1, 1, 40},   {1, 20, 40},  {1, 21, 60},  {1, 40, 60},  {1, 41, 80}, {1, 60, 80},
      {1, 61, 100}, {1, 80, 100}, {1, 81, -1},  {2, 0, 40},   {2, 20, 60},  {2, 21, 80}, {2, 40, 80},
      {2, 41, 100}, {2, 60, 100}, {2, 61, -1},  {3, 0, 20},   {3, 1, 40},   {3, 21, 60}, {3, 41, 80},
      {3, 80, 100}, {3, 81, -1},  {4, 0, 80},   {4, 1, 100},  {4, 20, 100}, {4, 21, -1}, {5, 0, 60},
      {5, 1, 80},   {5, 20, 80},  {5, 21, 100}, {5, 40, 100}, {5, 41, -1},
  };
  for (const FiringCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " heat " << c.heat);
    fresh();
    Hero before = hero();
    arm(c.weapon);
    hero().power = c.heat;
    const int32_t energy = hero().weapon_energy;
    press(w(), Space);
    step();
    if (c.newHeat < 0) {
      EXPECT_EQ(hero().power, c.heat);
      EXPECT_EQ(hero().weapon_energy, energy);
      EXPECT_EQ(hero().weapon_go[c.weapon], 0);
      EXPECT_EQ(w().p().KeyHit(Space), 1) << "the press stays counted for the next ask";
    } else {
      EXPECT_EQ(hero().power, c.newHeat);
      EXPECT_EQ(hero().weapon_energy, energy - 1);
      EXPECT_EQ(hero().weapon_go[c.weapon], 1);
      EXPECT_EQ(ringOf(hero(), c.weapon)[0].pula, 1);
    }
    for (int other = 1; other <= 5; ++other) {
      if (other != c.weapon) {
        EXPECT_EQ(hero().weapon_go[other], before.weapon_go[other]);
      }
    }
  }
}

struct KeyCase {
  const char* name;
  int32_t weapon, energy;
  int qPresses, spacePresses;
  int32_t energyAfter, weaponAfter;
  int shotsOfWeapon;  // shots fired by `weapon` (or weapon 1 when 0)
};

TEST_F(Armed, QAddsOneUnitPerSinglePressAndSpaceSpendsOne) {
  const KeyCase cases[] = {
      {"Q once from nothing gives weapon 1", 0, 0, 1, 0, 1, 1, 0},
      {"Q twice between asks adds nothing", 1, 5, 2, 0, 5, 1, 0},
      {"Q above 100 has no limit, weapon stays 5", 5, 100, 1, 0, 101, 5, 0},
      {"Space without a weapon fires nothing", 0, 0, 0, 1, 0, 0, 0},
      {"energy 21 with weapon 2 drops to weapon 1", 2, 21, 0, 1, 20, 1, 1},
      {"energy 1 spends the last unit", 1, 1, 0, 1, 0, 0, 1},
      {"two Space presses fire nothing", 1, 10, 0, 2, 10, 1, 0},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    const int shotsBefore = shots(c.weapon > 0 ? c.weapon : 1);
    arm(c.weapon, c.energy);
    press(w(), Q, c.qPresses);
    press(w(), Space, c.spacePresses);
    step();
    EXPECT_EQ(hero().weapon_energy, c.energyAfter);
    EXPECT_EQ(hero().weapon, c.weaponAfter);
    EXPECT_EQ(shots(c.weapon > 0 ? c.weapon : 1) - shotsBefore, c.shotsOfWeapon);
    EXPECT_EQ(w().p().KeyHit(Space), 0) << "every press was used up by the ask";
  }
}

struct BlockCase {
  const char* name;
  int32_t weaponBlock, turning, heat;
};

// Presses made while Space is not asked stay counted; the next ask then
// reads 2 and nothing fires.
TEST_F(Armed, TwoPressesCollectedWhileBlockedFireNothing) {
  const BlockCase cases[] = {
      {"weapon_block", 1, 1, 0},
      {"turning", 0, 2, 0},
      {"heat above the last band", 0, 1, 90},
  };
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    const int shotsBefore = shots(1);
    arm(1);
    hero().weapon_block = c.weaponBlock;
    hero().konec_poworota = c.turning;
    hero().power = c.heat;
    press(w(), Space, 2);
    press(w(), Q, 1);
    step();
    EXPECT_EQ(hero().weapon_go[1], 0);
    EXPECT_EQ(hero().weapon_block, 0) << "cleared by the step";
    hero().konec_poworota = 1;
    hero().power = 0;
    step();  // asks: Space reads 2, Q reads 1 unless it was asked already
    EXPECT_EQ(hero().weapon_go[1], 0);
    EXPECT_EQ(hero().weapon_energy, 11) << "Q counted once, in the first step that asks it";
    press(w(), Space);
    step();
    EXPECT_EQ(hero().weapon_go[1], 1);
    EXPECT_EQ(shots(1) - shotsBefore, 1);
  }
}

struct LaunchCase {
  int32_t weapon, facing, xp1;
  int32_t y;  // launch y below ypos
  int32_t speed;
  bool rightFlag;  // weapons 3..5 fired facing right
};

// The launch point, the flag by facing, the first move and the picture
// drawn at the launch point.
TEST_F(Armed, EveryWeaponLaunchesFromItsPointWithItsPictureAndSound) {
  const LaunchCase cases[] = {
      {1, 2, 42, 40, 9, false},
      {1, 1, -23, 40, -9, false},
      {1, 2, 0, 40, 9, false},
      {2, 2, 42, 40, 9, false},
      {3, 2, 42, 23, 9, true},
      {3, 1, -23, 23, -9, false},
      {4, 2, 42, 40, 9, true},
      {4, 1, -23, 40, -9, false},
      {5, 2, 42, 6, 9, true},
      {5, 1, -23, 6, -9, false},
      // After a death facing left: starts left of xpos and flies right.
      {1, 2, -23, 40, 9, false},
  };
  const Assets& a = w().s().assets;
  const int32_t left[6] = {
      0, a.player_weapon1, a.player_weapon2, a.player_weapon3, a.player_weapon4, a.player_weapon5};
  const int32_t right[6] = {
      0, a.player_weapon1, a.player_weapon2, a.player_weapon3r, a.player_weapon4r, a.player_weapon5r};
  for (const LaunchCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " facing " << c.facing << " xp1 " << c.xp1);
    fresh();
    arm(c.weapon);
    hero().playerRazworot = c.facing;
    hero().xp1 = c.xp1;
    const int before = shots(c.weapon);
    w().p().Cls();
    press(w(), Space);
    step();
    const ShotSlot& slot = ringOf(hero(), c.weapon)[0];
    EXPECT_EQ(slot.x, 300 + c.xp1 + c.speed);
    EXPECT_EQ(slot.y, kOnFloor8 + c.y);
    EXPECT_EQ(slot.speed, c.speed);
    EXPECT_EQ(slot.go, c.rightFlag ? 0 : 1);
    EXPECT_EQ(slot.goR, c.rightFlag ? 1 : 0);
    EXPECT_EQ(shots(c.weapon) - before, 1);
    EXPECT_TRUE(shows(w().p(), c.rightFlag ? right[c.weapon] : left[c.weapon], 300 + c.xp1, kOnFloor8 + c.y));
  }
}

// Alive for 31 steps, drawn 31 times, 9 pixels a step; when it ends by its
// age it is parked above the screen where nothing can reach it.
TEST_F(Armed, WeaponOneShotFliesThirtyOneFramesThenIsParked) {
  arm(1);
  press(w(), Space);
  int alive = 0;
  for (int k = 0; k < 40; ++k) {
    step();
    if (ringOf(hero(), 1)[0].go == 1) ++alive;
    if (k == 30) {
      EXPECT_EQ(ringOf(hero(), 1)[0].go, 0);
      EXPECT_EQ(ringOf(hero(), 1)[0].x, 342 + 31 * 9) << "x stays where its last move put it";
      EXPECT_EQ(ringOf(hero(), 1)[0].y, kShotParkY);
      EXPECT_EQ(ringOf(hero(), 1)[0].scet, 0);
    }
    if (ringOf(hero(), 1)[0].go == 1) {
      EXPECT_LE(ringOf(hero(), 1)[0].frame, 6) << "no picture above 6";
    }
  }
  EXPECT_EQ(alive, 30) << "the 31st step ends it after its last draw";
}

// A slot launched to the left and taken back to the right while it still
// flies keeps both flags: drawn twice and moved 18 pixels per frame.
TEST_F(Armed, WeaponThreeOrFiveSlotTakenBackTheOtherWayFliesWithBothFlags) {
  for (int32_t weapon : {3, 5}) {
    SCOPED_TRACE(testing::Message() << "weapon " << weapon);
    fresh();
    arm(weapon);
    hero().xpos = 560;
    face(1);
    press(w(), Space);
    step();  // slot a to the left
    face(2);
    const size_t n = ringOf(hero(), weapon).size();
    for (size_t k = 1; k < n; ++k) {  // the other slots to the right, off the screen at once
      hero().power = 0;
      press(w(), Space);
      step();
      for (int wait = 0; wait < 6; ++wait) step();
      ASSERT_EQ(ringOf(hero(), weapon)[k].goR, 0);
    }
    ShotSlot& a = ringOf(hero(), weapon)[0];
    ASSERT_EQ(a.go, 1);
    hero().power = 0;
    const int before = shots(weapon);
    press(w(), Space);
    step();
    EXPECT_EQ(shots(weapon) - before, 1);
    EXPECT_EQ(a.go, 1);
    EXPECT_EQ(a.goR, 1);
    EXPECT_EQ(a.x, 602 + 9) << "the left move came before the launch";
    int steps = 0;
    while (a.go == 1 && a.goR == 1 && steps < 10) {
      const int32_t x = a.x;
      step();
      ++steps;
      EXPECT_EQ(a.x, x + 18);
    }
    step();
    EXPECT_EQ(a.go, 0);
    EXPECT_EQ(a.goR, 0);
    EXPECT_GT(a.x, 640);
    if (weapon == 5) {
      EXPECT_EQ(hero().weapon_go[5], 0) << "leaving the screen resets the ring";
    }
  }
}

// From cold, one press on each of five frames fires five shots; all five
// slots then fly, firing is blocked, and a sixth press stays counted until
// slot a has ended.
TEST(WeaponsPlay, FiveShotsFromColdThenBlockedUntilSlotAEnds) {
  HeroWorld w;
  Room room = emptyRoom();
  floorRow(room, 8);
  w.writeRoom(1, 1, room);
  w.enter(1, 1);
  w.place(100, kOnFloor8);
  Hero& h = w.hero();
  h.xp1 = 42;
  h.weapon_energy = 10;
  w.pass();
  ASSERT_EQ(h.weapon, 1);
  for (int shot = 1; shot <= 5; ++shot) {
    w.tap(Space);
    w.pass();
    EXPECT_EQ(h.power, 20 * shot - 1) << "shot " << shot << ", cooled once";
    EXPECT_EQ(h.weapon_go[1], shot);
    EXPECT_EQ(w.soundCount("sound_weapon1"), shot);
  }
  EXPECT_EQ(h.weapon_energy, 5);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(ringOf(h, 1)[k].x, 142 + 9 * (5 - k)) << "one launch per press: slot " << k;
  }
  EXPECT_EQ(h.weapon_block, 1);
  w.p().Cls();
  hero::drawHeatGauge(w.s(), w.p());
  EXPECT_TRUE(shows(w.p(), w.s().assets.indikator2, 102, 450)) << "the heat gauge shows the top band";

  w.tap(Space);  // the sixth press, made while blocked
  int passes = 0;
  while (w.soundCount("sound_weapon1") == 5 && passes < 60) {
    w.pass();
    ++passes;
  }
  // Slot a was launched 5 passes ago and ends on its 31st pass; the pass
  // after that asks Space again.
  EXPECT_EQ(passes, 31 - 5 + 1);
  EXPECT_EQ(h.weapon_go[1], 1) << "the ring wrapped to slot a";
  EXPECT_EQ(ringOf(h, 1)[0].go, 1);
  EXPECT_EQ(h.weapon_energy, 4);
}

// A weapon-4 shot through three walkers in a row (each killed silently,
// explosion slot 5 restarted at each), stopped by the first wall, then on out
// of sight with its flag; firing stays blocked until it leaves the screen.
TEST(WeaponsPlay, WeaponFourPassesThroughWalkersAndStopsAtTheFirstWall) {
  HeroWorld w;
  Room room = emptyRoom();
  floorRow(room, 8);
  for (int col : {5, 6, 7}) {
    const int c = cellAt(col, 7);
    room.tabf4[c] = 10;  // a walker, standing still (step 0), firing far off
    room.tabf4_time2[c] = 200;
  }
  room.tabf[cellAt(10, 7)] = kSolid;
  room.tabf[cellAt(12, 7)] = kSolid;
  w.writeRoom(1, 1, room);
  w.enter(1, 1);
  w.place(48, kOnFloor8);
  Hero& h = w.hero();
  h.xp1 = 42;
  h.weapon_energy = 70;
  w.pass();
  ASSERT_EQ(h.weapon, 4);

  w.tap(Space);
  w.pass();
  ASSERT_EQ(w.soundCount("sound_weapon4"), 1);
  const int hitsBefore = w.soundCount("boom");
  std::vector<std::pair<int32_t, int32_t>> booms;  // each start of explosion slot 5
  int32_t parkedAtX = 0;
  int passes = 0;
  bool pressed = false;
  while (ringOf(h, 4)[0].goR == 1 && passes < 100) {
    const std::pair<int32_t, int32_t> before{h.xboom[5], h.yboom[5]};
    w.pass();
    ++passes;
    if (std::pair<int32_t, int32_t>{h.xboom[5], h.yboom[5]} != before)
      booms.push_back({h.xboom[5], h.yboom[5]});
    if (parkedAtX == 0 && ringOf(h, 4)[0].y == kShotParkY) {
      parkedAtX = ringOf(h, 4)[0].x;
      w.tap(Space);  // made while the shot flies out of sight
      pressed = true;
    }
    if (ringOf(h, 4)[0].goR == 1) {
      EXPECT_EQ(h.weapon_block, 1);
    }
  }
  ASSERT_TRUE(pressed);
  for (int col : {5, 6, 7}) {
    EXPECT_EQ(w.s().room.zatichka3_[cellAt(col, 7)], 1) << "walker in column " << col;
  }
  EXPECT_EQ(w.s().room.tabf4[cellAt(5, 7)], 0) << "a gone occupant is cleared from the next frame";
  EXPECT_EQ(w.soundCount("boom") - hitsBefore, 0) << "walkers and walls make no sound for weapon 4";
  ASSERT_EQ(booms.size(), 4u);
  EXPECT_EQ(booms[0], std::make_pair(192, 336));
  EXPECT_EQ(booms[1], std::make_pair(240, 336));
  EXPECT_EQ(booms[2], std::make_pair(288, 336));
  const int32_t hitX = parkedAtX - 9;  // the pass that parked it moved it on once
  EXPECT_EQ(booms[3], std::make_pair(hitX - 10, kOnFloor8 + 40 - 20)) << "the wall's explosion";
  EXPECT_GT(hitX, 432 - 34);
  EXPECT_LT(hitX, 480) << "stopped by the first wall";
  EXPECT_GT(ringOf(h, 4)[0].x, 640);
  EXPECT_EQ(h.weapon_go[4], 0) << "the ring is reset";
  EXPECT_EQ(w.soundCount("sound_weapon4"), 1);

  // The press made meanwhile fires as soon as the heat allows.
  for (int k = 0; k < 80 && w.soundCount("sound_weapon4") == 1; ++k) w.pass();
  EXPECT_EQ(w.soundCount("sound_weapon4"), 2);
  EXPECT_EQ(ringOf(h, 4)[0].goR, 1);
}

}  // namespace
}  // namespace herotest
