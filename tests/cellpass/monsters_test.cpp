// Walkers, bombers and turrets over many frames: when each family announces,
// fires and starts again, where its bullet starts and how fast it flies,
// turns at markers and screen edges, a delay of 0, and bullets that kill.
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "pass_fixture.h"

namespace cellpasstest {
namespace {

constexpr int kCol = 7, kRow = 5;  // the monster's cell: X 288, Y 240

struct CycleCase {
  const char* name;
  int32_t kind, delay, step;
  int announce;            // frame of the first `sound15`, 0 for none
  int fire;                // frame of the first shot
  bool turretSound;        // the shot plays `sound8`, else `sound16`
  int32_t bx, by, state;   // the bullet as the firing frame leaves it
  int32_t dx, dy;          // its move in the next frame
  int32_t kindWhenFiring;  // the occupant picture in the firing frame
  int restart;             // frame that puts the counter back to 0, 0 for never
  bool randomDelay;        // the restart draws a new delay
};

// Frames are counted from the room entry: the behaviour counter the pass
// sees in frame n is n.
TEST_F(PassTest, EachFamilyAnnouncesFiresAndStartsAgainOnItsCounter) {
  const CycleCase cases[] = {
      // 8d = 16 walking frames, 11 moves of 3; stands 100 frames.
      {"walker facing right", 14, 2, 3, 17, 66, false, 321 + 30, 240, 1, 8, 0, 25, 116, false},
      {"walker facing left", 1, 2, 3, 17, 66, false, 255 - 30, 240, 2, -8, 0, 7, 116, false},
      // d = 10 walking frames, one move of 2 each; never starts again.
      {"bomber walking right", 27, 10, 2, 10, 60, false, 308, 280, 3, 0, 8, 27, 0, false},
      {"bomber walking left", 28, 10, 2, 10, 60, false, 268, 280, 3, 0, 8, 28, 0, false},
      {"turret firing right", 47, 20, 0, 20, 70, false, 318, 240, 6, 2, 0, 47, 121, false},
      {"turret firing left", 46, 20, 0, 20, 70, false, 258, 240, 7, -2, 0, 46, 121, false},
      // Fires at 4d + 1; starts again when its bullet has left the screen.
      {"turret firing down", 50, 5, 0, 0, 21, true, 284, 270, 4, 0, 8, 50, 48, true},
      {"turret firing up", 51, 5, 0, 0, 21, true, 284, 210, 5, 0, -8, 51, 60, true},
  };
  for (const CycleCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    const int c = cell(kCol, kRow);
    room().tabf4[c] = k.kind;
    room().tabf4_time2[c] = k.delay;
    room().nxs[c] = k.step;
    const int32_t fireSound = k.turretSound ? st().assets.sound8 : st().assets.sound16;
    std::vector<int> announces, fires, restarts;
    int32_t newDelay = 0;
    for (int f = 1; f <= 260; ++f) {
      const int announced = played(st().assets.sound15), fired = played(fireSound);
      const int32_t counter = room().tabf4_fire[c];
      const int32_t x = room().npx[c], y = room().npy[c];
      const uint32_t rng = p().rngState();
      frame();
      if (played(st().assets.sound15) > announced) announces.push_back(f);
      if (played(fireSound) > fired) fires.push_back(f);
      if (counter > 0 && room().tabf4_fire[c] == 0) {
        restarts.push_back(f);
        if (restarts.size() == 1) newDelay = room().tabf4_time2[c];
        // A new delay is one real from the platform's generator, no more.
        EXPECT_EQ(p().rngState(), afterDraws(rng, k.randomDelay ? 1 : 0));
      } else {
        EXPECT_EQ(p().rngState(), rng) << "frame " << f;
      }
      if (f == k.fire) {
        EXPECT_EQ(room().npx[c], k.bx);
        EXPECT_EQ(room().npy[c], k.by);
        EXPECT_EQ(room().npx_go[c], k.state);
        EXPECT_EQ(room().tabf4[c], k.kindWhenFiring);
      }
      if (f == k.fire + 1) {
        EXPECT_EQ(room().npx[c] - x, k.dx);
        EXPECT_EQ(room().npy[c] - y, k.dy);
      }
    }
    // The first announce and shot, then the same again after the restart.
    std::vector<int> expectAnnounces, expectFires{k.fire};
    if (k.announce != 0) expectAnnounces.push_back(k.announce);
    if (k.restart != 0 && !k.randomDelay) {
      for (int f = k.restart + k.announce; f <= 260; f += k.restart) expectAnnounces.push_back(f);
      for (int f = k.restart + k.fire; f <= 260; f += k.restart) expectFires.push_back(f);
    }
    if (k.randomDelay) {
      ASSERT_FALSE(restarts.empty());
      EXPECT_EQ(restarts.front(), k.restart);
      EXPECT_GE(newDelay, 0);
      EXPECT_LE(newDelay, 63);
      const int next = k.restart + 4 * newDelay + 1;
      if (newDelay > 0 && next <= 260) expectFires.push_back(next);
      if (newDelay == 0) {
        EXPECT_EQ(restarts.size(), 1u);  // frozen from then on
      }
    } else if (k.restart == 0) {
      EXPECT_TRUE(restarts.empty());
    } else {
      ASSERT_FALSE(restarts.empty());
      EXPECT_EQ(restarts.front(), k.restart);
    }
    EXPECT_EQ(announces, expectAnnounces);
    // After a random delay only the next shot is known.
    if (k.randomDelay) fires.resize(std::min(fires.size(), expectFires.size()));
    EXPECT_EQ(fires, expectFires);
  }
}

TEST_F(PassTest, WalkerTakesTwoStepsAndOnePictureEveryThreeFrames) {
  const int c = cell(kCol, kRow);
  room().tabf4[c] = 23;
  room().tabf4_time2[c] = 10;
  room().nxs[c] = 3;
  // (offset, picture) after frames 1..6: moves on phases 1 and 3, the
  // picture steps on phase 3 and runs 23, 24, 25, 14 (26 is skipped).
  const std::pair<int32_t, int32_t> expected[] = {{3, 23},  {3, 23},  {6, 24},  {9, 24}, {9, 24},
                                                  {12, 25}, {15, 25}, {15, 25}, {18, 14}};
  for (const auto& e : expected) {
    frame();
    EXPECT_EQ(room().nx[c], e.first);
    EXPECT_EQ(room().tabf4[c], e.second);
  }
}

struct MarkerCase {
  const char* name;
  int32_t kind, step;
  int startCol;
  int markerCol, markerRow;
  int32_t marker;
  bool turned;
};

// Markers turn an occupant only when its x lands exactly on the left edge of
// the marker's column, in its own row.
TEST_F(PassTest, MarkersTurnOnlyOnTheColumnEdgeInTheOwnRow) {
  const MarkerCase cases[] = {
      {"walker right, marker 2, step 4 lands on it", 14, 4, 3, 4, kRow, 2, true},
      {"walker right, marker 2, step 5 passes it", 14, 5, 3, 4, kRow, 2, false},
      {"walker right, marker 1 does not turn it", 14, 4, 3, 4, kRow, 1, false},
      {"walker left, marker 1", 1, 4, 5, 4, kRow, 1, true},
      {"walker right, marker 2 a row above", 14, 4, 3, 4, kRow - 1, 2, false},
      {"bomber 27, marker 2", 27, 4, 3, 4, kRow, 2, true},
      {"bomber 27, marker 2, step 5", 27, 5, 3, 4, kRow, 2, false},
      {"bomber 28, marker 1", 28, 4, 5, 4, kRow, 1, true},
      {"bomber 28, marker 2 does not turn it", 28, 4, 5, 4, kRow, 2, false},
  };
  for (const MarkerCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    const int c = cell(k.startCol, kRow);
    room().tabf4[c] = k.kind;
    room().tabf4_time2[c] = 100;  // walks the whole test
    room().nxs[c] = k.step;
    room().tabf5[cell(k.markerCol, k.markerRow)] = k.marker;
    const bool startsRight = k.kind >= 14 && k.kind != 28;
    for (int f = 0; f < 30; ++f) frame();
    const int32_t kind = room().tabf4[c];
    const bool facesRight = (kind >= 14 && kind <= 25) || kind == 27;
    EXPECT_EQ(facesRight, k.turned ? !startsRight : startsRight) << "kind " << kind;
    // Turned back toward its start column, or carried past the marker.
    const int32_t x = colX(k.startCol) + room().nx[c];
    if (k.turned == startsRight) {
      EXPECT_LT(x, colX(k.markerCol));
    } else {
      EXPECT_GT(x, colX(k.markerCol));
    }
  }
}

struct EdgeCase {
  const char* name;
  int32_t kind;
  int col;
  int32_t offset;
  int32_t kindAfter, offsetAfter;  // after one pass; a step of 2
};

TEST_F(PassTest, OccupantsTurnBackAtTheScreenEdges) {
  const EdgeCase cases[] = {
      {"walker at x 580 turns left before it walks", 20, 13, 4, 1, 2},
      {"walker 26 at x 580", 26, 13, 4, 1, 2},
      {"walker at x 576 walks on", 20, 13, 0, 20, 2},
      {"walker at x -2 turns right", 3, 1, -2, 14, 0},
      {"bomber at x 580 turns left", 27, 13, 4, 28, 2},
      {"bomber at x -1 turns right", 28, 1, -1, 27, 1},
  };
  for (const EdgeCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    const int c = cell(k.col, kRow);
    room().tabf4[c] = k.kind;
    room().tabf4_time2[c] = 5;
    room().nxs[c] = 2;
    room().nx[c] = k.offset;
    frame();
    EXPECT_EQ(room().tabf4[c], k.kindAfter);
    EXPECT_EQ(room().nx[c], k.offsetAfter);
  }
}

struct ZeroDelayCase {
  const char* name;
  int32_t kind;
  int announces;  // `sound15` in 120 frames
  int32_t moved;  // offset after 120 frames, a step of 1
};

// A delay of 0 freezes the counter at 0: a walker walks for ever, a bomber
// and a horizontal turret announce on every frame, and nothing ever fires.
TEST_F(PassTest, DelayZeroFreezesTheCounter) {
  const ZeroDelayCase cases[] = {
      {"walker", 14, 0, 80},
      {"bomber", 27, 120, 120},
      {"horizontal turret", 46, 120, 0},
      {"vertical turret", 50, 0, 0},
  };
  for (const ZeroDelayCase& k : cases) {
    SCOPED_TRACE(k.name);
    SetUp();
    const int c = cell(1, kRow);
    room().tabf4[c] = k.kind;
    room().nxs[c] = 1;
    for (int f = 0; f < 120; ++f) frame();
    EXPECT_EQ(room().tabf4_fire[c], 0);
    EXPECT_EQ(room().nx[c], k.moved);
    EXPECT_EQ(played(st().assets.sound15), k.announces);
    EXPECT_EQ(played(st().assets.sound16), 0);
    EXPECT_EQ(played(st().assets.sound8), 0);
    EXPECT_EQ(room().npx_go[c], 0);
  }
}

// A right-facing walker that stands still (step 0) fires at frame 58 from
// x 78; the hero at (200, 200) is met when the bullet's x, as the previous
// frame left it, is above 175. Shooting the walker while its bullet flies
// does not stop the bullet.
TEST_F(PassTest, WalkerBulletKillsTheHeroEvenAfterTheWalkerIsGone) {
  for (bool walkerShot : {false, true}) {
    SCOPED_TRACE(walkerShot ? "walker shot after firing" : "walker stays");
    SetUp();
    const int c = cell(2, kRow);
    room().tabf4[c] = 14;
    room().tabf4_time2[c] = 1;
    putHero(200, 200, 30);
    int deathFrame = 0;
    for (int f = 1; f <= 80 && deathFrame == 0; ++f) {
      frame();
      if (f == 58) {
        ASSERT_EQ(room().npx[c], 78);
        if (walkerShot) {
          room().tabf4[c] = 0;
          room().zatichka3_[c] = 1;
        }
      }
      if (hero().death == 1) deathFrame = f;
    }
    EXPECT_EQ(deathFrame, 72);
    EXPECT_EQ(hero().boom[20], 1);
    EXPECT_EQ(hero().xboom[20], 182);
    EXPECT_EQ(hero().yboom[20], 240);
    EXPECT_GT(room().npx[c], 640);  // parked by the kill
    EXPECT_EQ(room().npx_go[c], 0);
  }
}

// A room file can hold any 32-bit step or delay. The game's integers wrap
// (the build asks for it), so such a room gives odd positions and rhythms
// but never an overflow, which the sanitizer build would stop on.
// 8 x 536870914 wraps to 16: the walker fires after 16 frames of giant steps.
TEST_F(PassTest, ExtremeStepsAndDelaysFromARoomFileNeverOverflow) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  const int32_t kinds[] = {14, 1, 27, 28, 46, 47, 50, 51};
  const std::pair<int32_t, int32_t> stepsAndDelays[] = {{kMax, 536870914}, {kMin, 536870914}, {kMax, kMax},
                                                        {kMin, kMin},      {kMax, 1},         {-kMax, 1}};
  for (const auto& [step, delay] : stepsAndDelays) {
    SCOPED_TRACE(testing::Message() << "step " << step << ", delay " << delay);
    SetUp();
    int c = 1;
    for (int32_t kind : kinds) {
      room().tabf4[c] = kind;
      room().nxs[c] = step;
      room().tabf4_time2[c] = delay;
      c += 14;  // one to a row, in different columns
    }
    room().tabf[cell(7, 8)] = 0;
    putHero(300, 200, 30);
    for (int f = 0; f < 300; ++f) {
      frame();
      for (int k = 1; k <= kCells; ++k) {
        ASSERT_GE(room().npx_go[k], 0);
        ASSERT_LE(room().npx_go[k], 7);
      }
    }
  }
}

}  // namespace
}  // namespace cellpasstest
