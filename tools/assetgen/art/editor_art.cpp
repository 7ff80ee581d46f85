// Editor pictures: the toolbar sheet (tab2.png), the pointer sheet
// (MapEditor-Cursors.png) and the grid square (reshotka1.png).
//
// Toolbar frames: 0 and 1 the editor's name plate, 2 save, 3..6 the room
// arrows (left, up, right, down), 7 a badge, 8 a spare button, 9 save pressed
// (waiting for the confirming click), 10 exit. Buttons are solid all over,
// since a click is tested against their own opaque pixels. Pointer frame 0 is
// an arrow whose tip is the top-left pixel; frame 6, the hit frame, is that
// one pixel only, so a click hits exactly the cell under the tip.
#include "art.h"

namespace art {
namespace {

void button(Canvas& c, const Ramp& r, bool pressed) {
  Mask m(48, 48);
  m.rect(3, 3, 42, 40).rect(4, 2, 40, 42);
  if (pressed) {
    c.shade(m.shifted(1, 1), Ramp{{r[0], r[0], r[1], r[1], r[2]}});
  } else {
    c.shade(m, r);
    c.hline(5, 42, 44, pal::kInk);
  }
}

Canvas namePlate(int half) {
  Canvas wide(96, 48);
  Mask m(96, 48);
  m.rect(4, 8, 88, 30).rect(6, 6, 84, 34);
  wide.shade(m, pal::kSteel);
  wide.rect(9, 11, 78, 24, pal::kSlate[0]);
  drawLabel(wide, "EDITOR", 24, 15, pal::kOrange[4]);
  return wide.crop(half * 48, 0, 48, 48);
}

Canvas saveButton(bool pressed) {
  Canvas c(48, 48);
  button(c, pal::kBlue, pressed);
  const int o = pressed ? 1 : 0;
  c.rect(15 + o, 7 + o, 18, 18, pal::kInk);
  c.rect(16 + o, 8 + o, 16, 16, pal::kBlue[1]);
  c.rect(19 + o, 8 + o, 10, 6, pal::kSteel[4]);
  c.rect(26 + o, 9 + o, 2, 4, pal::kBlue[1]);
  c.rect(18 + o, 17 + o, 12, 7, pal::kWhite);
  drawText(c, pressed ? "click" : "SAVE", pressed ? 4 + o : 8, 24 + o,
           pressed ? pal::kYellow[4] : pal::kWhite);
  return c;
}

Canvas arrowButton(int dir) {  // 0 left, 1 up, 2 right, 3 down
  Canvas c(48, 48);
  Mask m(48, 48);
  m.rect(3, 2, 42, 40).rect(4, 1, 40, 42);
  c.shade(m, pal::kSteel);
  Mask a(48, 48);
  a.poly({12, 22, 24, 10, 36, 22, 29, 22, 29, 34, 19, 34, 19, 22});  // points up
  Canvas arrow(48, 48);
  arrow.shade(a, pal::kGreen);
  // Turn the upward arrow to face `dir` about the centre (23.5, 22).
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      double sx = x - 23.5, sy = y - 22;
      double ux = sx, uy = sy;
      if (dir == 0) ux = -sy, uy = sx;
      if (dir == 2) ux = sy, uy = -sx;
      if (dir == 3) ux = -sx, uy = -sy;
      const Rgba p = arrow.get(int(ux + 23.5), int(uy + 22));
      if (p.solid()) c.set(x, y, p);
    }
  return c;
}

Canvas exitButton() {
  Canvas c(48, 48);
  button(c, pal::kRed, false);
  Mask x(48, 48);
  x.capsule(15, 9, 32, 24, 2.2).capsule(32, 9, 15, 24, 2.2);
  c.shade(x, Ramp{{pal::kInk, pal::kSteel[3], pal::kWhite, pal::kWhite, pal::kWhite}});
  drawText(c, "EXIT", 8, 25, pal::kWhite);
  return c;
}

Canvas badge() {
  Canvas c(48, 48);
  Mask m(48, 48);
  m.disc(23.5, 23.5, 19);
  c.shade(m, pal::kOrange);
  Mask in(48, 48);
  in.disc(23.5, 23.5, 14);
  c.paint(in, pal::kSlate[0]);
  drawLabel(c, "SKV", 12, 15, pal::kOrange[4]);
  return c;
}

Canvas pointer(int kind) {
  Canvas c(40, 40);
  switch (kind) {
    case 0: {  // the arrow, tip at (0, 0)
      Mask m(40, 40);
      m.poly({0, 0, 0, 17, 4.5, 13, 8, 20, 11, 19, 7.5, 12, 13, 12});
      m.set(0, 0);
      // Ink edge inside the shape (the tip must stay on the top-left pixel), white within.
      c.paint(m, pal::kInk);
      Mask inner(40, 40);
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
          if (m.get(x, y) && m.get(x - 1, y) && m.get(x + 1, y) && m.get(x, y - 1) && m.get(x, y + 1))
            inner.set(x, y);
      c.paint(inner, pal::kWhite);
      break;
    }
    case 6:
      c.set(0, 0, pal::kWhite);
      break;
    case 1: {  // crosshair
      c.hline(0, 12, 6, pal::kWhite), c.vline(6, 0, 12, pal::kWhite);
      c.outline(pal::kInk);
      break;
    }
    case 2: {  // brush
      Mask m(40, 40);
      m.capsule(2, 2, 14, 14, 2).capsule(14, 14, 20, 20, 3);
      c.shade(m, pal::kOrange);
      break;
    }
    default: {  // small arrows in other colours
      Mask m(40, 40);
      m.poly({0, 0, 0, 12, 3.5, 9, 6, 14, 8, 13, 5.5, 8.5, 9, 8.5});
      m.set(0, 0);
      c.paint(m, kind % 2 ? pal::kYellow[4] : pal::kCyan[4]);
      c.outline(pal::kInk);
      break;
    }
  }
  return c;
}

Canvas gridSquare() {
  Canvas c(48, 48);
  // Dashes of light and dark along the top and left edges, readable on
  // bright and dark tiles alike; the neighbouring squares close the grid.
  for (int k = 0; k < 48; ++k) {
    const Rgba col = (k / 3) % 2 ? pal::kInk : pal::kSteel[4];
    c.set(k, 0, col);
    c.set(0, k, col);
  }
  return c;
}

}  // namespace

void addEditorArt(ArtSet& set) {
  std::vector<Canvas> bar(11);
  bar[0] = namePlate(0);
  bar[1] = namePlate(1);
  bar[2] = saveButton(false);
  for (int d = 0; d < 4; ++d) bar[3 + d] = arrowButton(d);
  bar[7] = badge();
  bar[8] = Canvas(48, 48);
  button(bar[8], pal::kSteel, false);
  bar[9] = saveButton(true);
  bar[10] = exitButton();
  addSheet(set, assets::pic::tab2, bar);
  std::vector<Canvas> pointers;
  for (int k = 0; k < 8; ++k) pointers.push_back(pointer(k));
  addSheet(set, assets::pic::cursors, pointers);
  addSingle(set, assets::pic::reshotka1, gridSquare());
}

}  // namespace art
