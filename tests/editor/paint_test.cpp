// Painting the layers, the palette screens and the number edits, with test
// sheets whose shapes are known: the pointer's hit frame is one pixel at its
// tip (or a full 40 x 40 square), and the layer frames are full squares
// unless a case says otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "game/shell_steps.h"
#include "platform/keys.h"
#include "support/game_harness.h"

namespace key = plat::key;
namespace mouse = plat::mouse;
using edtest::EditorRig;
using game::Screen;

namespace {

using Mask = std::function<bool(int frame, int x, int y)>;

// A sheet of `frames` frames of w x h whose opaque pixels `opaque` gives.
int32_t maskSheet(plat::Platform& p, const std::string& dir, const std::string& name, int w, int h,
                  int frames, const Mask& opaque) {
  std::vector<uint8_t> rgba(size_t(w * frames) * size_t(h) * 4, 0);
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (!opaque(f, x, y)) continue;
        uint8_t* px = &rgba[(size_t(y) * size_t(w * frames) + size_t(f * w + x)) * 4];
        px[0] = px[1] = px[2] = 200;
        px[3] = 255;
      }
  std::string why;
  EXPECT_TRUE(plat::writePng(dir + "/" + name, w * frames, h, rgba.data(), why)) << why;
  const int32_t image = p.LoadAnimImage(name, w, h, 0, frames);
  EXPECT_NE(image, 0) << name;
  return image;
}

constexpr int kTransparentTile = 1;  // the one tile frame with no opaque pixel

// Test sheets on a state already started up: `fullPointer` makes the hit
// frame a 40 x 40 square instead of one pixel at the tip.
void useTestSheets(GameState& s, plat::Platform& p, const std::string& dir, bool fullPointer = false) {
  Assets& as = s.assets;
  as.ukazka = maskSheet(p, dir, "t_pointer.png", 40, 40, 8, [&](int f, int x, int y) {
    return f == 0 || (f == 6 && (fullPointer || (x == 0 && y == 0)));
  });
  const Mask full = [](int, int, int) { return true; };
  as.tab =
      maskSheet(p, dir, "t_tiles.png", 48, 48, 64, [](int f, int, int) { return f != kTransparentTile; });
  as.tab3 = maskSheet(p, dir, "t_objects.png", 48, 48, 64, full);
  as.tab4 = maskSheet(p, dir, "t_occupants.png", 48, 48, 64, full);
  as.tab5 = maskSheet(p, dir, "t_foreground.png", 48, 48, 64, full);
  as.tab2 = maskSheet(p, dir, "t_toolbar.png", 48, 48, 11, full);
}

// An open editor on the test sheets, the first pass shown, every cell 0 in
// every stored value (tiles 0: a full square).
void openOnTestSheets(EditorRig& r, bool fullPointer = false) {
  useTestSheets(*r.s, r.p(), r.dir.path(), fullPointer);
  r.open();
  edtest::setStoredValues(r.s->room, std::vector<int32_t>(832, 0));
  r.runTo(1);
}

// The cells of `table` that hold `value`.
std::set<int> cellsHolding(const CellTable& table, int32_t value) {
  std::set<int> out;
  for (int c = 1; c <= kCells; ++c)
    if (table[c] == value) out.insert(c);
  return out;
}

struct BandCase {
  const char* name;
  int x, y;  // the pointer's tip
  std::set<int> cells;
};

TEST(EditorCellHit, TheHitRowTableTestsRowsFiveAndSixAwayFromWhereTheyAreDrawn) {
  const BandCase cases[] = {
      {"row 1, column 1", 10, 50, {1}},
      {"row 4's last pixel row", 10, 239, {40}},
      {"y 240..243: the top of the row-5 pictures hits nothing", 10, 241, {}},
      {"y 244: row 5", 58, 244, {54}},
      {"y 280..291: rows 5 and 6 both", 10, 282, {53, 66}},
      {"y 291: still both", 10, 291, {53, 66}},
      {"y 292: row 6 alone", 10, 292, {66}},
      {"y 328..335: the bottom of the row-6 pictures hits nothing", 10, 330, {}},
      {"y 336: row 7", 10, 336, {79}},
      {"column 13", 620, 400, {104}},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig r;
    openOnTestSheets(r);
    r.s->editor.tabf3 = 7;
    r.mouse(2, c.x, c.y);
    r.buttonDown(2, mouse::Right);  // object painting, frame 12 a full square
    r.runTo(2);
    EXPECT_EQ(cellsHolding(r.s->room.tabf3, 7), c.cells);
  }
}

// A trigger, the layer it paints and how it is held.
struct TriggerCase {
  const char* name;
  CellTable Room::*layer;
  int button;  // 0: the R key
};
constexpr TriggerCase kTriggers[] = {
    {"left: tiles", &Room::tabf, mouse::Left},
    {"right: objects", &Room::tabf3, mouse::Right},
    {"middle: occupants", &Room::tabf4, mouse::Middle},
    {"R: foreground", &Room::tabf5, 0},
};

TEST(EditorPainting, WithNoPaletteVisitedEveryTriggerPaintsZeroAndIsHeld) {
  for (const TriggerCase& t : kTriggers) {
    SCOPED_TRACE(t.name);
    EditorRig r;
    openOnTestSheets(r);
    (r.s->room.*t.layer).fill(5);
    r.mouse(2, 10, 60);  // cell 1
    if (t.button) r.buttonDown(2, t.button);
    if (!t.button) r.b().hold(2, key::R);
    r.mouse(3, 60, 60);  // held on: cell 2 in the next pass
    r.runTo(3);
    EXPECT_EQ(cellsHolding(r.s->room.*t.layer, 0), (std::set<int>{1, 2}));
    EXPECT_EQ(cellsHolding(r.s->room.*t.layer, 5).size(), size_t(kCells - 2));
  }
}

TEST(EditorPainting, ATileIsHitByItsOwnPictureSoATransparentTileCannotBePainted) {
  EditorRig r;
  openOnTestSheets(r);
  r.s->editor.tabf = 9;
  r.s->room.tabf[1] = kTransparentTile;
  r.s->room.tabf[2] = 70;  // no such frame: nothing to hit
  r.mouse(2, 10, 60);
  r.buttonDown(2);
  r.mouse(3, 60, 60);
  r.mouse(4, 110, 60);  // cell 3 holds tile 0, a full square
  r.runTo(4);
  EXPECT_EQ(r.s->room.tabf[1], kTransparentTile);
  EXPECT_EQ(r.s->room.tabf[2], 70);
  EXPECT_EQ(r.s->room.tabf[3], 9);
}

TEST(EditorPainting, LeftAndRightTogetherPaintTwoLayersOfEveryCellHit) {
  EditorRig r;
  openOnTestSheets(r, true);
  r.s->editor.tabf = 4;
  r.s->editor.tabf3 = 6;
  r.mouse(2, 30, 80);  // the 40 x 40 square over cells 1, 2, 14, 15
  r.buttonDown(2, mouse::Left);
  r.buttonDown(2, mouse::Right);
  r.runTo(2);
  const std::set<int> four = {1, 2, 14, 15};
  EXPECT_EQ(cellsHolding(r.s->room.tabf, 4), four);
  EXPECT_EQ(cellsHolding(r.s->room.tabf3, 6), four);
  EXPECT_EQ(cellsHolding(r.s->room.tabf4, 0).size(), size_t(kCells)) << "the middle button was not held";
}

TEST(EditorPainting, AToolbarClickAlsoTilePaintsBeforeTheButtonActsAndEndsThePass) {
  EditorRig r;
  openOnTestSheets(r, true);
  r.s->editor.tabf = 4;
  r.s->editor.tabf3 = 6;
  r.mouse(2, 10, 410);  // over cell 92 (row 8) and the save button at (0, 432)
  r.buttonDown(2, mouse::Left);
  r.buttonDown(2, mouse::Right);
  r.buttonUp(3, mouse::Left);
  r.buttonUp(3, mouse::Right);
  r.click(3);  // lets the save go on
  r.runTo(3);
  EXPECT_EQ(r.s->room.tabf[92], 4);
  EXPECT_EQ(r.s->room.tabf3[92], 0) << "the button ended the pass before the object painting";
  const std::vector<std::string> lines = edtest::fileLines(r.file("level0/x1y1.txt"));
  ASSERT_EQ(lines.size(), 832u);
  EXPECT_EQ(lines[91], "4") << "saved after the tile painting";
}

// ---- palette screens ----

// Space in the pass showing picture `frame`.
void space(EditorRig& r, int64_t frame) { r.b().tap(frame, key::Space); }

struct PickCase {
  const char* name;
  int screen;  // 1 to 4
  bool fullPointer;
  int x, y;
  int32_t want;  // -1: unchanged
};

TEST(EditorPalette, TheHeldTriggerPicksTheHighestTileHitOnEachScreen) {
  const PickCase cases[] = {
      {"screen 1, one pixel in tile 5", 1, false, 5 * 48 + 47, 50, 5},
      {"screen 1, across tiles 5 and 6", 1, true, 5 * 48 + 30, 50, 6},
      {"screen 1, across 5, 6, 18 and 19: the highest", 1, true, 5 * 48 + 30, 80, 19},
      {"screen 1, y 241: row 5 is tested from 244", 1, false, 10, 241, -1},
      {"screen 1, y 244: tile 52", 1, false, 10, 244, 52},
      {"screen 1, the empty places of cells 65 to 104", 1, false, 600, 250, -1},
      {"screen 2, tile 63", 2, false, 11 * 48 + 5, 250, 63},
      {"screen 3 tests with the object sheet's frame 12", 3, false, 48 + 5, 50, 1},
      {"screen 4 with R", 4, false, 2 * 48 + 5, 100, 15},
  };
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig r;
    openOnTestSheets(r, c.fullPointer);
    if (c.screen == 3) {  // occupant frame 12 empty: screen 3 must not test with it
      r.s->assets.tab4 = maskSheet(r.p(), r.dir.path(), "t_blank12.png", 48, 48, 64,
                                   [](int f, int, int) { return f != 12; });
    }
    Editor& ed = r.s->editor;
    ed.tabf = ed.tabf3 = ed.tabf4 = ed.tabf5 = 33;
    for (int k = 0; k < c.screen; ++k) space(r, 2 + k);  // picture 1 + screen is the screen's first
    const int64_t on = 1 + c.screen;
    r.mouse(on + 1, c.x, c.y);
    constexpr int kScreenButton[4] = {0, mouse::Left, mouse::Right, mouse::Middle};
    if (c.screen < 4) r.buttonDown(on + 1, kScreenButton[c.screen]);
    if (c.screen == 4) r.b().hold(on + 1, key::R);
    r.runTo(on + 1);
    ASSERT_EQ(r.screen, Screen(int(Screen::Palette1) + c.screen - 1));
    const int32_t* const picked[5] = {nullptr, &ed.tabf, &ed.tabf3, &ed.tabf4, &ed.tabf5};
    for (int screen = 1; screen <= 4; ++screen) {
      EXPECT_EQ(*picked[screen], screen == c.screen && c.want >= 0 ? c.want : 33) << "screen " << screen;
    }
    EXPECT_TRUE(edtest::anyLit(r.shown, 336, 336, 16, 8)) << "the selection's number";
  }
}

TEST(EditorPalette, SpaceStepsThroughTheFourScreensAndTheLastSavesWithoutChangingASelection) {
  EditorRig r;
  openOnTestSheets(r);
  Editor& ed = r.s->editor;
  ed.tabf = 3;
  ed.tabf3 = 4;
  ed.tabf4 = 5;
  ed.tabf5 = 6;
  r.s->room.tabf[1] = 42;  // in memory only until the save
  r.b().tap(2, key::F4);   // pressed on a palette screen: does not close the editor
  for (int64_t f = 2; f <= 6; ++f) space(r, f);
  const Screen want[] = {Screen::Palette1, Screen::Palette2, Screen::Palette3, Screen::Palette4,
                         Screen::Editor};
  for (int64_t f = 2; f <= 6; ++f) {
    r.runTo(f);
    EXPECT_EQ(r.screen, want[f - 2]) << "picture " << f;
    EXPECT_STREQ(game::screenName(r.screen), f < 6 ? "palette" : "editor");
    if (f == 5) {
      EXPECT_NE(edtest::fileLines(r.file("level0/x1y1.txt")).at(0), "42") << "four Spaces: still on screen 4";
    }
  }
  EXPECT_EQ(edtest::fileLines(r.file("level0/x1y1.txt")).at(0), "42") << "Space on screen 4 saved the room";
  EXPECT_EQ(ed.tabf, 3);
  EXPECT_EQ(ed.tabf3, 4);
  EXPECT_EQ(ed.tabf4, 5);
  EXPECT_EQ(ed.tabf5, 6);
  EXPECT_EQ(r.s->shell.editor, 0) << "the F4 press was spent by the first room-view pass";
  r.runTo(7);
  EXPECT_EQ(r.screen, Screen::Editor) << "that spent press did not close";
}

// ---- number edits ----

struct EditCase {
  const char* name;
  int code;     // the key pressed
  int held;     // a key held with it, or 0
  int presses;  // before one pass
  CellTable Room::*field;
  int32_t from, to;  // cell 1's value
};

TEST(EditorNumbers, EachKeyStepsItsNumberOfTheCellUnderThePointer) {
  const EditCase cases[] = {
      {"Left Shift: target row + 1", key::LShift, 0, 1, &Room::tabt_y1, 0, 1},
      {"Left Shift with Left Ctrl: - 1, no bound", key::LShift, key::LCtrl, 1, &Room::tabt_y1, -7, -8},
      {"Left Shift with Right Ctrl: + 1", key::LShift, key::RCtrl, 1, &Room::tabt_y1, 0, 1},
      {"Right Shift: nothing", key::RShift, 0, 1, &Room::tabt_y1, 0, 0},
      {"Z: arrival y + 48", key::Z, 0, 1, &Room::tabt_y2, 0, 48},
      {"Z on 336: 384", key::Z, 0, 1, &Room::tabt_y2, 336, 384},
      {"Z on 384: 0", key::Z, 0, 1, &Room::tabt_y2, 384, 0},
      {"Z on 340: 388 is above 384, so 0", key::Z, 0, 1, &Room::tabt_y2, 340, 0},
      {"Z on -100: climbs", key::Z, 0, 1, &Room::tabt_y2, -100, -52},
      {"Z with Left Ctrl still adds 48", key::Z, key::LCtrl, 1, &Room::tabt_y2, 96, 144},
      {"E: occupant step + 1", key::E, 0, 1, &Room::nxs, 2, 3},
      {"E with Left Ctrl: - 1", key::E, key::LCtrl, 1, &Room::nxs, 0, -1},
      {"X: occupant delay + 1", key::X, 0, 1, &Room::tabf4_time2, 10, 11},
      {"X with Left Ctrl: - 1", key::X, key::LCtrl, 1, &Room::tabf4_time2, 10, 9},
      {"a count of 2 changes nothing", key::X, 0, 2, &Room::tabf4_time2, 10, 10},
      {"a count of 2 changes nothing (Z)", key::Z, 0, 2, &Room::tabt_y2, 48, 48},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig r;
    openOnTestSheets(r);
    (r.s->room.*c.field)[1] = c.from;
    (r.s->room.*c.field)[2] = c.from;
    r.mouse(2, 20, 70);  // cell 1
    if (c.held) r.b().hold(2, c.held);
    for (int k = 0; k < c.presses; ++k) {
      r.b().addEvent({2, plat::ScriptEvent::KeyDown, c.code, 0});
      r.b().addEvent({2, plat::ScriptEvent::KeyUp, c.code, 0});
    }
    r.runTo(3);
    EXPECT_EQ((r.s->room.*c.field)[1], c.to);
    EXPECT_EQ((r.s->room.*c.field)[2], c.from) << "cell 2 is not under the pointer";
  }
}

TEST(EditorNumbers, ZRunsTheArrivalYThroughTheNineRowsAndBackToZero) {
  EditorRig r;
  openOnTestSheets(r, true);
  r.mouse(2, 30, 80);  // cells 1, 2, 14 and 15 all change
  std::vector<int32_t> seen;
  for (int64_t f = 2; f <= 11; ++f) {
    r.b().tap(f, key::Z);
    r.runTo(f);
    EXPECT_EQ(r.s->room.tabt_y2[15], r.s->room.tabt_y2[1]);
    seen.push_back(r.s->room.tabt_y2[1]);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{48, 96, 144, 192, 240, 288, 336, 384, 0, 48}));
  EXPECT_EQ(cellsHolding(r.s->room.tabt_y2, 48), (std::set<int>{1, 2, 14, 15}));
}

TEST(EditorNumbers, LeftShiftAndEInOnePassChangeBothFields) {
  EditorRig r;
  openOnTestSheets(r);
  r.mouse(2, 20, 70);
  r.b().tap(2, key::LShift);
  r.b().tap(2, key::E);
  r.runTo(2);
  EXPECT_EQ(r.s->room.tabt_y1[1], 1);
  EXPECT_EQ(r.s->room.nxs[1], 1);
}

TEST(EditorNumbers, TheLeftShiftThatOpenedTheEditorStepsTheCellUnderThePointer) {
  testsupport::GameHarness h;
  h.runTo(100);
  h.stepOnce();  // play start
  ASSERT_EQ(h.screen, Screen::Title);
  h.backend().tap(h.frame() + 1, key::Space);
  ASSERT_TRUE(h.runUntil(Screen::Game, 200));
  h.runTo(h.frame() + 80);
  ASSERT_EQ(h.screen, Screen::Game);
  useTestSheets(*h.s, h.p(), h.dir.path());
  const int64_t f = h.frame() + 1;
  h.backend().addEvent({f, plat::ScriptEvent::MouseMove, 20, 70});  // cell 1
  h.backend().hold(f, key::LShift);
  h.backend().tap(f, key::F4);
  h.backend().release(f + 1, key::LShift);
  h.runTo(f);
  ASSERT_EQ(h.s->shell.editor, 1);
  h.runTo(f + 1);  // the first editor pass
  ASSERT_EQ(h.screen, Screen::Editor);
  const int32_t before = h.s->room.tabt_y1[1];  // as the room file has it
  h.runTo(f + 2);
  EXPECT_EQ(h.s->room.tabt_y1[1], before) << "the first pass already used the press";
  // The room load at the opening read the file: compare with it.
  const auto lines = edtest::fileLines(h.dir.file("level0/x1y1.txt"));
  ASSERT_EQ(lines.size(), 832u);
  EXPECT_EQ(before, plat::StringToInt(lines[3 * 104]) + 1) << "stepped by the press that opened the editor";
}

// ---- the game's own pointer and sheets ----

// Which cells a held trigger paints with the tip at (x, y), on the artwork
// the game ships: the hit frame is the tip's one pixel.
struct RealTipCase {
  const char* name;
  CellTable Room::*layer;
  int button;
  int x, y;
  std::set<int> cells;
};

TEST(EditorRealArt, EachTriggerPaintsOnlyTheCellsUnderThePointersTip) {
  const RealTipCase cases[] = {
      {"objects: a cell's corner", &Room::tabf3, mouse::Right, 48, 96, {15}},
      {"objects: the last pixel of the grid", &Room::tabf3, mouse::Right, 623, 431, {104}},
      {"objects: y 285, rows 5 and 6 of the tip's column", &Room::tabf3, mouse::Right, 100, 285, {55, 68}},
      {"objects: y 241, nothing", &Room::tabf3, mouse::Right, 100, 241, {}},
      {"objects: y 330, nothing", &Room::tabf3, mouse::Right, 100, 330, {}},
      {"tiles: a cell's top-left pixel", &Room::tabf, mouse::Left, 144, 48, {4}},
      {"occupants: the middle of the cell", &Room::tabf4, mouse::Middle, 72, 80, {2}},
      {"occupants: a corner of the cell is off the figure", &Room::tabf4, mouse::Middle, 49, 49, {}},
      {"tiles: a click on the save button paints nothing", &Room::tabf, mouse::Left, 20, 450, {}},
  };
  for (const RealTipCase& c : cases) {
    SCOPED_TRACE(c.name);
    EditorRig r;
    r.open();
    r.runTo(1);
    (r.s->room.*c.layer).fill(0);
    r.s->editor.tabf = r.s->editor.tabf3 = r.s->editor.tabf4 = 9;
    r.mouse(2, c.x, c.y);
    r.buttonDown(2, c.button);
    r.buttonUp(3, c.button);
    r.click(4);  // ends the save button's wait
    r.runTo(4);
    EXPECT_EQ(cellsHolding(r.s->room.*c.layer, 9), c.cells);
  }
}

}  // namespace
