// Deadly contacts of the cell pass: bullets, walker bodies, cannon shells,
// gas and hazards, and the rule that only the first one of a frame counts.
#include <functional>

#include "pass_fixture.h"

namespace cellpasstest {
namespace {

// The hero stands at (300, 200) unless a case says otherwise.
constexpr int32_t kHx = 300, kHy = 200;
constexpr int kBulletCell = 15;  // any cell: bullets are tested by position alone

void bullet(Room& r, int32_t picture, int32_t x, int32_t y) {
  r.npf[kBulletCell] = picture;
  r.npx[kBulletCell] = x;
  r.npy[kBulletCell] = y;
}

struct DeathCase {
  const char* name;
  std::function<void(Room&)> put;
  bool dies;
  bool slot20 = false;  // explosion slot 20 started at (sx, sy)
  int32_t sx = 0, sy = 0;
  int32_t heroX = kHx, heroY = kHy;
};

TEST_F(PassTest, DeadlyContactsAndTheirBoxes) {
  const DeathCase cases[] = {
      {"walker bullet", [](Room& r) { bullet(r, 0, 276, 200); }, true, true, 276, 200},
      {"walker bullet one short", [](Room& r) { bullet(r, 1, 275, 200); }, false},
      {"bomb 26 above the head: misses", [](Room& r) { bullet(r, 2, 280, 174); }, false},
      {"bomb 25 above the head", [](Room& r) { bullet(r, 2, 280, 175); }, true, true, 280, 175},
      {"turret bullet where a walker bullet would kill", [](Room& r) { bullet(r, 3, 282, 200); }, false},
      {"turret bullet", [](Room& r) { bullet(r, 3, 283, 165); }, true, true, 283, 165},
      {"vertical bullet far right", [](Room& r) { bullet(r, 4, 333, 200); }, true, true, 333, 200},
      {"vertical bullet one further", [](Room& r) { bullet(r, 4, 334, 200); }, false},
      {"walker body", [](Room& r) { r.tabf4[cellAt(7, 5)] = 24; }, true, true, 288, 240},
      {"walker body at its offset",
       [](Room& r) {
         r.tabf4[cellAt(6, 5)] = 3;
         r.nx[cellAt(6, 5)] = 30;
       },
       true, true, 270, 240},
      {"standing right-facing walker (25) is harmless", [](Room& r) { r.tabf4[cellAt(7, 5)] = 25; }, false},
      {"walker body level with the hero's top", [](Room& r) { r.tabf4[cellAt(7, 5)] = 7; }, false, false, 0,
       0, kHx, 240},
      {"cannon shell", [](Room& r) { r.ppy[cellAt(7, 3)] = 60; }, true, true, 278, 190},
      {"shell of any cell, next column", [](Room& r) { r.ppy[cellAt(8, 3)] = 60; }, true, true, 326, 190},
      {"shell two columns left", [](Room& r) { r.ppy[cellAt(6, 3)] = 60; }, false},
      {"gas 29", [](Room& r) { r.tabf4[cellAt(7, 5)] = 29; }, true},
      {"gas 30", [](Room& r) { r.tabf4[cellAt(7, 4)] = 30; }, true},
      {"idle gas 32", [](Room& r) { r.tabf4[cellAt(7, 5)] = 32; }, false},
      {"gas 29 misses a hero 10 to the right", [](Room& r) { r.tabf4[cellAt(7, 5)] = 29; }, false, false, 0,
       0, 310},
      {"gas 31 reaches further left", [](Room& r) { r.tabf4[cellAt(7, 5)] = 31; }, true, false, 0, 0, 310},
      {"spikes 38 on touch", [](Room& r) { r.tabf4[cellAt(7, 2)] = 38; }, true, false, 0, 0, 300, 13},
      {"spikes 38 one above", [](Room& r) { r.tabf4[cellAt(7, 2)] = 38; }, false, false, 0, 0, 300, 12},
      {"hazard 35 at the feet", [](Room& r) { r.tabf4[cellAt(7, 5)] = 35; }, true, true, 288, 256},
      {"hazard 33 with feet 40 below the top", [](Room& r) { r.tabf4[cellAt(7, 5)] = 33; }, false, false, 0,
       0, kHx, 196},
  };
  for (const DeathCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.put(room());
    putHero(c.heroX, c.heroY, 30);
    pass();
    EXPECT_EQ(hero().death, c.dies ? 1 : 0);
    EXPECT_EQ(hero().boom[20], c.slot20 ? 1 : 0);
    if (c.slot20) {
      EXPECT_EQ(hero().xboom[20], c.sx);
      EXPECT_EQ(hero().yboom[20], c.sy);
      EXPECT_EQ(hero().Frame_boom[20], 0);
    }
  }
}

// The kill parks the bullet but leaves its state: it moves on from x 700 in
// the same visit, and its owner's off-screen test then ends the flight.
TEST_F(PassTest, KillingBulletIsParkedAndFliesOnUntilItsOffScreenTest) {
  bullet(room(), 0, 276, 200);
  room().npx_go[kBulletCell] = 1;
  putHero(kHx, kHy, 30);
  pass();
  EXPECT_EQ(room().npx[kBulletCell], 708);
  EXPECT_EQ(room().npy[kBulletCell], 200);
  EXPECT_EQ(room().npx_go[kBulletCell], 0);
}

TEST_F(PassTest, KillingShellIsParkedAndItsCannonRestarts) {
  const int c = cellAt(7, 3);
  room().ppy[c] = 60;
  room().tabf3_pushka[c] = 150;
  putHero(kHx, kHy, 30);
  pass();
  EXPECT_EQ(room().ppy[c], kShellParked);
  EXPECT_EQ(room().tabf3_pushka[c], 0);
}

TEST_F(PassTest, BodyAndHazardContactsRemoveTheOccupant) {
  for (int32_t kind : {9, 34}) {
    SCOPED_TRACE(kind);
    SetUp();
    room().tabf4[cellAt(7, 5)] = kind;
    putHero(kHx, kHy, 30);
    pass();
    EXPECT_EQ(hero().death, 1);
    EXPECT_EQ(room().zatichka3_[cellAt(7, 5)], 1);
  }
}

TEST_F(PassTest, OnlyTheFirstContactInCellOrderCounts) {
  // A walker bullet owned by cell 15 and gas 29 in cell 85 both touch the
  // hero; a vertical bullet of cell 90 would start slot 20 elsewhere.
  bullet(room(), 0, 276, 200);
  room().tabf4[cellAt(7, 5)] = 29;
  room().npf[90] = 4;
  room().npx[90] = 300;
  room().npy[90] = 210;
  putHero(kHx, kHy, 30);
  pass();
  EXPECT_EQ(hero().death, 1);
  EXPECT_EQ(hero().xboom[20], 276);
  EXPECT_EQ(hero().yboom[20], 200);
  EXPECT_EQ(room().npx[kBulletCell], kBulletParkedX);
  EXPECT_EQ(room().npx[90], 300);  // not parked: only the first contact acts
}

TEST_F(PassTest, NoContactActsWhileTheHeroIsDying) {
  bullet(room(), 0, 276, 200);
  room().ppy[cellAt(7, 3)] = 60;
  room().tabf4[cellAt(7, 5)] = 35;
  hero().death = 1;
  putHero(kHx, kHy, 30);
  pass();
  EXPECT_EQ(hero().boom[20], 0);
  EXPECT_EQ(room().npx[kBulletCell], 276);
  EXPECT_EQ(room().ppy[cellAt(7, 3)], 60);
  EXPECT_EQ(room().zatichka3_[cellAt(7, 5)], 0);
}

TEST_F(PassTest, PassGoesOnAfterADeath) {
  // Killed in cell 15's visit; the later cells still hold, push and pay out.
  bullet(room(), 0, 276, 200);
  room().tabf[cellAt(7, 6)] = 3;
  room().tabf3[cellAt(7, 5)] = 7;
  putHero(kHx, kHy + 2, 30);
  pass();
  EXPECT_EQ(hero().death, 1);
  EXPECT_EQ(hero().ypos, rowY(6) - 84);
  EXPECT_EQ(hero().stop_prijok, 1);
  EXPECT_EQ(hero().take_chip, 1);
}

}  // namespace
}  // namespace cellpasstest
