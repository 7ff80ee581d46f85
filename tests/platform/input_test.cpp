// Tests of the input queries: press counting, clearing on focus loss, the
// frame a scripted event arrives in, and the waits (WaitKey, WaitMouse,
// WaitInput).
#include <gtest/gtest.h>

#include "platform/headless_backend.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "support/test_support.h"

namespace {

using plat::InputExhausted;
using plat::ScriptEvent;
using testsupport::HeadlessRig;

TEST(Input, KeyHitCountsPressesSinceTheLastQuery) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, bool>> events;  // key A down (true) or up, all before frame 1
    int hits, held;
  };
  const Case cases[] = {
      {"one press", {{plat::key::A, true}}, 1, 1},
      {"two presses",
       {{plat::key::A, true}, {plat::key::A, false}, {plat::key::A, true}, {plat::key::A, false}},
       2,
       0},
      {"auto-repeat", {{plat::key::A, true}, {plat::key::A, true}, {plat::key::A, true}}, 1, 1},
      {"release only", {{plat::key::A, false}}, 0, 0},
  };
  for (const Case& c : cases) {
    HeadlessRig rig;
    for (auto [code, down] : c.events)
      rig.backend->addEvent({1, down ? ScriptEvent::KeyDown : ScriptEvent::KeyUp, code, 0});
    EXPECT_EQ(rig.p->KeyHit(plat::key::A), c.hits) << c.name;
    EXPECT_EQ(rig.p->KeyHit(plat::key::A), 0) << c.name << ": the second query in a frame";
    EXPECT_EQ(rig.p->KeyDown(plat::key::A), c.held) << c.name;
    EXPECT_EQ(rig.p->KeyHit(plat::key::D), 0) << c.name;
  }
}

TEST(Input, CodesOutsideTheTableAreNeverPressed) {
  HeadlessRig rig;
  for (int code : {0, -1, 256, 1000}) rig.p->input().keyEvent(code, true);
  for (int button : {0, 4, -2}) rig.p->input().buttonEvent(button, true);
  for (int code : {0, -1, 256, 1000}) {
    EXPECT_EQ(rig.p->KeyHit(code), 0) << code;
    EXPECT_EQ(rig.p->KeyDown(code), 0) << code;
  }
  for (int button : {0, 4, -2}) EXPECT_EQ(rig.p->MouseDown(button), 0) << button;
}

TEST(Input, EventsArriveBeforeTheirFrame) {
  HeadlessRig rig;
  rig.backend->tap(3, plat::key::A);
  rig.backend->addEvent({3, ScriptEvent::MouseMove, 17, 400});
  rig.backend->addEvent({3, ScriptEvent::ButtonDown, 2, 0});
  rig.p->Graphics(640, 480, 16, 60, 0);
  EXPECT_EQ(rig.p->MouseX(), 320);
  EXPECT_EQ(rig.p->MouseY(), 240);
  for (int frame = 1; frame <= 2; ++frame) {
    EXPECT_EQ(rig.p->KeyDown(plat::key::A), 0) << "frame " << frame;
    rig.p->Flip();
  }
  // Frame 3: the tap is down, the pointer moved, the right button held.
  EXPECT_EQ(rig.p->KeyDown(plat::key::A), 1);
  EXPECT_EQ(rig.p->MouseX(), 17);
  EXPECT_EQ(rig.p->MouseY(), 400);
  EXPECT_EQ(rig.p->MouseDown(2), 1);
  EXPECT_EQ(rig.p->MouseDown(1), 0);
  rig.p->Flip();
  // Frame 4: released, and the press is still counted once.
  EXPECT_EQ(rig.p->KeyDown(plat::key::A), 0);
  EXPECT_EQ(rig.p->KeyHit(plat::key::A), 1);
}

TEST(Input, FocusLossClearsHeldFlagsAndCounts) {
  HeadlessRig rig;
  plat::InputState& in = rig.p->input();
  in.keyEvent(plat::key::A, true);
  in.keyEvent(plat::key::D, true);
  in.keyEvent(plat::key::D, false);
  in.buttonEvent(1, true);
  in.clearAll();
  EXPECT_EQ(rig.p->KeyDown(plat::key::A), 0);
  EXPECT_EQ(rig.p->KeyHit(plat::key::A), 0);
  EXPECT_EQ(rig.p->KeyHit(plat::key::D), 0);
  EXPECT_EQ(rig.p->MouseDown(1), 0);
  // A key still held when focus returns counts again at its next press.
  in.keyEvent(plat::key::A, true);
  EXPECT_EQ(rig.p->KeyHit(plat::key::A), 1);
}

TEST(Input, WaitKeyConsumesThePressThatEndsIt) {
  HeadlessRig rig;
  plat::InputState& in = rig.p->input();
  in.keyEvent(plat::key::A, true);  // held and counted before the wait: cleared by it
  rig.backend->addEvent({9, ScriptEvent::MouseMove, 5, 5});
  rig.backend->addEvent({9, ScriptEvent::KeyUp, plat::key::D, 0});
  rig.backend->addEvent({9, ScriptEvent::ButtonDown, 1, 0});
  rig.backend->addEvent({40, ScriptEvent::KeyDown, plat::key::E, 0});
  rig.backend->addEvent({50, ScriptEvent::KeyDown, plat::key::Space, 0});

  EXPECT_EQ(rig.p->WaitKey(), plat::key::E);
  EXPECT_EQ(rig.p->KeyHit(plat::key::E), 0);   // consumed
  EXPECT_EQ(rig.p->KeyDown(plat::key::E), 1);  // still held
  EXPECT_EQ(rig.p->KeyDown(plat::key::A), 0);
  EXPECT_EQ(rig.p->KeyHit(plat::key::A), 0);
  EXPECT_EQ(rig.p->MouseDown(1), 1);  // WaitKey leaves the buttons alone
  EXPECT_EQ(rig.p->WaitKey(), plat::key::Space);
  EXPECT_THROW(rig.p->WaitKey(), InputExhausted);
}

// The steps a waiting screen takes: each wait takes exactly the next event
// of the script, whatever its frame, and the idle polls after it count afresh.
TEST(Input, WaitKeyInStepsAndWaitInputTakeOneEventEach) {
  HeadlessRig rig;
  rig.backend->idlePollLimit = 3;
  plat::InputState& in = rig.p->input();
  in.keyEvent(plat::key::A, true);
  rig.backend->addEvent({7, ScriptEvent::MouseMove, 5, 5});
  rig.backend->addEvent({8, ScriptEvent::KeyUp, plat::key::A, 0});
  rig.backend->tap(9, plat::key::E);
  rig.backend->tap(30, plat::key::N);
  rig.backend->tap(40, plat::key::Y);

  rig.p->BeginWaitKey();
  EXPECT_EQ(rig.p->KeyDown(plat::key::A), 0) << "the wait clears every key";
  EXPECT_EQ(rig.p->WaitKeyStep(), 0);  // the pointer
  EXPECT_EQ(rig.p->WaitKeyStep(), 0);  // a key going up
  EXPECT_EQ(rig.p->WaitKeyStep(), plat::key::E);
  EXPECT_EQ(rig.p->KeyHit(plat::key::E), 0);   // consumed
  EXPECT_EQ(rig.p->KeyDown(plat::key::E), 1);  // still held
  EXPECT_EQ(rig.p->input().mouseX, 5);

  rig.p->WaitInput();  // E goes up
  EXPECT_EQ(rig.p->KeyDown(plat::key::E), 0);
  EXPECT_EQ(rig.p->KeyHit(plat::key::N), 0) << "one event per wait, however late in the script";
  rig.p->WaitInput();
  EXPECT_EQ(rig.p->KeyHit(plat::key::N), 1);
  EXPECT_EQ(rig.p->KeyHit(plat::key::Y), 0);  // the second idle poll since the wait
  EXPECT_EQ(rig.p->KeyHit(plat::key::Y), 0);  // the third brings N's release forward
  EXPECT_EQ(rig.p->KeyDown(plat::key::N), 0);
  rig.p->WaitInput();
  EXPECT_EQ(rig.p->KeyHit(plat::key::Y), 1);
  rig.p->WaitInput();
  EXPECT_THROW(rig.p->WaitInput(), InputExhausted);
  EXPECT_THROW(rig.p->WaitKeyStep(), InputExhausted);
}

TEST(Input, WaitMouseConsumesTheClick) {
  HeadlessRig rig;
  rig.p->input().buttonEvent(1, true);
  rig.backend->tap(2, plat::key::A);
  rig.backend->addEvent({3, ScriptEvent::ButtonDown, 3, 0});
  EXPECT_EQ(rig.p->WaitMouse(), 3);
  EXPECT_EQ(rig.p->MouseDown(3), 0) << "consumed: not held while it is still down";
  EXPECT_EQ(rig.p->MouseDown(1), 0);
  EXPECT_EQ(rig.p->KeyHit(plat::key::A), 1);  // WaitMouse leaves the keys alone
  EXPECT_THROW(rig.p->WaitMouse(), InputExhausted);
}

TEST(Input, AButtonThatEndedAWaitIsUpUntilItIsPressedAgain) {
  HeadlessRig rig;
  rig.p->Graphics(640, 480, 16, 60, 0);
  // The click that ends the wait lasts six frames, as a person's does.
  rig.backend->addEvent({1, ScriptEvent::ButtonDown, 1, 0});
  rig.backend->addEvent({7, ScriptEvent::ButtonUp, 1, 0});
  rig.backend->addEvent({9, ScriptEvent::ButtonDown, 1, 0});
  EXPECT_EQ(rig.p->WaitMouse(), 1);
  for (int frame = 1; frame <= 8; ++frame) {
    EXPECT_EQ(rig.p->MouseDown(1), 0) << "frame " << frame;
    rig.p->Flip();
  }
  EXPECT_EQ(rig.p->MouseDown(1), 1) << "the next press is held again";
}

}  // namespace
