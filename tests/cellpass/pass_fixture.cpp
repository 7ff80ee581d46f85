// The cell pass test fixture.
#include "pass_fixture.h"

#include <limits>

#include "cellpass/cellpass.h"
#include "game/game.h"
#include "platform/keys.h"

namespace cellpasstest {

testsupport::HeadlessRig* PassTest::rig_ = nullptr;
Assets* PassTest::assets_ = nullptr;

void PassTest::SetUpTestSuite() {
  rig_ = new testsupport::HeadlessRig(true);
  // The pass asks for Down in every visit and these tests show no picture
  // between passes: no poll may count as a game stuck waiting for input.
  rig_->backend->idlePollLimit = std::numeric_limits<int>::max();
  auto loaded = std::make_unique<GameState>();
  game::startUp(*loaded, *rig_->p);
  assets_ = new Assets(loaded->assets);
}

void PassTest::TearDownTestSuite() {
  delete assets_;
  delete rig_;
  assets_ = nullptr;
  rig_ = nullptr;
}

void PassTest::SetUp() {
  s_ = std::make_unique<GameState>();
  s_->assets = *assets_;
  Room& r = s_->room;
  for (int c = 1; c <= kCells; ++c) {
    r.tabf[c] = 40;
    r.npx[c] = kBulletParkedX;
    r.ppy[c] = kShellParked;
  }
  putHero(300, -300);
  p().input().clearAll();
  playedBefore_ = rig_->backend->played().size();
}

void PassTest::pass() { cellpass::cellPass(*s_, p()); }

void PassTest::frame() {
  cellpass::cellPass(*s_, p());
  cellpass::monsterStep(*s_);
}

void PassTest::holdDown(bool held) { p().input().keyEvent(plat::key::Down, held); }

int PassTest::played(int32_t sound) const {
  const auto& all = rig_->backend->played();
  int n = 0;
  for (size_t k = playedBefore_; k < all.size(); ++k) n += all[k].sound == sound ? 1 : 0;
  return n;
}

void PassTest::putHero(int32_t x, int32_t y, int32_t prTime) {
  hero().xpos = x;
  hero().ypos = y;
  hero().pr_time = prTime;
}

uint32_t afterDraws(uint32_t state, int draws) {
  uint64_t x = state;
  for (int k = 0; k < 2 * draws; ++k) x = x * 48271u % 2147483647u;
  return uint32_t(x);
}

}  // namespace cellpasstest
