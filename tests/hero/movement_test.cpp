// Hero movement through real game passes on fixture rooms: jumps, falls,
// walks and turns under both profiles, and F6 switching them mid-move.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "hero_fixture.h"
#include "platform/keys.h"

namespace herotest {
namespace {

// A hero standing on a full floor at row 8, at x 200, in room 1,1.
class Standing : public ::testing::Test {
 protected:
  // Starts every test facing right (2); a parameterized test that needs another facing calls
  // stand() again, which rewrites the room and re-enters it.
  void SetUp() override { stand(2); }
  // (Re)enters the room with the hero standing, facing right (2) or left (1).
  void stand(int32_t facing) {
    Room room = emptyRoom();
    floorRow(room, 8);
    w.writeRoom(1, 1, room);
    w.enter(1, 1);
    w.place(200, kOnFloor8, facing);
    // One settling pass before the checks, so each test begins from a hero the game itself has put
    // on the floor, not jumping (prizhok5 0).
    w.pass();
    ASSERT_EQ(w.hero().ypos, kOnFloor8);
    ASSERT_EQ(w.hero().prizhok5, 0);
  }
  // As the cases use it, 1 selects the fine profile and 0 the coarse one. It is set after stand(),
  // so the settling pass runs under whatever profile the fixture starts with.
  void withProfile(int32_t hotba) { w.hero().hotba = hotba; }

  HeroWorld w;
};

// One pass's movement in pixels, measured as position after the pass minus position before it,
// together with the picture shown after it.
struct Step {
  int32_t dx, dy;
  int32_t picture;  // after the pass
};

// Runs passes until the hero is on the ground again (at most `limit`),
// recording each pass's move.
std::vector<Step> flyUntilLanded(HeroWorld& w, int limit, int32_t& highest) {
  std::vector<Step> steps;
  // Smaller ypos is higher on screen, so `highest` keeps the minimum ypos seen, starting from the
  // take-off position.
  highest = w.hero().ypos;
  for (int i = 0; i < limit; ++i) {
    const int32_t x = w.hero().xpos, y = w.hero().ypos;
    w.pass();
    steps.push_back({w.hero().xpos - x, w.hero().ypos - y, w.hero().player_sprite});
    if (w.hero().ypos < highest) highest = w.hero().ypos;
    // The break comes after the push, so the last recorded step is the landing pass itself. If the
    // hero never lands, exactly `limit` steps come back.
    if (w.hero().prizhok5 == 0) break;
  }
  return steps;
}

struct JumpCase {
  const char* name;
  int32_t hotba;
  int32_t facing;                                  // the drift key is the facing's: Right or Left with Up
  std::vector<std::pair<int32_t, int32_t>> first;  // dx (in the facing's direction), dy of the first passes
  int32_t takeOffPicture;                          // after passes 1 and 2
  int32_t airbornePicture;                         // from pass 3 until the landing
  int32_t distance;                                // xpos moved (in the facing's direction) by the landing
};

// gtest calls this overload to print a parameter, so failure messages show the case name instead
// of the struct's bytes.
void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

class JumpTest : public Standing, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpTest, RisesNinetySixPixelsWithItsDriftAndLandsOnTheFloor) {
  const JumpCase& c = GetParam();
  stand(c.facing);
  withProfile(c.hotba);
  // Turns the facing into a sign: facing 2 (right) gives +1 and facing 1 (left) gives -1. The case
  // tables can then hold positive dx for both directions.
  const int32_t direction = c.facing == 2 ? 1 : -1;
  const int sounds = w.soundCount("shag");
  w.tap(plat::key::Up);
  w.tap(c.facing == 2 ? plat::key::Right : plat::key::Left);
  int32_t highest = 0;
  const std::vector<Step> steps = flyUntilLanded(w, 200, highest);

  // This is an ASSERT so the loop below never indexes past the recorded steps when the hero lands
  // early.
  ASSERT_GE(steps.size(), c.first.size());
  for (size_t i = 0; i < c.first.size(); ++i) {
    EXPECT_EQ(steps[i].dx, direction * c.first[i].first) << "pass " << i + 1;
    EXPECT_EQ(steps[i].dy, c.first[i].second) << "pass " << i + 1;
  }
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    EXPECT_EQ(steps[i].picture, i < 2 ? c.takeOffPicture : c.airbornePicture) << "pass " << i + 1;
  }
  EXPECT_EQ(steps.back().picture, c.facing == 2 ? 1 : 5) << "standing again";
  EXPECT_EQ(w.hero().xpos, 200 + direction * c.distance);
  EXPECT_EQ(highest, kOnFloor8 - 96);
  EXPECT_EQ(w.hero().ypos, kOnFloor8);
  EXPECT_EQ(w.hero().prizhok5, 0);
  EXPECT_EQ(w.hero().pr_time, 0);
  EXPECT_EQ(w.hero().block, 0);
  EXPECT_EQ(w.soundCount("shag") - sounds, c.hotba == 1 ? 1 : 0);  // the fine take-off only
}

const std::vector<std::pair<int32_t, int32_t>> kFineRise = {
    {0, 0},  {0, 0},  {4, -10}, {4, -10}, {4, -9}, {4, -9}, {4, -8}, {4, -8},
    {4, -6}, {4, -6}, {4, -5},  {4, -5},  {4, -4}, {4, -4}, {4, -3}, {4, -3},
    {4, -2}, {4, -2}, {4, -1},  {4, -1},  {4, 0},  {4, 0},  {4, 1},  {4, 1}};
// Coarse rise: after the two still passes, the hero moves only on every third pass, by 8 px and a
// larger rise, with two still passes between moves.
const std::vector<std::pair<int32_t, int32_t>> kCoarseRise = {{0, 0},   {0, 0},   {8, -20}, {0, 0},   {0, 0},
                                                              {8, -18}, {0, 0},   {0, 0},   {8, -16}, {0, 0},
                                                              {0, 0},   {8, -12}, {0, 0}};

// The name generator uses each case's name, so the names must stay unique and contain only
// letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Profiles, JumpTest,
                         ::testing::Values(JumpCase{"fine_right", 1, 2, kFineRise, 7, 10, 152},
                                           JumpCase{"fine_left", 1, 1, kFineRise, 6, 20, 152},
                                           JumpCase{"coarse_right", 0, 2, kCoarseRise, 1, 1, 132},
                                           JumpCase{"coarse_left", 0, 1, kCoarseRise, 5, 5, 132}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Standing, FallFromALedgeHoversTwoFramesThenSpeedsUpWithoutLimit) {
  Room air = emptyRoom();
  w.writeRoom(1, 1, air);
  w.enter(1, 1);
  w.hero().ypos = -300;
  std::vector<int32_t> dy;
  for (int i = 0; i < 42; ++i) {
    const int32_t y = w.hero().ypos;
    w.pass();
    dy.push_back(w.hero().ypos - y);
  }
  // Pass n moved dy[n - 1]; the hover is passes 1 and 2.
  const std::vector<std::pair<int, int32_t>> expected = {
      {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {16, 7}, {17, 8}, {18, 8}, {19, 9}, {20, 10}, {42, 32}};
  // Only sampled passes are checked: pass n moved dy[n - 1].
  for (const auto& [n, move] : expected) {
    EXPECT_EQ(dy[n - 1], move) << "pass " << n;
  }
  EXPECT_EQ(w.s().shell.level_Y, 1);
}

TEST_F(Standing, FallKeepsItsSpeedThroughTheBottomEdge) {
  Room air = emptyRoom();
  w.writeRoom(1, 1, air);
  w.writeRoom(1, 2, air);
  w.enter(1, 1);
  w.hero().ypos = 0;
  int32_t lastDy = 0;
  for (int i = 0; i < 60 && w.s().shell.level_Y == 1; ++i) {
    const int32_t y = w.hero().ypos;
    w.pass();
    if (w.s().shell.level_Y == 2) {
      EXPECT_EQ(w.hero().ypos - (-28), lastDy + 1);  // wrapped to -28, then the next, faster move
      return;
    }
    lastDy = w.hero().ypos - y;
  }
  FAIL() << "the hero never left by the bottom edge";
}

struct WalkCase {
  const char* name;
  int32_t hotba;
  int32_t facing;
  int key;
  int passes;
  int32_t distance;                               // xpos moved after `passes`
  std::vector<int> soundPasses;                   // passes that play the step sound
  std::vector<std::pair<int, int32_t>> pictures;  // pass, picture after it
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class WalkTest : public Standing, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTest, MovesByTheWalkTableWithTheStepSound) {
  const WalkCase& c = GetParam();
  stand(c.facing);
  withProfile(c.hotba);
  const int32_t x0 = w.hero().xpos;
  // hold() keeps the key down across passes, unlike tap(), so the walk goes on for all `passes`
  // passes.
  w.hold(c.key);
  std::vector<int> soundPasses;
  std::vector<int32_t> pictures;
  for (int n = 1; n <= c.passes; ++n) {
    const int before = w.soundCount("shag");
    w.pass();
    // Records the number of each pass whose step sound count rose. The fine cycle sounds every 10
    // passes (4, 14, 24, 34) and the coarse one every 15 (5, 20, 35, 50).
    if (w.soundCount("shag") > before) soundPasses.push_back(n);
    pictures.push_back(w.hero().player_sprite);
    if (n == 1) {
      EXPECT_EQ(w.hero().xpos, x0) << "the first pass of a walk does not move";
    }
  }
  EXPECT_EQ(w.hero().xpos - x0, c.distance);
  EXPECT_EQ(soundPasses, c.soundPasses);
  for (const auto& [n, picture] : c.pictures) {
    EXPECT_EQ(pictures[n - 1], picture) << "pass " << n;
  }
  EXPECT_EQ(w.hero().ypos, kOnFloor8);

  // Releasing the key stands the hero at once.
  const int32_t x1 = w.hero().xpos;
  // Released before the pass, so that single pass must leave xpos unchanged and reset shagi to 0.
  w.release(c.key);
  w.pass();
  EXPECT_EQ(w.hero().xpos, x1);
  EXPECT_EQ(w.hero().shagi, 0);
  EXPECT_EQ(w.hero().player_sprite, c.facing == 2 ? 1 : 5);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, WalkTest,
    ::testing::Values(
        WalkCase{"fine_right",
                 1,
                 2,
                 plat::key::Right,
                 40,
                 156,
                 {4, 14, 24, 34},
                 {{1, 1}, {2, 8}, {3, 8}, {4, 9}, {21, 17}, {22, 8}}},
        WalkCase{"fine_left",
                 1,
                 1,
                 plat::key::Left,
                 40,
                 -156,
                 {4, 14, 24, 34},
                 {{1, 5}, {2, 18}, {4, 19}, {21, 27}, {22, 18}}},
        WalkCase{"coarse_right",
                 0,
                 2,
                 plat::key::Right,
                 60,
                 160,
                 {5, 20, 35, 50},
                 {{2, 8}, {4, 8}, {5, 9}, {29, 17}, {31, 17}, {32, 8}}},
        WalkCase{
            "coarse_left", 0, 1, plat::key::Left, 60, -160, {5, 20, 35, 50}, {{2, 18}, {29, 27}, {32, 18}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct TurnCase {
  const char* name;
  int32_t facing;
  int key;
  int32_t shagiAfterFirst;
  std::vector<int32_t> pictures;  // after passes 1..12
  int32_t dxOfPass12;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class TurnTest : public Standing, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnTest, TakesElevenFramesThenWalksOn) {
  const TurnCase& c = GetParam();
  stand(c.facing);
  const int32_t x0 = w.hero().xpos;
  w.hold(c.key);
  // Twelve passes: passes 2 to 11 must all report the turn in progress (konec_poworota 2) with
  // xpos unchanged, and pass 12 ends the turn and takes the first walking step, ±4 px.
  for (int n = 1; n <= 12; ++n) {
    const int32_t x = w.hero().xpos;
    w.pass();
    EXPECT_EQ(w.hero().player_sprite, c.pictures[n - 1]) << "pass " << n;
    if (n == 1) {
      EXPECT_EQ(w.hero().shagi, c.shagiAfterFirst);
    }
    if (n >= 2 && n <= 11) {
      EXPECT_EQ(w.hero().konec_poworota, 2) << "pass " << n;
    }
    if (n < 12) {
      EXPECT_EQ(w.hero().xpos, x0) << "pass " << n;
    }
    if (n == 12) {
      EXPECT_EQ(w.hero().konec_poworota, 1);
      EXPECT_EQ(w.hero().xpos - x, c.dxOfPass12);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, TurnTest,
    ::testing::Values(
        TurnCase{"right_to_left", 2, plat::key::Left, -1, {5, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 18}, -4},
        TurnCase{"left_to_right", 1, plat::key::Right, 1, {1, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 8}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Standing, UpHeldJumpsAgainOneFrameAfterLanding) {
  w.hold(plat::key::Up);
  int landings = 0;
  bool wasAirborne = false;
  for (int i = 0; i < 200 && landings < 2; ++i) {
    w.pass();
    const Hero& h = w.hero();
    // A landing is detected as the change from airborne on the previous pass to prizhok5 0 on this
    // one.
    if (wasAirborne && h.prizhok5 == 0) {
      ++landings;
      EXPECT_EQ(h.ypos, kOnFloor8);
      // This extra pass is not counted by the loop's `i`, so the 200-iteration limit covers
      // slightly more passes than that.
      w.pass();  // the very next pass takes off again
      EXPECT_EQ(w.hero().prizhok5, 1);
      EXPECT_EQ(w.hero().pr_time, 1);
    }
    // Read again from w.hero() after the possible extra pass, so a take-off that follows a landing
    // counts as airborne for the next iteration.
    wasAirborne = w.hero().prizhok5 == 1;
  }
  EXPECT_EQ(landings, 2);
}

TEST_F(Standing, UpWithLeftAndRightHeldDoesNothing) {
  w.hold(plat::key::Up);
  w.hold(plat::key::Left);
  w.hold(plat::key::Right);
  const int sounds = w.soundCount("shag");
  for (int i = 0; i < 30; ++i) w.pass();
  EXPECT_EQ(w.hero().xpos, 200);
  EXPECT_EQ(w.hero().ypos, kOnFloor8);
  EXPECT_EQ(w.hero().prizhok5, 0);
  // Facing stays 2, the value from SetUp, so the opposing keys cause no turn either.
  EXPECT_EQ(w.hero().playerRazworot, 2);
  EXPECT_EQ(w.soundCount("shag"), sounds);
}

TEST_F(Standing, AWallOnTheRightStopsTheWalkButNotAJumpWithDrift) {
  Room room = emptyRoom();
  floorRow(room, 8);
  room.tabf[cellAt(6, 7)] = kSolid;  // x 240..287, right beside the hero's feet
  w.writeRoom(1, 1, room);
  w.enter(1, 1);
  // xpos 208 puts xpos + 32 at 240, the wall's left edge.
  w.place(240 - 32, kOnFloor8);
  w.hold(plat::key::Right);
  for (int i = 0; i < 10; ++i) w.pass();
  EXPECT_EQ(w.hero().xpos, 240 - 32);
  EXPECT_EQ(w.hero().shagi, 0);
  // Right is still held, so this take-off carries drift (xpos_prijok 1) even though the walk was
  // blocked.
  w.hold(plat::key::Up);
  w.pass();
  EXPECT_EQ(w.hero().prizhok5, 1);
  EXPECT_EQ(w.hero().xpos_prijok, 1);
}

// F6 takes effect at the end of the pass it is pressed in.
void runUntilClock(HeroWorld& w, int32_t prTime) {
  // Runs at most 100 passes to reach pr_time one below the target. F6 is then tapped so that the
  // switch takes effect on the pass that brings the clock to `prTime`.
  for (int i = 0; i < 100 && w.hero().pr_time != prTime - 1; ++i) w.pass();
  ASSERT_EQ(w.hero().pr_time, prTime - 1);
  w.tap(plat::key::F6);
  w.pass();
  ASSERT_EQ(w.hero().pr_time, prTime);
}

TEST_F(Standing, CoarseToFineInTheLateJumpLeavesTheHeroHanging) {
  withProfile(0);
  w.tap(plat::key::Up);
  runUntilClock(w, 45);
  ASSERT_EQ(w.hero().hotba, 1);
  const int32_t x = w.hero().xpos, y = w.hero().ypos;
  ASSERT_LT(y, kOnFloor8);
  w.hold(plat::key::Left);  // airborne: no keys are taken
  for (int i = 0; i < 40; ++i) w.pass();
  EXPECT_EQ(w.hero().xpos, x);
  EXPECT_EQ(w.hero().ypos, y);
  // The clock goes from 45 to 85 over the 40 passes, one per pass, while xpos and ypos stay
  // frozen.
  EXPECT_EQ(w.hero().pr_time, 85);
  EXPECT_EQ(w.hero().playerRazworot, 2);
}

TEST_F(Standing, CoarseToFineAtStep38EndsTheJumpInTheAirAndAFallStarts) {
  withProfile(0);
  w.tap(plat::key::Up);
  runUntilClock(w, 38);
  w.pass();  // fine step 39
  EXPECT_EQ(w.hero().prizhok5, 0);
  EXPECT_EQ(w.hero().pr_time, 0);
  EXPECT_LT(w.hero().ypos, kOnFloor8);
  w.pass();
  // The pass after the jump ends begins a fall, whose clock reads 21.
  EXPECT_EQ(w.hero().pr_time, 21);  // a new fall
}

TEST_F(Standing, CoarseToFineLateInTheWalkCycleWalksOnTheSpot) {
  withProfile(0);
  w.hold(plat::key::Right);
  for (int i = 0; i < 100 && w.hero().shagi != 24; ++i) w.pass();
  ASSERT_EQ(w.hero().shagi, 24);
  w.tap(plat::key::F6);
  w.pass();
  ASSERT_EQ(w.hero().hotba, 1);
  const int32_t x = w.hero().xpos;
  for (int i = 0; i < 30; ++i) w.pass();
  EXPECT_EQ(w.hero().xpos, x);
  // 24, plus 1 for the F6 pass, plus 30 more passes gives 55: shagi keeps counting one per pass
  // while xpos stays put.
  EXPECT_EQ(w.hero().shagi, 55);
  w.release(plat::key::Right);
  w.pass();
  EXPECT_EQ(w.hero().shagi, 0);
}

}  // namespace
}  // namespace herotest
