// Scenery pictures: lamps, screens, signs, machines, plants and the like.
#include "scenery.h"

#include <algorithm>
#include <cmath>

namespace art {

void halo(Canvas& c, Rgba col, int radius, int density) {
  // The solid mask is taken once, before drawing, so halo pixels set in this pass never spread the
  // halo further.
  const Mask m = c.solidMask();
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      if (m.get(x, y)) continue;
      // best starts one past the radius, which means no solid pixel has been found yet.
      int best = radius + 1;
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
          if (m.get(x + dx, y + dy)) best = std::min(best, std::abs(dx) + std::abs(dy));
      // The dither density falls off with Manhattan distance. For radius 2 and density 5, distance
      // 1 gives 5·2/3 = 3 and distance 2 gives 5·1/3 = 1.
      if (best <= radius && dither(x, y, density * (radius + 1 - best) / (radius + 1))) c.set(x, y, col);
    }
}

namespace scenery {

// The light cone has a half-width of (y − 8)/2, so it is 3 at y 14 and 18.5 at y 45. Its dither
// density drops by one every seven rows, from 5 at the top to 1 at the bottom. The cone is drawn
// before the lamp so the lamp covers it.
void wallLamp(Canvas& c, const Look& l) {
  // Light falling down the wall first, the lamp over it.
  for (int y = 14; y < 46; ++y)
    for (int x = 8; x < 40; ++x)
      if (std::abs(x - 23.5) < (y - 8) * 0.5 && dither(x, y, std::max(0, 5 - (y - 14) / 7)))
        c.set(x, y, l.warm[2]);
  part(c, box(20, 4, 8, 5), l.metal);
  Mask shade(48, 48);
  shade.poly({15, 9, 33, 9, 30, 15, 18, 15});
  part(c, shade, l.metal);
  c.hline(18, 29, 15, l.warm[4]);
  c.hline(19, 28, 16, l.warm[3]);
}

void monitor(Canvas& c, const Look& l, int variant) {
  part(c, box(6, 8, 36, 26), l.dark);
  c.rect(9, 11, 30, 20, pal::kInk);
  if (variant == 0) {
    for (int x = 10; x < 38; ++x) {
      // The waveform stays within 6 rows of y 21, which keeps it inside the screen's rows 11..30.
      const int y = 21 + int(6 * std::sin(x * 0.45) * std::cos(x * 0.13));
      c.set(x, y, l.glow[3]);
    }
    c.hline(10, 37, 21, l.glow[0]);
  } else {
    for (int row = 0; row < 5; ++row) {
      // Rows of text are 6..25 pixels long, hashed from the row, the variant and the look's seed.
      const int len = 6 + int(hash3(row, variant, l.seed) % 20);
      c.hline(11, 11 + len, 13 + row * 3, row == 0 ? l.glow[4] : l.glow[2]);
    }
  }
  c.set(36, 32, l.accent[3]);
  part(c, box(21, 34, 6, 6), l.metal);
}

void sign(Canvas& c, const Look& l, std::string_view text, const Ramp& plate) {
  // The plate is the text's width plus 6 and is centred in the 48-pixel cell.
  const int w = textWidth(text) + 6;
  const int x = (48 - w) / 2;
  part(c, box(x, 14, w, 16), plate);
  // The text is drawn one row lower in the plate's darkest shade first, as a shadow under the
  // light copy.
  drawText(c, text, x + 3, 12, plate[0]);
  drawText(c, text, x + 3, 11, plate[4]);
  c.set(x + 2, 16, l.metal[3]);
  c.set(x + w - 3, 16, l.metal[3]);
}

void arrowSign(Canvas& c, const Look& l, bool right) {
  part(c, box(8, 12, 32, 20), l.plant);
  Mask a(48, 48);
  a.poly({14, 19, 26, 19, 26, 15, 34, 22, 26, 29, 26, 25, 14, 25});
  // A left-pointing sign uses the same arrow, mirrored.
  if (!right) a = a.mirrored();
  c.paint(a, l.plant[4]);
  part(c, box(22, 32, 4, 16), l.metal);
}

void valve(Canvas& c, const Look& l) {
  part(c, box(20, 0, 8, 48), l.metal);
  Mask wheel(48, 48);
  wheel.disc(24, 22, 10);
  // The ring is a 10-radius disc minus a 7-radius disc; the two spokes are then added across it.
  wheel.subtract(Mask(48, 48).disc(24, 22, 7));
  wheel.capsule(16, 22, 32, 22, 1.2).capsule(24, 14, 24, 30, 1.2);
  part(c, wheel, l.accent);
  part(c, box(22, 20, 4, 4), l.metal);
}

void fan(Canvas& c, const Look& l, int phase) {
  Mask ring(48, 48);
  ring.disc(24, 24, 17);
  part(c, ring, l.metal);
  Mask hole(48, 48);
  hole.disc(24, 24, 13);
  c.paint(hole, l.dark[0]);
  Mask blades(48, 48);
  for (int k = 0; k < 3; ++k) {
    // The blades are 2.094 radians (a third of a turn) apart, and each phase turns them 0.5
    // radians.
    const double a = phase * 0.5 + k * 2.094;
    blades.capsule(24, 24, 24 + 11 * std::cos(a), 24 + 11 * std::sin(a), 3);
  }
  c.shade(blades, l.dark, kClear);
  part(c, Mask(48, 48).disc(24, 24, 3), l.metal);
}

void plant(Canvas& c, const Look& l, int variant) {
  Mask leaves(48, 48);
  for (int k = 0; k < 7; ++k) {
    // The leaves fan upward from angle −2.6 in steps of 0.36 radians, with lengths repeating 14,
    // 18 and 22. The second variant turns every leaf by 0.1 and uses the accent pot.
    const double a = -2.6 + k * 0.36 + (variant ? 0.1 : 0);
    const double len = 14 + (k % 3) * 4;
    leaves.capsule(24, 32, 24 + len * std::cos(a), 32 + len * std::sin(a), 2.4);
  }
  part(c, leaves, l.plant);
  Mask pot(48, 48);
  pot.poly({15, 32, 33, 32, 30, 47, 18, 47});
  part(c, pot, variant ? l.accent : l.wood);
}

void boxes(Canvas& c, const Look& l) {
  part(c, box(4, 26, 22, 22), l.wood);
  part(c, box(25, 30, 19, 18), l.wood);
  // The top crate is drawn last so it overlaps the two crates below it.
  part(c, box(10, 8, 20, 19), l.wood);
  for (int y : {36, 17}) c.hline(6, 23, y, l.wood[1]);
  c.hline(27, 42, 38, l.wood[1]);
  drawText(c, "x", 14, 6, l.wood[1]);
}

void barrels(Canvas& c, const Look& l) {
  for (int k = 0; k < 2; ++k) {
    const int x = 4 + k * 21;
    Mask b(48, 48);
    b.rect(x, 20, 19, 28).rect(x + 1, 19, 17, 1);
    for (int y = 20; y < 48; ++y)
      for (int i = x; i < x + 19; ++i) {
        const double t = (i - x) / 18.0;
        // The shade index peaks a third of the way across each barrel. It is 4 at t = 0.3, 2 at
        // the left edge and 0 at the right edge.
        c.set(i, y, l.accent[std::clamp(int(4.2 - std::abs(t - 0.3) * 6), 0, 4)]);
      }
    c.hline(x, x + 18, 26, l.accent[0]);
    c.hline(x, x + 18, 40, l.accent[0]);
    c.rect(x + 1, 19, 17, 2, l.accent[4]);
    Mask edge(48, 48);
    for (int y = 0; y < 48; ++y)
      for (int i = 0; i < 48; ++i)
        if (!b.get(i, y) && (b.get(i - 1, y) || b.get(i + 1, y) || b.get(i, y - 1))) edge.set(i, y);
    c.paint(edge, pal::kInk);
  }
}

void locker(Canvas& c, const Look& l) {
  part(c, box(10, 2, 28, 46), l.metal);
  c.vline(24, 3, 46, l.metal[0]);
  for (int x : {14, 28})
    for (int y = 6; y < 14; y += 2) c.hline(x, x + 6, y, l.metal[1]);
  c.rect(20, 24, 2, 5, l.warm[3]);
  c.rect(26, 24, 2, 5, l.warm[3]);
}

void rack(Canvas& c, const Look& l, uint32_t seed) {
  part(c, box(8, 2, 32, 46), l.dark);
  for (int row = 0; row < 7; ++row) {
    const int y = 6 + row * 6;
    c.hline(10, 37, y + 4, l.dark[0]);
    for (int k = 0; k < 4; ++k) {
      // Each of the four lights in a row picks lit, accent or dark from its hash modulo 3.
      const uint32_t h = hash3(row, k, seed);
      c.set(12 + k * 3, y + 1, h % 3 == 0 ? l.glow[4] : (h % 3 == 1 ? l.accent[3] : l.dark[1]));
    }
    c.hline(26, 36, y + 1, l.dark[3]);
  }
}

void antenna(Canvas& c, const Look& l) {
  part(c, box(14, 40, 20, 8), l.metal);
  Mask mast(48, 48);
  mast.capsule(24, 40, 24, 8, 1.5).capsule(24, 18, 14, 10, 1).capsule(24, 18, 34, 10, 1);
  part(c, mast, l.metal);
  part(c, Mask(48, 48).disc(24, 6, 3), l.accent);
  c.set(23, 5, l.accent[4]);
}

void chain(Canvas& c, const Look& l) {
  for (int y = 0; y < 40; y += 6) {
    Mask link(48, 48);
    // Links alternate every 6 rows: even ones are rings with a slot cut out, odd ones are thin
    // bars.
    if ((y / 6) % 2)
      link.rect(23, y, 2, 7);
    else {
      link.ellipse(21, y, 26, y + 7);
      link.subtract(Mask(48, 48).rect(23, y + 2, 2, 4));
    }
    part(c, link, l.metal);
  }
  Mask hook(48, 48);
  hook.capsule(24, 40, 24, 44, 1.5).capsule(24, 44, 29, 42, 1.5);
  part(c, hook, l.metal);
}

void ladder(Canvas& c, const Look& l) {
  Mask m(48, 48);
  m.rect(10, 0, 4, 48).rect(34, 0, 4, 48);
  // Rungs are placed at y 4, 12, 20, 28, 36 and 44.
  for (int y = 4; y < 48; y += 8) m.rect(14, y, 20, 3);
  part(c, m, l.wood);
}

void console(Canvas& c, const Look& l) {
  Mask desk(48, 48);
  desk.poly({4, 26, 44, 26, 44, 47, 4, 47});
  part(c, desk, l.metal);
  Mask top(48, 48);
  top.poly({8, 16, 40, 16, 44, 26, 4, 26});
  part(c, top, l.dark);
  for (int k = 0; k < 6; ++k) c.set(12 + k * 5, 21, hash3(k, 1, l.seed) % 2 ? l.glow[4] : l.accent[3]);
  c.hline(14, 34, 18, l.glow[2]);
  for (int x = 8; x < 42; x += 6) c.rect(x, 32, 3, 2, l.metal[1]);
}

void extinguisher(Canvas& c, const Look& l) {
  part(c, box(18, 18, 12, 28), l.accent);
  part(c, box(20, 12, 8, 6), l.metal);
  Mask hose(48, 48);
  hose.capsule(28, 14, 33, 22, 1.2).capsule(33, 22, 33, 34, 1.2);
  part(c, hose, l.dark);
  c.rect(20, 28, 8, 6, pal::kWhite);
}

void railing(Canvas& c, const Look& l, int p) {
  Mask m(48, 48);
  m.rect(0, 26, 48, 3).rect(0, 36, 48, 2);
  // End part 0 cuts its first 8 columns and adds a post at x 8; end part 2 does the same on the
  // right. The middle part only adds a centre post.
  if (p == 0) m.subtract(Mask(48, 48).rect(0, 0, 8, 48)).rect(8, 24, 4, 24);
  if (p == 2) m.subtract(Mask(48, 48).rect(40, 0, 8, 48)).rect(36, 24, 4, 24);
  if (p == 1) m.rect(22, 26, 3, 22);
  part(c, m, l.accent);
}

void bones(Canvas& c, const Look& l) {
  // The bone colours are fixed here, so the look is not used.
  const Ramp bone{{hex(0x4c4438), hex(0x8c8070), hex(0xc0b4a0), hex(0xe0d8c8), hex(0xfcf8f0)}};
  Mask skull(48, 48);
  skull.ellipse(14, 30, 29, 43).rect(17, 42, 10, 5);
  part(c, skull, bone);
  c.rect(17, 36, 3, 3, pal::kInk);
  c.rect(23, 36, 3, 3, pal::kInk);
  Mask b(48, 48);
  b.capsule(28, 46, 42, 40, 1.6).disc(42, 40, 2).disc(28, 46, 2);
  part(c, b, bone);
  (void)l;
}

void cables(Canvas& c, const Look& l) {
  for (int k = 0; k < 3; ++k) {
    Mask m(48, 48);
    const int x0 = 6 + k * 14;
    // Each cable sways ±3 pixels down its length; the three lengths are 30, 36 and 42 rows, and
    // the middle cable is red.
    for (int y = 0; y < 30 + k * 6; ++y) m.rect(x0 + int(3 * std::sin(y * 0.12 + k)), y, 2, 1);
    const Ramp& r = k == 1 ? pal::kRed : l.dark;
    c.shade(m, r);
  }
}

void pipeRun(Canvas& c, const Look& l, int variant) {
  Mask m(48, 48);
  if (variant == 0)
    m.rect(0, 30, 48, 8).rect(30, 0, 8, 38);
  else
    m.rect(8, 0, 6, 48).rect(20, 0, 6, 48);
  c.shade(m, l.metal);
  if (variant == 0)
    part(c, box(27, 27, 14, 14), l.metal);
  else
    for (int y : {10, 34}) part(c, box(6, y, 22, 4), l.metal);
}

void poster(Canvas& c, const Look& l, int variant) {
  part(c, box(10, 6, 28, 34), variant ? l.accent : l.glow);
  const Ramp& r = variant ? l.accent : l.glow;
  c.rect(13, 9, 22, 20, r[1]);
  if (variant) {
    Mask skull(48, 48);
    skull.ellipse(18, 11, 29, 22).rect(20, 21, 8, 5);
    c.paint(skull, r[4]);
    c.rect(20, 15, 3, 3, r[1]), c.rect(25, 15, 3, 3, r[1]);
  } else {
    Mask planet(48, 48);
    planet.disc(24, 19, 7);
    c.paint(planet, r[3]);
    c.hline(13, 34, 19, r[4]);
  }
  c.hline(13, 34, 32, r[3]);
  c.hline(13, 28, 35, r[2]);
}

void torch(Canvas& c, const Look& l, int phase) {
  part(c, box(21, 26, 6, 20), l.wood);
  part(c, box(18, 24, 12, 4), l.metal);
  Mask flame(48, 48);
  const double sway = phase ? 1.5 : -1.5;
  // The phase sets both the sway (−1.5 or +1.5) and how far the tip rises (y 4 or 6).
  flame.poly({17, 24, 31, 24, 29.0 + sway, 14, 24.0 + sway * 2, 4.0 + phase * 2, 19.0 + sway, 14});
  c.paint(flame, l.warm[3]);
  Mask core(48, 48);
  core.poly({20, 24, 28, 24, 26.0 + sway, 16, 24.0 + sway, 11.0 + phase * 2, 22.0 + sway, 16});
  c.paint(core, l.warm[4]);
  // The halo comes after the flame and is built from every solid pixel, so it also rings the stick
  // and the bracket.
  halo(c, l.warm[2], 3, 5);
}

void crystalCluster(Canvas& c, const Look& l, bool lit) {
  const Ramp& r = l.glow;
  for (int k = 0; k < 3; ++k) {
    // The crystals stand at x 14, 24 and 34 with heights 16, 28 and 24.
    const double x = 14 + k * 10, h = 16 + (k == 1 ? 12 : 4 * k);
    Mask m(48, 48);
    m.poly({x - 4, 47, x + 4, 47, x + 4, 47 - h + 5, x, 47 - h, x - 4, 47 - h + 5});
    c.shade(m, lit ? r : Ramp{{r[0], r[0], r[1], r[2], r[3]}});
  }
  if (lit) halo(c, r[2], 3, 6);
}

void icicles(Canvas& c, const Look& l, uint32_t seed) {
  for (int x = 2; x < 46; x += 6) {
    // There are eight icicles, one every 6 pixels from x 2, each with a hashed length of 8..31.
    const int len = 8 + int(hash3(x, 0, seed) % 24);
    Mask m(48, 48);
    m.poly({double(x), 0, double(x + 5), 0, x + 2.5, double(len)});
    c.shade(m, l.glow);
  }
}

void mushrooms(Canvas& c, const Look& l, bool lit) {
  for (int k = 0; k < 3; ++k) {
    const int x = 10 + k * 13, h = 8 + (k % 2) * 8;
    part(c, box(x - 1, 47 - h, 3, h), l.wood);
    Mask cap(48, 48);
    cap.ellipse(x - 6, 47 - h - 5, x + 6, 47 - h + 2);
    // Everything from row 47 − h + 1 down is cut off each cap, leaving a flat-bottomed dome over
    // its stem.
    cap.subtract(Mask(48, 48).rect(0, 47 - h + 1, 48, 5));
    c.shade(cap, lit ? l.warm : l.plant);
  }
  if (lit) halo(c, l.warm[2], 3, 5);
}

void vines(Canvas& c, const Look& l, uint32_t seed) {
  for (int k = 0; k < 4; ++k) {
    const int x0 = 4 + k * 11;
    // Each vine hangs 20..45 rows, with a leaf ellipse every 7 rows from row 6.
    const int len = 20 + int(hash3(k, 0, seed) % 26);
    Mask m(48, 48);
    for (int y = 0; y < len; ++y) m.rect(x0 + int(2 * std::sin(y * 0.3 + k)), y, 2, 1);
    for (int y = 6; y < len; y += 7) m.ellipse(x0 + 1, y, x0 + 5, y + 2);
    c.shade(m, l.plant);
  }
}

}  // namespace scenery
}  // namespace art
