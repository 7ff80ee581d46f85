// Fair worlds, checked by the game itself. The recorded playthrough
// (tests/playthrough.txt) is run once; at every checkpoint it touches and at
// every room it enters, a branch is taken from a copy of the game there:
//   - at a checkpoint the hero self-destructs (Enter) and must come back on
//     that checkpoint, in that room's cells as its file holds them, and then
//     stand still for 20 seconds without being killed;
//   - on entering a room every key is let go, and the hero must stand still
//     for 3 seconds without being killed.
// A branch is a game of its own in a folder of its own: the state files as
// the playthrough left them on disk, a fresh platform that loaded the same
// pictures under the same handles and whose random generator is brought to
// the playthrough's, no key held, and the game state copied. One more
// branch keeps the playthrough's keys and must play on exactly as it did,
// which shows the branches are faithful. Branches run on a few threads
// while the playthrough goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "assets/asset_manifest.h"
#include "game/shell_steps.h"
#include "game/state_dump.h"
#include "platform/keys.h"
#include "roomfile/room_file.h"
#include "support/game_harness.h"
#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCheckpointStandFrames = 20 * 60;
constexpr int kEntryStandFrames = 3 * 60;
// A self-destruct is over within this many passes; the arrival within these.
constexpr int kDeathPasses = 200;
constexpr int kArrivalPasses = 60;

// A fidelity branch keeps the playthrough's keys for this many frames and
// must show exactly the playthrough's states; it starts at the first room
// entry of this world (monsters of every kind, random delays).
constexpr int kFidelityFrames = 600;
constexpr int kFidelityWorld = 8;

enum class Kind { Checkpoint, RoomEntry, Fidelity };

// One place of the playthrough to branch from.
struct Case {
  Kind kind;
  std::string where;  // for the messages
  int64_t frame = 0;  // of the playthrough, where the branch starts
  std::unique_ptr<GameState> state;
  uint32_t rng = 0;
  plat::InputState input;                     // fidelity: the keys held, and
  std::vector<plat::ScriptEvent> events;      // those of the next frames,
  std::vector<std::string> expected;          // with the states they led to
  std::unique_ptr<testsupport::TempDir> dir;  // the branch's game folder
  std::string failure;                        // empty: fair
};

// A game folder for a branch of the game playing world `l` in `from`: the
// state files of that world's rooms as they are on disk now (the only ones a
// branch that stays in the world reads before it writes them), the save
// folder, and links to everything else (pictures, sounds, room files, which
// play only reads). The state files are hard links: the game writes every
// file through a temporary renamed over it, so a branch's writes never reach
// the playthrough's files.
void makeBranchDir(const std::string& from, const std::string& to, int l) {
  const char* sets[] = {"level_zatichki", "level_zatichki2", "level_zatichki3"};
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    const fs::path dst = fs::path(to) / name;
    if (name == "save") {
      fs::copy(entry.path(), dst, fs::copy_options::recursive);
    } else if (std::find(std::begin(sets), std::end(sets), name) != std::end(sets)) {
      fs::create_directory(dst);
    } else {
      fs::create_symlink(fs::absolute(entry.path()), dst);
    }
  }
  for (const auto& room : fs::directory_iterator(fs::path(from) / ("level" + std::to_string(l)))) {
    for (const char* set : sets) {
      const fs::path file = fs::path(from) / set / room.path().filename();
      if (fs::exists(file)) fs::create_hard_link(file, fs::path(to) / set / room.path().filename());
    }
  }
}

std::string roomName(const Shell& sh) {
  return "world " + std::to_string(sh.l) + " room " + std::to_string(sh.level_X) + "," +
         std::to_string(sh.level_Y);
}

std::string heroAt(const GameState& s) {
  return "hero at " + std::to_string(s.hero.xpos) + "," + std::to_string(s.hero.ypos);
}

// The tables of the room file that no pass changes: tiles, foreground,
// teleport targets and occupant steps.
std::string cellsDiffer(const Room& inMemory, const Room& fromFile) {
  const std::pair<const char*, CellTable Room::*> tables[] = {{"tiles", &Room::tabf},
                                                              {"foreground", &Room::tabf5},
                                                              {"teleport rows", &Room::tabt_y1},
                                                              {"arrival heights", &Room::tabt_y2},
                                                              {"occupant steps", &Room::nxs}};
  for (const auto& [name, table] : tables) {
    if (inMemory.*table != fromFile.*table) return name;
  }
  return "";
}

// Runs one branch; the failure, or "" when the place is fair.
std::string runBranch(const Case& c) {
  runner::HeadlessRun run(c.dir->path());
  run.startUp();
  if (run.ended()) return "the branch did not start";
  // The tile sheets each world of the playthrough loaded on its way, in order.
  Assets assets = run.state().assets;
  for (const assets::WorldSheets& w : assets::kWorldSheets) {
    if (w.l > c.state->shell.l) continue;
    assets.tab = game::loadPicture(run.platform(), *w.tab);
    if (w.tab3) assets.tab3 = game::loadPicture(run.platform(), *w.tab3);
    if (w.tab4) assets.tab4 = game::loadPicture(run.platform(), *w.tab4);
  }
  if (std::memcmp(&assets, &c.state->assets, sizeof(Assets)) != 0)
    return "the branch loaded its pictures and sounds under other handles";
  // The generator is the same sequence from the same seed: draw until it
  // stands where the playthrough's stood.
  plat::Platform& p = run.platform();
  for (int64_t n = 0; p.rngState() != c.rng; ++n) {
    if (n > 200'000'000) return "the random generator never reached the playthrough's";
    p.RndDouble();
  }
  *run.s = *c.state;
  run.screen = game::Screen::Game;
  const GameState& s = run.state();
  const Hero& h = s.hero;

  if (c.kind == Kind::Fidelity) {
    p.input() = c.input;
    const int64_t startFrame = run.frame();
    const int64_t shift = startFrame - c.frame;
    for (plat::ScriptEvent e : c.events) {
      e.frame += shift;
      run.backend().addEvent(e);
    }
    for (size_t f = 0; f < c.expected.size(); ++f) {
      run.stepOnce();
      const int64_t frame = run.frame() + c.frame - startFrame;
      const std::string state = game::dumpState(s, game::screenName(run.screen), frame, {}, true);
      if (state != c.expected[f]) {
        size_t at = 0;
        while (at < state.size() && state[at] == c.expected[f][at]) ++at;
        return "frame " + std::to_string(frame) + " differs from the playthrough's at \"" +
               state.substr(at > 40 ? at - 40 : 0, 80) + "\"";
      }
    }
    return "";
  }

  // Stands still for `frames` passes of play; the failure, or "".
  auto standStill = [&](int frames, const std::string& after) -> std::string {
    for (int f = 1; f <= frames; ++f) {
      run.stepOnce();
      if (run.ended()) return "the game ended " + std::to_string(f) + " frames " + after;
      if (run.screen != game::Screen::Game && h.death == 0)
        return "play left for another screen " + std::to_string(f) + " frames " + after;
      if (h.death != 0 || run.screen != game::Screen::Game)
        return "killed " + std::to_string(f) + " frames " + after + " in " + roomName(s.shell) + ", " +
               heroAt(s);
    }
    return "";
  };

  if (c.kind == Kind::RoomEntry) return standStill(kEntryStandFrames, "after the entry");

  const Shell at = s.shell;  // the checkpoint
  run.backend().tap(run.frame() + 1, plat::key::Enter);
  for (int pass = 0; run.screen == game::Screen::Game; ++pass) {
    if (pass == kDeathPasses) return "Enter did not kill the hero";
    run.stepOnce();
  }
  if (run.screen != game::Screen::PlayStart) return "the death did not lead to play start";
  run.stepOnce();
  for (int pass = 0; h.respaun != 0; ++pass) {
    if (pass == kArrivalPasses || run.ended() || run.screen != game::Screen::Game)
      return "the hero was not placed after the death";
    run.stepOnce();
  }
  const std::string placed = roomName(s.shell) + ", " + heroAt(s);
  if (s.shell.level_X != at.old_level_X || s.shell.level_Y != at.old_level_Y || h.xpos != at.oldX ||
      h.ypos != at.oldY)
    return "came back in " + placed;
  plat::Platform reader(std::make_unique<plat::HeadlessBackend>(), c.dir->path());
  Room fromFile{};
  if (!roomfile::readRoomFile(reader, roomfile::roomFilePath(at.l, at.old_level_X, at.old_level_Y), fromFile))
    return "the checkpoint room's file cannot be read";
  if (const std::string differ = cellsDiffer(s.room, fromFile); !differ.empty())
    return "came back with other " + differ + " than the checkpoint room's file";
  for (int pass = 0; h.teleport != 0; ++pass) {
    if (pass == kArrivalPasses) return "the arrival did not end";
    if (const std::string killed = standStill(1, "after the placement"); !killed.empty()) return killed;
  }
  return standStill(kCheckpointStandFrames, "after the arrival");
}

// Runs the branches on a few threads as the playthrough hands them over.
class Branches {
 public:
  Branches() {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned t = 0; t < threads; ++t) workers_.emplace_back([this] { work(); });
  }
  ~Branches() { finish(); }

  void add(Case* c) {
    {
      std::lock_guard<std::mutex> hold(lock_);
      queue_.push_back(c);
    }
    ready_.notify_one();
  }
  void finish() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      done_ = true;
    }
    ready_.notify_all();
    for (std::thread& t : workers_) t.join();
    workers_.clear();
  }

 private:
  void work() {
    for (;;) {
      Case* c = nullptr;
      {
        std::unique_lock<std::mutex> hold(lock_);
        ready_.wait(hold, [&] { return done_ || !queue_.empty(); });
        if (queue_.empty()) return;
        c = queue_.front();
        queue_.pop_front();
      }
      c->failure = runBranch(*c);
      c->dir.reset();  // the folder goes as soon as the branch is done
    }
  }

  std::mutex lock_;
  std::condition_variable ready_;
  std::deque<Case*> queue_;
  bool done_ = false;
  std::vector<std::thread> workers_;
};

// The playthrough with its branches, run once for the suite.
struct BranchedRun {
  std::string error;  // the playthrough itself went wrong
  std::vector<std::unique_ptr<Case>> cases;
};

BranchedRun playWithBranches() {
  BranchedRun result;
  std::vector<plat::ScriptEvent> events;
  std::string error;
  if (!plat::parseScript(testsupport::readWholeFile(SKV_PLAYTHROUGH), events, error)) {
    result.error = std::string(SKV_PLAYTHROUGH) + ": " + error;
    return result;
  }
  int64_t last = 1;
  for (const plat::ScriptEvent& e : events) last = std::max(last, e.frame);

  const std::vector<plat::ScriptEvent> script = events;
  testsupport::GameHarness game;
  game.backend().setScript(std::move(events));
  Branches branches;

  auto branch = [&](Kind kind, const std::string& where) {
    auto c = std::make_unique<Case>();
    c->kind = kind;
    c->frame = game.frame();
    c->where = where + " (frame " + std::to_string(game.frame()) + ")";
    c->state = std::make_unique<GameState>(game.state());
    c->rng = game.platform().rngState();
    c->dir = std::make_unique<testsupport::TempDir>();
    game.platform().finishLaterWrites();
    makeBranchDir(game.dir.path(), c->dir->path(), game.state().shell.l);
    result.cases.push_back(std::move(c));
    if (kind != Kind::Fidelity) branches.add(result.cases.back().get());
  };
  Case* fidelity = nullptr;  // recording the playthrough's states

  std::set<std::tuple<int, int, int, int, int>> checkpoints;
  std::tuple<int, int, int> room{-1, -1, -1};
  bool entering = false;
  while (game.frame() < last && !game.ended()) {
    game.stepOnce();
    if (fidelity) {
      fidelity->expected.push_back(
          game::dumpState(game.state(), game::screenName(game.screen), game.frame(), {}, true));
      if (int(fidelity->expected.size()) == kFidelityFrames) {
        branches.add(fidelity);
        fidelity = nullptr;
      }
    }
    if (game.screen != game::Screen::Game) continue;
    const GameState& s = game.state();
    const Shell& sh = s.shell;
    if (s.hero.death != 0) {
      result.error = "the playthrough died at frame " + std::to_string(game.frame());
      break;
    }
    const std::tuple<int, int, int> now{sh.l, sh.level_X, sh.level_Y};
    if (now != room) entering = true;
    room = now;
    // The room is entered once the hero may move in it (a teleport's
    // arrival over).
    if (entering && s.hero.teleport == 0) {
      entering = false;
      branch(Kind::RoomEntry, roomName(sh) + ", entered with the " + heroAt(s));
      if (sh.l == kFidelityWorld && !fidelity &&
          std::none_of(result.cases.begin(), result.cases.end(),
                       [](auto& c) { return c->kind == Kind::Fidelity; })) {
        branch(Kind::Fidelity, roomName(sh) + ", the playthrough's keys kept");
        fidelity = result.cases.back().get();
        fidelity->input = game.platform().input();
        for (const plat::ScriptEvent& e : script)
          if (e.frame > game.frame() && e.frame <= game.frame() + kFidelityFrames)
            fidelity->events.push_back(e);
      }
    }
    // A checkpoint touched: its mark stands where the checkpoint is.
    if (sh.oldX == sh.xkr && sh.oldY == sh.ykr &&
        checkpoints.insert({sh.l, sh.old_level_X, sh.old_level_Y, sh.oldX, sh.oldY}).second) {
      branch(Kind::Checkpoint, "world " + std::to_string(sh.l) + " room " + std::to_string(sh.old_level_X) +
                                   "," + std::to_string(sh.old_level_Y) + ", checkpoint at " +
                                   std::to_string(sh.oldX) + "," + std::to_string(sh.oldY));
    }
  }
  if (fidelity) branches.add(fidelity);
  branches.finish();
  if (result.error.empty() && game.frame() < last)
    result.error = "the playthrough stopped at frame " + std::to_string(game.frame());
  return result;
}

class Fairness : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = new BranchedRun(playWithBranches()); }
  static void TearDownTestSuite() {
    delete run_;
    run_ = nullptr;
  }

  // Every case of `kind`: none may fail; at least `least` of them.
  static void expectFair(Kind kind, size_t least) {
    ASSERT_EQ(run_->error, "");
    size_t count = 0;
    for (const auto& c : run_->cases) {
      if (c->kind != kind) continue;
      ++count;
      EXPECT_EQ(c->failure, "") << c->where;
    }
    EXPECT_GE(count, least);
  }

  static BranchedRun* run_;
};

BranchedRun* Fairness::run_ = nullptr;

// The branches are faithful: one that keeps the playthrough's keys plays on
// exactly as the playthrough did, state for state.
TEST_F(Fairness, ABranchThatKeepsThePlaythroughsKeysPlaysOnExactlyAsThePlaythroughDid) {
  expectFair(Kind::Fidelity, 1);
}

// One checkpoint at least in every world before the ending hall.
TEST_F(Fairness, EveryCheckpointOfThePlaythroughComesBackThereAndIsSafeToStandOnFor20Seconds) {
  expectFair(Kind::Checkpoint, 12);
}

// The ending hall is entered too; most worlds have five rooms or more.
TEST_F(Fairness, EveryRoomEntryOfThePlaythroughIsSafeToStandAtFor3Seconds) {
  expectFair(Kind::RoomEntry, 60);
}

}  // namespace
