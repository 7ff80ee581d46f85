// The editor inside play: opened by Left Shift + F4, closed by F4 back into
// the game frame it opened in, and the state flags after closing elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "game/shell_steps.h"
#include "platform/keys.h"
#include "support/game_harness.h"

namespace key = plat::key;
using game::Screen;
using testsupport::GameHarness;

namespace {

// From program start to the first frame of a new game.
void newGame(GameHarness& h) {
  h.runTo(100);
  h.stepOnce();  // play start
  ASSERT_EQ(h.screen, Screen::Title);
  h.backend().tap(h.frame() + 1, key::Space);
  ASSERT_TRUE(h.runUntil(Screen::Game, 200));
  h.runTo(h.frame() + 80);  // the arrival is over
  ASSERT_EQ(h.screen, Screen::Game);
}

// Left Shift + F4 in the picture after the current one: the editor opens in
// the frame after that. Returns the frame whose picture is the first editor pass.
int64_t openEditor(GameHarness& h) {
  const int64_t f = h.frame() + 1;
  h.backend().hold(f, key::LShift);
  h.backend().tap(f, key::F4);
  h.backend().release(f + 1, key::LShift);
  return f + 1;
}

TEST(EditorInPlay, OpensInTheFrameAfterShiftF4AndClosesIntoThatFrame) {
  GameHarness h;
  newGame(h);
  h.backend().tap(h.frame() + 1, key::F1);  // the debug overlay on
  h.runTo(h.frame() + 1);
  ASSERT_EQ(h.s->shell.text, 0);
  std::vector<Screen> screenAt(1000, Screen::Loading);
  std::vector<uint16_t> closing;
  h.backend().onPresent = [&](int64_t frame, const uint16_t* pixels) {
    screenAt.at(size_t(frame)) = h.screen;
    if (h.screen == Screen::EditorClose) closing.assign(pixels, pixels + plat::kScreenW * plat::kScreenH);
  };
  const int64_t first = openEditor(h);
  // F4 for picture first + 3 comes after picture first + 2 is shown, at the
  // end of that pass: it closes.
  h.backend().tap(first + 3, key::F4);
  h.runTo(first - 1);
  EXPECT_EQ(h.s->shell.editor, 1);
  EXPECT_EQ(screenAt[size_t(first - 1)], Screen::Game);
  h.runTo(first + 2);
  for (int64_t f = first; f <= first + 2; ++f) EXPECT_EQ(screenAt[size_t(f)], Screen::Editor) << f;
  EXPECT_STREQ(game::screenName(Screen::Editor), "editor");

  h.runTo(first + 3);
  EXPECT_EQ(screenAt[size_t(first + 3)], Screen::EditorClose);
  EXPECT_EQ(h.s->shell.editor, 0);
  ASSERT_FALSE(closing.empty());
  // That picture holds only the frame end's drawing: the debug overlay.
  ASSERT_EQ(h.s->shell.text, 0);
  h.p().Cls();
  game::drawOverlay(*h.s, h.p());
  EXPECT_TRUE(std::equal(closing.begin(), closing.end(), h.p().backBuffer())) << "nothing of the room";
  h.p().Cls();
  h.runTo(first + 4);
  EXPECT_EQ(screenAt[size_t(first + 4)], Screen::Game) << "play goes on";
}

TEST(EditorInPlay, AnF4PressAtTheHeadOfAPassIsSpentAndDoesNotClose) {
  GameHarness h;
  newGame(h);
  const int64_t first = openEditor(h);
  h.backend().tap(first, key::F4);      // counted before the first pass asks
  h.backend().tap(first + 4, key::F4);  // lands at the end of pass first + 3
  h.runTo(first + 3);
  EXPECT_EQ(h.screen, Screen::EditorClose);
  EXPECT_EQ(h.s->shell.editor, 0) << "cleared at the head of the first pass; nothing in the editor reads it";
  h.runTo(first + 4);
  EXPECT_EQ(h.screen, Screen::Game);
}

// Flags in play before the editor opens, and what a room change after it
// writes into the state files.
struct FlagsCase {
  const char* name;
  int roomKey;  // pressed in the editor; 0: none
};

TEST(EditorInPlay, ClosingInAnotherRoomTakesThatRoomsStateFlags) {
  const FlagsCase cases[] = {{"closed in the room it opened in", 0},
                             {"closed one room to the right", key::D}};
  for (const FlagsCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness h;
    newGame(h);
    ASSERT_EQ(h.s->shell.level_X, 1);
    // Room 2,1 has its chip (cell 3) taken; in room 1,1 play has used up cell 5.
    std::vector<std::string> lines(104, "0");
    lines[2] = "1";
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    h.p().finishLaterWrites();  // the wipe of the first pass is on disk before the file is changed
    testsupport::writeWholeFile(h.dir.file("level_zatichki2/x2y1.txt"), text);
    h.s->room.zatichka[5] = 1;

    const int64_t first = openEditor(h);
    if (c.roomKey) h.backend().tap(first + 1, c.roomKey);
    h.backend().tap(first + 3, key::F4);
    h.runTo(first + 3);
    ASSERT_EQ(h.screen, Screen::Game);
    const bool moved = c.roomKey != 0;
    EXPECT_EQ(h.s->shell.level_X, moved ? 2 : 1);
    EXPECT_EQ(h.s->room.zatichka[5], moved ? 0 : 1);
    EXPECT_EQ(h.s->room.zatichka2_[3], moved ? 1 : 0);

    // A room key in play writes the shown room's flags under its own name.
    h.backend().tap(first + 4, key::W);
    h.runTo(first + 5);
    const std::string shown = moved ? "x2y1.txt" : "x1y1.txt";
    h.p().finishLaterWrites();
    const auto set1 = edtest::fileLines(h.dir.file("level_zatichki/" + shown));
    const auto set2 = edtest::fileLines(h.dir.file("level_zatichki2/" + shown));
    ASSERT_EQ(set1.size(), 104u);
    ASSERT_EQ(set2.size(), 104u);
    EXPECT_EQ(set1[4], moved ? "0" : "1");
    EXPECT_EQ(set2[2], moved ? "1" : "0");
  }
}

}  // namespace
