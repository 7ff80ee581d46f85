// The editor pass on its own: keys, toolbar buttons, room keys, and the room
// file save and load, on the real game folder with fixture rooms.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "platform/keys.h"
#include "support/test_support.h"

namespace fs = std::filesystem;
namespace key = plat::key;
using edtest::EditorRig;
using edtest::storedValues;
using testsupport::readWholeFile;

namespace {

// A toolbar sheet whose 11 frames are opaque 48 x 48 squares, so a button is
// hit exactly where its square lies (the pointer's hit frame is one pixel).
void useSquareToolbar(EditorRig& r) {
  std::vector<uint8_t> rgba(size_t(48 * 11) * 48 * 4, 200);
  std::string why;
  ASSERT_TRUE(plat::writePng(r.file("squares.png"), 48 * 11, 48, rgba.data(), why)) << why;
  r.s->assets.tab2 = r.p().LoadAnimImage("squares.png", 48, 48, 0, 11);
  ASSERT_NE(r.s->assets.tab2, 0);
}

// Holds the left button over (x, y) from picture `frame` on, for the pass that shows it.
void pressAt(EditorRig& r, int64_t frame, int x, int y) {
  r.mouse(frame, x, y);
  r.buttonDown(frame);
}

// The save button at (10, 440), then the click that lets the save go on.
void save(EditorRig& r) {
  const int64_t f = r.frame() + 1;
  pressAt(r, f, 10, 440);
  r.buttonUp(f + 1);
  r.click(f + 1);
  r.runTo(f + 1);  // the pressed picture, the wait and the save, then the next pass
}

std::vector<int32_t> numbered(int32_t from) {
  std::vector<int32_t> v(832);
  for (size_t k = 0; k < v.size(); ++k) v[k] = from + int32_t(k);
  return v;
}

TEST(EditorRoomFile, SavedAndLoadedAgainGivesThe832ValuesNegativesIncluded) {
  EditorRig r;
  useSquareToolbar(r);
  r.open();
  r.runTo(1);
  const std::vector<int32_t> values = numbered(-5);
  edtest::setStoredValues(r.s->room, values);
  save(r);
  const std::vector<std::string> lines = edtest::fileLines(r.file("level0/x1y1.txt"));
  ASSERT_EQ(lines.size(), 832u);
  EXPECT_EQ(lines[0], "-5");
  EXPECT_EQ(lines[831], "826");
  EXPECT_EQ(readWholeFile(r.file("level0/x1y1.txt")).substr(0, 8), "-5\r\n-4\r\n") << "CR LF lines";

  // Away to a room without a file and back: the back step reads the file.
  edtest::setStoredValues(r.s->room, std::vector<int32_t>(832, 99));
  r.b().tap(r.frame() + 1, key::A);
  r.runTo(r.frame() + 1);
  EXPECT_EQ(r.s->shell.level_X, 0);
  r.b().tap(r.frame() + 1, key::D);
  r.runTo(r.frame() + 1);
  EXPECT_EQ(r.s->shell.level_X, 1);
  EXPECT_EQ(storedValues(r.s->room), values);
}

TEST(EditorRoomKeys, IntoARoomWithoutAFileKeepTheCellsAndShowNetFaila) {
  EditorRig r;
  r.open();
  r.runTo(1);
  EXPECT_FALSE(edtest::anyLit(r.shown, 528, 450, 48, 16)) << "room 1,1 has its file";
  edtest::setStoredValues(r.s->room, std::vector<int32_t>(832, 7));  // edits not saved
  r.s->room.zatichka[4] = 1;
  r.b().tap(2, key::A);
  r.stepOnce();  // the room key cuts the pass: nothing shown
  EXPECT_EQ(r.frame(), 1);
  EXPECT_EQ(r.s->shell.level_X, 0);
  r.runTo(2);
  EXPECT_EQ(storedValues(r.s->room), std::vector<int32_t>(832, 7)) << "x0y1 has no file: the cells stay";
  EXPECT_TRUE(edtest::anyLit(r.shown, 528, 450, 48, 16)) << "net faila";
  EXPECT_EQ(r.s->room.zatichka[4], 1) << "the editor never touches the state flags";

  r.b().tap(3, key::D);
  r.runTo(3);
  const std::vector<std::string> lines = edtest::fileLines(r.file("level0/x1y1.txt"));
  ASSERT_EQ(lines.size(), 832u);
  const std::vector<int32_t> stored = storedValues(r.s->room);
  for (size_t k = 0; k < 832; ++k) ASSERT_EQ(stored[k], plat::StringToInt(lines[k])) << "line " << k + 1;
}

TEST(EditorRoomFile, ShortLongAndFolderNamesLoadAsTheGameReadsThem) {
  {
    SCOPED_TRACE("a 10-line file: 10 tiles, 0 in every other member");
    EditorRig r;
    std::string ten;
    for (int k = 1; k <= 10; ++k) ten += std::to_string(k) + "\r\n";
    testsupport::writeWholeFile(r.file("level0/x5y5.txt"), ten);
    r.s->shell.level_X = r.s->shell.level_Y = 5;
    edtest::setStoredValues(r.s->room, std::vector<int32_t>(832, 7));
    r.open();
    std::vector<int32_t> want(832, 0);
    for (int k = 0; k < 10; ++k) want[size_t(k)] = k + 1;
    EXPECT_EQ(storedValues(r.s->room), want);
  }
  {
    SCOPED_TRACE("a 900-line file: the first 832 lines; a save leaves 832");
    EditorRig r;
    std::string long_;
    for (int k = 1; k <= 900; ++k) long_ += std::to_string(k) + "\r\n";
    testsupport::writeWholeFile(r.file("level0/x5y5.txt"), long_);
    r.s->shell.level_X = r.s->shell.level_Y = 5;
    useSquareToolbar(r);
    r.open();
    EXPECT_EQ(storedValues(r.s->room), numbered(1));
    r.runTo(1);
    save(r);
    EXPECT_EQ(edtest::fileLines(r.file("level0/x5y5.txt")).size(), 832u);
  }
  {
    SCOPED_TRACE("a folder of that name: nothing read, and no net faila");
    EditorRig r;
    fs::create_directories(r.file("level0/x5y5.txt"));
    r.s->shell.level_X = r.s->shell.level_Y = 5;
    edtest::setStoredValues(r.s->room, std::vector<int32_t>(832, 7));
    testing::internal::CaptureStderr();
    r.open();
    r.runTo(1);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(storedValues(r.s->room), std::vector<int32_t>(832, 7));
    EXPECT_FALSE(edtest::anyLit(r.shown, 528, 450, 48, 16));
  }
}

TEST(EditorWorldKeys, NineAndZeroStepTheWorldAloneAndSaveWritesIntoThatWorld) {
  EditorRig r;
  useSquareToolbar(r);
  r.open();
  r.runTo(1);
  const std::vector<int32_t> world0 = storedValues(r.s->room);
  fs::remove(r.file("level1/x1y1.txt"));
  r.b().tap(2, key::Digit0);
  r.runTo(2);
  EXPECT_EQ(r.s->shell.l, 1);
  EXPECT_EQ(storedValues(r.s->room), world0) << "the world keys read nothing";
  EXPECT_TRUE(edtest::anyLit(r.shown, 528, 450, 48, 16)) << "level1 has no x1y1 now";
  save(r);
  EXPECT_EQ(readWholeFile(r.file("level1/x1y1.txt")), readWholeFile(r.file("level0/x1y1.txt")));

  // World -1 has no folder: the save fails with a warning and changes nothing.
  r.b().tap(r.frame() + 1, key::Digit9);
  r.runTo(r.frame() + 1);
  r.b().tap(r.frame() + 1, key::Digit9);
  r.runTo(r.frame() + 1);
  EXPECT_EQ(r.s->shell.l, -1);
  testing::internal::CaptureStderr();
  save(r);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("level-1"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(r.file("level-1"))) << "no folder is created";
  EXPECT_EQ(storedValues(r.s->room), world0);
  EXPECT_EQ(r.screen, game::Screen::Editor);
}

TEST(EditorPass, KeysActOnExactlyOnePressAndTheOverlaysToggle) {
  EditorRig r;
  r.open();
  r.runTo(1);
  ASSERT_EQ(r.s->shell.setka, 1);
  ASSERT_EQ(r.s->shell.teleport_cifri, 1);
  r.b().tap(2, key::Digit1);
  r.b().tap(2, key::Digit2);
  r.runTo(2);
  EXPECT_EQ(r.s->shell.setka, 0);
  EXPECT_EQ(r.s->shell.teleport_cifri, 0);
  // Two presses counted before one pass: nothing.
  for (int key : {key::Digit1, key::Digit0, key::D}) {
    r.b().addEvent({3, plat::ScriptEvent::KeyDown, key, 0});
    r.b().addEvent({3, plat::ScriptEvent::KeyUp, key, 0});
    r.b().addEvent({3, plat::ScriptEvent::KeyDown, key, 0});
    r.b().addEvent({3, plat::ScriptEvent::KeyUp, key, 0});
  }
  r.runTo(3);
  EXPECT_EQ(r.s->shell.setka, 0);
  EXPECT_EQ(r.s->shell.l, 0);
  EXPECT_EQ(r.s->shell.level_X, 1);
  r.b().tap(4, key::Digit1);
  r.runTo(4);
  EXPECT_EQ(r.s->shell.setka, 1);
  EXPECT_EQ(r.screen, game::Screen::Editor);
}

// Where the pointer's tip is when the left button goes down, and what follows.
enum class Want { Nothing, Left, Up, Right, Down, Exit };
struct HitCase {
  const char* name;
  int x, y;
  Want want;
};

TEST(EditorToolbar, ButtonsAreHitAtTheirHitPositionsNotWhereTheyAreDrawn) {
  const HitCase cases[] = {
      {"exit: row 47 is hit (drawn 1 px higher)", 580, 47, Want::Exit},
      {"left arrow: row 432 is hit", 200, 432, Want::Left},
      {"left arrow: row 480 is drawn, not hit", 200, 480, Want::Nothing},
      {"arrow above: x 288 is hit (4 px right)", 288, 433, Want::Up},
      {"arrow above: x 239 is drawn, not hit", 239, 440, Want::Nothing},
      {"right arrow: inside both", 300, 440, Want::Right},
      {"right arrow: x 330 is drawn, not hit (8 px left)", 330, 440, Want::Nothing},
      {"right arrow: x 285 is its hit area, but the arrow above is tested first", 285, 440, Want::Up},
      {"arrow below: row 432 is hit", 350, 432, Want::Down},
      {"arrow below: row 480 is drawn, not hit", 350, 480, Want::Nothing},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig r;
    useSquareToolbar(r);
    r.open();
    r.runTo(1);
    pressAt(r, 2, c.x, c.y);
    r.click(2 + 1);  // ends the exit button's wait
    r.stepOnce();
    const Shell& sh = r.s->shell;
    EXPECT_EQ(sh.level_X, c.want == Want::Left ? 0 : c.want == Want::Right ? 2 : 1);
    EXPECT_EQ(sh.level_Y, c.want == Want::Up ? 0 : c.want == Want::Down ? 2 : 1);
    if (c.want == Want::Exit) {
      EXPECT_EQ(r.frame(), 2) << "the exit button shows its picture once";
    }
    EXPECT_EQ(r.exitStatus.has_value(), c.want == Want::Exit);
    const bool cut = c.want != Want::Nothing && c.want != Want::Exit;
    if (c.want != Want::Exit) {
      EXPECT_EQ(r.frame(), cut ? 1 : 2) << "a room step shows nothing";
    }
  }
}

TEST(EditorToolbar, ExitEndsTheProgramWithStatusZeroAndSavesNothing) {
  EditorRig r;
  r.open();
  r.runTo(1);
  const std::string before = readWholeFile(r.file("level0/x1y1.txt"));
  edtest::setStoredValues(r.s->room, std::vector<int32_t>(832, 3));
  pressAt(r, 2, 600, 20);  // on the real EXIT button
  r.buttonUp(3);
  r.click(3);
  r.stepOnce();
  EXPECT_EQ(r.frame(), 2) << "the exit button is shown, then the click is awaited";
  ASSERT_TRUE(r.exitStatus.has_value());
  EXPECT_EQ(*r.exitStatus, 0);
  EXPECT_EQ(readWholeFile(r.file("level0/x1y1.txt")), before);
}

// ---- clicks as people make them: a button held for several frames ----

// Mouse input for the picture `frame`: the pointer moved, or the left button down or up.
struct Input {
  int64_t frame;
  plat::ScriptEvent::Kind kind;
  int x = 0, y = 0;
};
using Kind = plat::ScriptEvent::Kind;
Input move(int64_t frame, int x, int y) { return {frame, Kind::MouseMove, x, y}; }
Input down(int64_t frame) { return {frame, Kind::ButtonDown}; }
Input up(int64_t frame) { return {frame, Kind::ButtonUp}; }

void script(EditorRig& r, const std::vector<Input>& inputs) {
  for (const Input& in : inputs) {
    if (in.kind == Kind::MouseMove) r.mouse(in.frame, in.x, in.y);
    if (in.kind == Kind::ButtonDown) r.buttonDown(in.frame);
    if (in.kind == Kind::ButtonUp) r.buttonUp(in.frame);
  }
}

// The middles of the real arrows, each inside its own hit area only.
constexpr int kLeftArrowX = 212, kUpArrowX = 262, kRightArrowX = 304, kDownArrowX = 362;
constexpr int kArrowY = 452;

struct ArrowClickCase {
  const char* name;
  std::vector<Input> inputs;
  int level_X, level_Y;
};

TEST(EditorClicks, AnArrowStepsOneRoomPerPressHoweverLongItIsHeld) {
  const ArrowClickCase cases[] = {
      {"right arrow held for six frames", {move(2, kRightArrowX, kArrowY), down(2), up(8)}, 2, 1},
      {"left arrow held for six frames", {move(2, kLeftArrowX, kArrowY), down(2), up(8)}, 0, 1},
      {"arrow above held for six frames", {move(2, kUpArrowX, kArrowY), down(2), up(8)}, 1, 0},
      {"arrow below held for six frames", {move(2, kDownArrowX, kArrowY), down(2), up(8)}, 1, 2},
      {"held to the end of the run", {move(2, kRightArrowX, kArrowY), down(2)}, 2, 1},
      {"two clicks, two rooms", {move(2, kRightArrowX, kArrowY), down(2), up(8), down(12), up(18)}, 3, 1},
      {"held and moved onto the arrow below: no second step",
       {move(2, kRightArrowX, kArrowY), down(2), move(5, kDownArrowX, kArrowY), up(8)},
       2,
       1},
      {"pressed beside the arrows, then moved onto one: one step",
       {move(2, 100, kArrowY), down(2), move(4, kRightArrowX, kArrowY), up(8)},
       2,
       1},
  };
  for (const ArrowClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig r;  // the real toolbar and pointer
    r.open();
    r.runTo(1);
    script(r, c.inputs);
    r.runTo(20);
    EXPECT_EQ(r.frame(), 20) << "every pass after the step shows its picture";
    EXPECT_EQ(r.s->shell.level_X, c.level_X);
    EXPECT_EQ(r.s->shell.level_Y, c.level_Y);
    EXPECT_EQ(r.screen, game::Screen::Editor);
    // A room stepped to that has a file was loaded from it.
    const std::string room =
        "level0/x" + std::to_string(c.level_X) + "y" + std::to_string(c.level_Y) + ".txt";
    if (!fs::exists(r.file(room))) continue;
    const std::vector<std::string> lines = edtest::fileLines(r.file(room));
    ASSERT_EQ(lines.size(), 832u) << room;
    const std::vector<int32_t> stored = storedValues(r.s->room);
    for (size_t k = 0; k < 832; ++k)
      ASSERT_EQ(stored[k], plat::StringToInt(lines[k])) << room << " line " << k + 1;
  }
}

TEST(EditorClicks, AConfirmingClickOfSixFramesSavesOnceAndTheKeysActAfterIt) {
  EditorRig r;  // the real toolbar and pointer
  r.open();
  r.runTo(1);
  const std::vector<int32_t> saved = numbered(-5);
  edtest::setStoredValues(r.s->room, saved);
  // The pointer stays on the save button; both clicks last six frames.
  script(r, {move(2, 20, 450), down(2), up(8), down(12), up(18)});
  r.b().tap(21, key::F4);  // at the end of the pass that shows picture 20
  r.runTo(2);              // the pressed picture, the wait for the click, the save
  ASSERT_EQ(r.frame(), 2);
  const std::string room = r.file("level0/x1y1.txt");
  std::vector<int32_t> inFile;
  for (const std::string& line : edtest::fileLines(room)) inFile.push_back(plat::StringToInt(line));
  EXPECT_EQ(inFile, saved);

  // Edits after the save: the held confirming click must not save them.
  edtest::setStoredValues(r.s->room, std::vector<int32_t>(832, 3));
  r.runTo(20);
  EXPECT_FALSE(r.inputExhausted) << "no second wait for a click";
  EXPECT_EQ(r.frame(), 20);
  inFile.clear();
  for (const std::string& line : edtest::fileLines(room)) inFile.push_back(plat::StringToInt(line));
  EXPECT_EQ(inFile, saved) << "saved once";
  r.runTo(21);
  EXPECT_EQ(r.s->shell.editor, 0) << "F4 closed the editor";
  EXPECT_EQ(r.screen, game::Screen::Game);
}

}  // namespace
