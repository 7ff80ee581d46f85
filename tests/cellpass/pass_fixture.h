// Test fixture for the cell pass: a headless platform with the real sounds
// and pictures loaded once, and a fresh open room for every test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "state/game_state.h"
#include "support/test_support.h"

namespace cellpasstest {

// Left edge of a column (1..13) and top edge of a row (1..8).
constexpr int32_t colX(int col) { return 48 * (col - 1); }
constexpr int32_t rowY(int row) { return 48 * row; }

class PassTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  // A room with no solid tile, no object, no occupant, every bullet and
  // shell parked; the hero above the screen where nothing reaches it.
  void SetUp() override;

  GameState& st() { return *s_; }
  Room& room() { return s_->room; }
  Hero& hero() { return s_->hero; }
  plat::Platform& p() { return *rig_->p; }

  // One cell pass, or one pass followed by the monster step (as in a game
  // frame).
  void pass();
  void frame();
  void holdDown(bool held);
  // How often `sound` was played since the test began.
  int played(int32_t sound) const;

  int cell(int col, int row) const { return cellAt(col, row); }
  void putHero(int32_t x, int32_t y, int32_t prTime = 0);

  static testsupport::HeadlessRig* rig_;
  static Assets* assets_;
  std::unique_ptr<GameState> s_;
  size_t playedBefore_ = 0;
};

// The platform's generator state after `draws` reals from `state` (two
// Park-Miller steps per real).
uint32_t afterDraws(uint32_t state, int draws);

}  // namespace cellpasstest
