// Tests of the headless backend: the script parser, key names, the idle-poll
// rule that keeps a polling loop from hanging, and the display calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_backend.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace {

using plat::InputExhausted;
using plat::ScriptEvent;
using testsupport::HeadlessRig;

// A single character names its own key, with lower case folded to upper ('q' gives 81, as 'Q'), so
// "0" is 48; two or more digits are read as the code itself, up to 255. F13, F0, negatives, the
// empty name and mixed forms such as "1x" all give -1.
TEST(Script, KeyNames) {
  struct Case {
    const char* name;
    int code;
  };
  const Case cases[] = {
      {"Enter", 13}, {"Esc", 27},     {"Space", 32},   {"Left", 37},   {"Up", 38},     {"Right", 39},
      {"Down", 40},  {"LShift", 160}, {"RShift", 161}, {"LCtrl", 162}, {"RCtrl", 163}, {"F1", 112},
      {"F4", 115},   {"F12", 123},    {"A", 65},       {"Z", 90},      {"q", 81},      {"0", 48},
      {"9", 57},     {"13", 13},      {"255", 255},    {"F13", -1},    {"F0", -1},     {"256", -1},
      {"-5", -1},    {"Foo", -1},     {"", -1},        {"AB", -1},     {"F-1", -1},    {"1x", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::keyCodeFromName(c.name), c.code) << '"' << c.name << '"';
}

// Blank lines, '#' comments, leading spaces and tabs are skipped, and a key may be given by name
// or by its number ("115" for F4).
TEST(Script, ParsesEveryEventKind) {
  const std::string text =
      "# a comment line\n"
      "\n"
      "5 tap Space   # a tap is two events\n"
      "  2 down LShift\n"
      "2\tdown 115\n"
      "7 up LShift\n"
      "3 mouse 100 -4\n"
      "4 button 1 down\n"
      "4 button 3 up\n";
  std::vector<ScriptEvent> events;
  std::string error;
  ASSERT_TRUE(plat::parseScript(text, events, error)) << error;
  struct Want {
    int64_t frame;
    ScriptEvent::Kind kind;
    int a, b;
  };
  // Events stay in line order, not frame order: the frame-2 presses follow the tap at 5. The tap
  // becomes a press at 5 and a release one frame later, at 6.
  const Want want[] = {
      {5, ScriptEvent::KeyDown, plat::key::Space, 0},
      {6, ScriptEvent::KeyUp, plat::key::Space, 0},
      {2, ScriptEvent::KeyDown, plat::key::LShift, 0},
      {2, ScriptEvent::KeyDown, plat::key::F4, 0},
      {7, ScriptEvent::KeyUp, plat::key::LShift, 0},
      {3, ScriptEvent::MouseMove, 100, -4},
      {4, ScriptEvent::ButtonDown, 1, 0},
      {4, ScriptEvent::ButtonUp, 3, 0},
  };
  ASSERT_EQ(events.size(), std::size(want));
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].frame, want[i].frame) << "event " << i;
    EXPECT_EQ(events[i].kind, want[i].kind) << "event " << i;
    EXPECT_EQ(events[i].a, want[i].a) << "event " << i;
    EXPECT_EQ(events[i].b, want[i].b) << "event " << i;
  }
}

// Bad lines include a frame that is not a positive number, an unknown key or kind, a missing or
// extra argument, and a button outside 1 to 3.
TEST(Script, BadLinesNameTheirLine) {
  const char* bad[] = {
      "x down A",    "0 down A",        "-3 down A",           "1 down Foo",
      "1 jump A",    "1 down",          "1 down A B",          "1 mouse 5",
      "1 mouse 5 y", "1 button 4 down", "1 button 1 sideways", "1 button 1",
      "1",
  };
  for (const char* line : bad) {
    std::vector<ScriptEvent> events;
    std::string error;
    const std::string text = "1 down A\n# fine so far\n" + std::string(line) + "\n";
    EXPECT_FALSE(plat::parseScript(text, events, error)) << line;
    EXPECT_NE(error.find("line 3"), std::string::npos) << line << " -> " << error;
  }
}

// With a limit of 5, a loop that polls without showing a picture first pulls the next scripted
// event forward. Once the script is spent, it is stopped by InputExhausted.
TEST(Headless, PollingLoopGetsTheNextEventThenEndsByInputExhausted) {
  HeadlessRig rig;
  rig.backend->idlePollLimit = 5;
  rig.backend->hold(100, plat::key::Y);
  // A question loop that polls and never shows a picture.
  int polls = 0;
  while (rig.p->KeyHit(plat::key::Y) == 0) ASSERT_LT(++polls, 50);
  EXPECT_EQ(polls, 4);  // the fifth idle poll brought the press forward
  // The press arrived although no frame was ever shown.
  EXPECT_EQ(rig.backend->presented(), 0);
  EXPECT_TRUE(rig.backend->scriptDone());

  polls = 0;
  try {
    for (;; ++polls) {
      rig.p->KeyHit(plat::key::N);
      ASSERT_LT(polls, 50);
    }
  } catch (const InputExhausted&) {
  }
  // The fifth call throws before ++polls runs, so only four finished polls are counted.
  EXPECT_EQ(polls, 4);
}

TEST(Headless, ShowingAPictureResetsTheIdlePolls) {
  HeadlessRig rig;
  rig.backend->idlePollLimit = 5;
  rig.backend->hold(100, plat::key::Y);
  // Four polls per frame stay under the limit of five, so the held key waits for frame 100, which
  // is reached after the 99th Flip.
  for (int frame = 1; frame < 100; ++frame) {
    for (int i = 0; i < 4; ++i) ASSERT_EQ(rig.p->KeyDown(plat::key::Y), 0) << "frame " << frame;
    rig.p->Flip();
  }
  EXPECT_EQ(rig.p->KeyDown(plat::key::Y), 1);
  // With the script spent, a loop that keeps showing pictures runs on.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(rig.p->KeyHit(plat::key::N), 0);
    rig.p->Flip();
  }
  // The 99 flips that reach frame 100, plus the 20 after it.
  EXPECT_EQ(rig.p->flips(), 119);
}

// Records the pictures it is shown, and can refuse to open.
struct CountingBackend : plat::HeadlessBackend {
  // When true, open reports failure. Its error text is set either way but matters only then.
  bool openFails = false;
  // Counts shutdown calls, so a test can check that EndProgram shuts down exactly once.
  int shutdowns = 0;
  bool open(std::string& error) override {
    error = "no display";
    return !openFails;
  }
  void shutdown() override { ++shutdowns; }
};

// A failed open turns into ProgramExit with status 1, and its message carries the backend's error
// text.
TEST(Headless, GraphicsFailureEndsTheRunWithStatusOne) {
  auto backend = std::make_unique<CountingBackend>();
  backend->openFails = true;
  plat::Platform p(std::move(backend));
  try {
    p.Graphics(640, 480, 16, 60, 0);
    ADD_FAILURE() << "Graphics went on without a display";
  } catch (const plat::ProgramExit& e) {
    EXPECT_EQ(e.status, 1);
    EXPECT_NE(e.message.find("no display"), std::string::npos) << e.message;
  }
}

TEST(Headless, FlipShowsTheBackBufferAndEndProgramShutsDown) {
  auto owner = std::make_unique<CountingBackend>();
  CountingBackend& backend = *owner;
  plat::Platform p(std::move(owner));
  std::vector<int> whitePixels;  // per shown picture
  // Each shown picture arrives with its frame, counted from 1, and the back buffer's own address.
  // 0xFFFF counts white pixels.
  backend.onPresent = [&](int64_t frame, const uint16_t* picture) {
    EXPECT_EQ(frame, int64_t(whitePixels.size()) + 1);
    EXPECT_EQ(picture, p.backBuffer());
    whitePixels.push_back(int(std::count(picture, picture + plat::kScreenW * plat::kScreenH, 0xFFFF)));
  };
  p.Graphics(640, 480, 16, 60, 0);
  p.Flip();
  p.DrawText("H", 100, 100);
  p.Flip();
  p.Flip();  // Flip keeps the picture
  p.Cls();
  p.Flip();
  EXPECT_EQ(p.flips(), 4);
  int ink = 0;
  // The font is indexed from character 32. Its set bits are the white pixels one 'H' should draw.
  for (uint8_t row : plat::kFont8x16['H' - 32]) ink += std::popcount(row);
  EXPECT_EQ(whitePixels, (std::vector<int>{0, ink, ink, 0}));

  // The inner handler checks status 0 and rethrows, so EXPECT_THROW still sees the exception.
  EXPECT_THROW(
      {
        try {
          p.EndProgram();
        } catch (const plat::ProgramExit& e) {
          EXPECT_EQ(e.status, 0);
          throw;
        }
      },
      plat::ProgramExit);
  EXPECT_EQ(backend.shutdowns, 1);
}

// A run that keeps adding input as it goes (the soak does for 100,000
// frames) gets every event at its frame, also once the applied ones are
// dropped from the backend's list.
TEST(Script, EventsAddedAsTheRunGoesArriveAtTheirFramesThroughoutALongRun) {
  HeadlessRig rig;
  int missed = 0;
  for (int64_t f = 1; f <= 20000; ++f) {
    // Each frame taps A on odd frames and D on even ones, at the current frame.
    rig.backend->tap(f, f % 2 ? plat::key::A : plat::key::D);
    if (f % 7 == 0) rig.backend->tap(f + 3, plat::key::Q);  // ahead of time, among later events
    const int a = rig.p->KeyHit(plat::key::A), d = rig.p->KeyHit(plat::key::D);
    if (a != (f % 2 ? 1 : 0) || d != (f % 2 ? 0 : 1)) ++missed;
    // A Q tap added at frame 7 lands at 10, so Q is hit when f - 3 is a positive multiple of 7.
    if (rig.p->KeyHit(plat::key::Q) != (f > 3 && (f - 3) % 7 == 0 ? 1 : 0)) ++missed;
    rig.p->Flip();
  }
  EXPECT_EQ(missed, 0);
}

}  // namespace
