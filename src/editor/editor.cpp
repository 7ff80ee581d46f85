// The editor's opening and its pass: keys, picture, toolbar buttons, room
// keys, show and clear, and the closing F4.
#include "editor/editor.h"

#include "editor/editor_steps.h"
#include "platform/keys.h"

namespace editor {

namespace {

namespace key = plat::key;

// What a toolbar button or a room key does.
enum class Act { Save, Exit, Left, Up, Right, Down };

// The toolbar buttons in the order they are tested: `tab2` frame and the
// position at which it is hit. The exit button is hit 1 px below where it
// is drawn, the arrows 2 px above theirs, the room-above arrow also 4 px to
// the right and the room-right arrow 8 px to the left: kept as the game
// always had them.
struct Button {
  int frame, hitX, hitY;
  Act act;
};
constexpr Button kButtons[] = {
    {2, 0, 432, Act::Save}, {10, 576, 0, Act::Exit},   {3, 188, 432, Act::Left},
    {4, 242, 432, Act::Up}, {5, 280, 432, Act::Right}, {6, 338, 432, Act::Down},
};

// The room keys in the order they are asked.
struct RoomKey {
  int code;
  Act act;
};
constexpr RoomKey kRoomKeys[] = {
    {key::A, Act::Left}, {key::W, Act::Up}, {key::D, Act::Right}, {key::S, Act::Down}};

// One room step and the room load; the pass is cut.
Flow stepRoom(GameState& s, plat::Platform& p, Act act) {
  Shell& sh = s.shell;
  if (act == Act::Left) sh.level_X = sh.level_X - 1;
  if (act == Act::Up) sh.level_Y = sh.level_Y - 1;
  if (act == Act::Right) sh.level_X = sh.level_X + 1;
  if (act == Act::Down) sh.level_Y = sh.level_Y + 1;
  roomLoad(s, p);
  return Flow::EditorPass;
}

bool isArrow(Act act) { return act != Act::Save && act != Act::Exit; }

// A toolbar button under the left button. The click that ends the wait of
// the save and exit buttons is consumed by the wait: the passes after it see
// the left button up until it is pressed anew, so a click of any length
// saves once.
Flow press(GameState& s, plat::Platform& p, Act act) {
  if (act == Act::Save) {  // shown pressed, saved after one more click
    p.DrawImage(s.assets.tab2, 0, 432, 9);
    p.Flip(-1);
    p.WaitMouse();
    roomSave(s, p);
    return Flow::EditorPass;
  }
  if (act == Act::Exit) {  // drawn 1 px lower, then the program ends without saving
    p.DrawImage(s.assets.tab2, 576, 0, 10);
    p.Flip(-1);
    p.WaitMouse();
    p.EndProgram();
  }
  s.editor.arrow_spent = 1;  // no further step until the button is released
  return stepRoom(s, p, act);
}

// Keys 1 and 2 switch an overlay between 1 and 0.
void toggle(int32_t& value) {
  value = value + 1;
  if (value > 1) value = 0;
}

}  // namespace

void openEditor(GameState& s, plat::Platform& p) {
  s.editor.open_l = s.shell.l;
  s.editor.open_level_X = s.shell.level_X;
  s.editor.open_level_Y = s.shell.level_Y;
  p.Cls();
  roomLoad(s, p);
}

Flow editorPass(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  // One press clears `editor`, but nothing in the editor reads it: the
  // press is spent and the editor stays open.
  if (p.KeyHit(key::F4) == 1) sh.editor = 0;
  if (p.KeyHit(key::Space) == 1) return Flow::Palette;  // nothing drawn yet
  if (p.KeyHit(key::Digit1) == 1) toggle(sh.setka);
  if (p.KeyHit(key::Digit2) == 1) toggle(sh.teleport_cifri);
  // The world number alone: the cells stay.
  if (p.KeyHit(key::Digit9) == 1) sh.l = sh.l - 1;
  if (p.KeyHit(key::Digit0) == 1) sh.l = sh.l + 1;
  drawRoomView(s, p);
  if (p.MouseDown(plat::mouse::Left) == 1) {
    paintTiles(s, p);
    for (const Button& b : kButtons) {
      if (!hitAt(s, p, s.assets.tab2, b.frame, b.hitX, b.hitY)) continue;
      // An arrow under a press that has already stepped a room does
      // nothing, and the pass goes on to its picture.
      if (isArrow(b.act) && s.editor.arrow_spent == 1) break;
      return press(s, p, b.act);
    }
  } else {
    s.editor.arrow_spent = 0;
  }
  paintOtherLayers(s, p);
  editNumbers(s, p);
  for (const RoomKey& k : kRoomKeys)  // at most one room step per pass
    if (p.KeyHit(k.code) == 1) return stepRoom(s, p, k.act);
  p.Flip(-1);
  p.Cls();
  if (p.KeyHit(key::F4) >= 1) {
    sh.editor = 0;
    matchStateFlags(s, p);
    return Flow::EditorClose;
  }
  return Flow::EditorPass;
}

}  // namespace editor
