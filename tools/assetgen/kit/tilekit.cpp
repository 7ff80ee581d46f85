// Tile building blocks: every function paints its whole area, so the tiles
// built from them are opaque. Patterns repeat every 48 pixels, so walls of
// equal tiles join without seams.
#include "tilekit.h"

#include <algorithm>
#include <cmath>

namespace art::kit {
namespace {

// Value noise that repeats every 48 pixels (cell must divide 48).
double tileNoise(int x, int y, int cell, uint32_t seed) {
  // Lattice indices are wrapped modulo n, the number of cells per tile, so x and x + 48 read the
  // same corners. With cell 12, n = 4, and x = 47 blends corners 3 and 4; corner 4 wraps to 0,
  // which is the corner x = 0 starts from. The double modulo also keeps negative indices in
  // 0..n-1.
  const int n = kT / cell;
  const double fx = double(x) / cell, fy = double(y) / cell;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const double tx = fx - x0, ty = fy - y0;
  // Smoothstep has zero slope at the cell edges, which avoids visible creases along the lattice.
  auto s = [](double t) { return t * t * (3 - 2 * t); };
  auto at = [&](int i, int j) { return noise01(((i % n) + n) % n, ((j % n) + n) % n, seed); };
  const double a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
  const double top = a + (b - a) * s(tx), bot = c + (d - c) * s(tx);
  return top + (bot - top) * s(ty);
}

// A ramp step picked from 0..1 with dithering between neighbours.
Rgba stepOf(const Ramp& r, double v, int lo, int hi, int x, int y) {
  // The value is scaled over the hi - lo + 1 steps. Only the top quarter of each step dithers up
  // into the next one. With lo 1, hi 3 and v 0.63: v becomes 1.89, k = 1, frac = 14, and dither
  // level 8 lifts half the pixels from r[2] to r[3]. The clamp to 0.999 and the k < hi - lo test
  // both keep the result at or below r[hi].
  v = std::clamp(v, 0.0, 0.999) * (hi - lo + 1);
  int k = int(v);
  const int frac = int((v - k) * 16);
  if (frac > 12 && dither(x, y, (frac - 12) * 4) && k < hi - lo) ++k;
  return r[lo + k];
}

void fillAll(Canvas& c, Rgba col) { c.rect(0, 0, kT, kT, col); }

}  // namespace

// Each ring d paints the bottom and right edges in shadow first. The top and left edges then stop
// one pixel short, so the top-right and bottom-left corners stay shadowed. The outer ring uses the
// extreme steps r[0] and r[4]; deeper rings use r[1] and r[3].
void bevel(Canvas& c, int x, int y, int w, int h, const Ramp& r, int depth) {
  c.rect(x, y, w, h, r[2]);
  for (int d = 0; d < depth; ++d) {
    c.hline(x + d, x + w - 1 - d, y + h - 1 - d, d == 0 ? r[0] : r[1]);
    c.vline(x + w - 1 - d, y + d, y + h - 1 - d, d == 0 ? r[0] : r[1]);
    c.hline(x + d, x + w - 2 - d, y + d, d == 0 ? r[4] : r[3]);
    c.vline(x + d, y + d, y + h - 2 - d, d == 0 ? r[4] : r[3]);
  }
}

// This reverses bevel: dark top and left edges, light bottom and right edges, so the area reads as
// recessed. The light edges start one pixel in, so the top-right and bottom-left corners keep
// r[0].
void inset(Canvas& c, int x, int y, int w, int h, const Ramp& r) {
  c.rect(x, y, w, h, r[1]);
  c.hline(x, x + w - 1, y, r[0]);
  c.vline(x, y, y + h - 1, r[0]);
  c.hline(x + 1, x + w - 1, y + h - 1, r[3]);
  c.vline(x + w - 1, y + 1, y + h - 1, r[3]);
}

// Each pixel's hash is compared with the amount. A fraction amount / 2 of pixels turns to r[1] and
// amount / 4 turns to r[3]; the rest are untouched. For example, with 0.06, n < 0.03 goes dark and
// n > 0.985 goes light.
void speckle(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, double amount) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const double n = noise01(i, j, seed);
      if (n < amount / 2)
        c.set(i, j, r[1]);
      else if (n > 1 - amount / 4)
        c.set(i, j, r[3]);
    }
}

// The rivet fits a 3 x 3 box with a lit top-left and a shadowed bottom-right. The corners (x + 2,
// y) and (x, y + 2) keep the colour below.
void rivet(Canvas& c, int x, int y, const Ramp& r) {
  c.set(x, y, r[4]);
  c.set(x + 1, y, r[3]);
  c.set(x, y + 1, r[3]);
  c.set(x + 1, y + 1, r[1]);
  c.set(x + 2, y + 1, r[0]);
  c.set(x + 1, y + 2, r[0]);
  c.set(x + 2, y + 2, r[0]);
}

// Any variant other than 1..4, including 0, takes the default layout. The speckle goes on after
// the bevel and inside its border, and the details go on last so no speckle lands on them.
void metalPlate(Canvas& c, const Ramp& r, int variant, uint32_t seed) {
  switch (variant) {
    case 1:  // two plates
      bevel(c, 0, 0, kT, 24, r);
      bevel(c, 0, 24, kT, 24, r);
      speckle(c, 2, 2, 44, 44, r, seed, 0.05);
      for (int y : {4, 28}) rivet(c, 4, y, r), rivet(c, 41, y, r);
      break;
    case 2:  // vent slots
      bevel(c, 0, 0, kT, kT, r);
      speckle(c, 2, 2, 44, 44, r, seed, 0.05);
      for (int k = 0; k < 5; ++k) inset(c, 10, 11 + k * 6, 28, 3, r);
      rivet(c, 4, 4, r), rivet(c, 41, 4, r), rivet(c, 4, 41, r), rivet(c, 41, 41, r);
      break;
    case 3:  // heavy, bolted cross seam
      bevel(c, 0, 0, kT, kT, r, 3);
      speckle(c, 3, 3, 42, 42, r, seed, 0.06);
      // Each seam is a dark line with a light line just below or right of it, which reads as a
      // groove under the top-left light.
      c.hline(3, 44, 23, r[1]), c.hline(3, 44, 24, r[3]);
      c.vline(23, 3, 44, r[1]), c.vline(24, 3, 44, r[3]);
      for (int y : {8, 37})
        for (int x : {8, 37}) rivet(c, x, y, r);
      break;
    case 4:  // inner raised panel
      bevel(c, 0, 0, kT, kT, r);
      inset(c, 6, 6, 36, 36, r);
      bevel(c, 8, 8, 32, 32, r, 1);
      speckle(c, 9, 9, 30, 30, r, seed, 0.08);
      break;
    default:
      bevel(c, 0, 0, kT, kT, r);
      speckle(c, 2, 2, 44, 44, r, seed, 0.06);
      c.line(9, 30, 16, 27, r[1]);
      rivet(c, 4, 4, r), rivet(c, 41, 4, r), rivet(c, 4, 41, r), rivet(c, 41, 41, r);
      break;
  }
}

// The top 8 rows become a lip strip studded every 6 pixels, and row 8 is darkened as the lip's
// shadow on the plate.
void floorPlate(Canvas& c, const Ramp& r, const Ramp& lip, uint32_t seed) {
  metalPlate(c, r, 0, seed);
  bevel(c, 0, 0, kT, 8, lip);
  for (int x = 3; x < 45; x += 6) c.set(x, 3, lip[4]), c.set(x + 1, 4, lip[1]);
  c.hline(0, 47, 8, r[0]);
}

// The two-plate layout loses its bottom 8 rows to a recessed strip holding a lamp that is lit
// along its top.
void ceilingPlate(Canvas& c, const Ramp& r, const Ramp& lamp, uint32_t seed) {
  metalPlate(c, r, 1, seed);
  c.rect(0, 40, kT, 8, r[1]);
  c.hline(0, 47, 40, r[0]);
  c.hline(0, 47, 47, r[0]);
  c.rect(16, 42, 16, 4, lamp[3]);
  c.hline(17, 30, 42, lamp[4]);
  c.hline(16, 31, 46, lamp[1]);
}

// The beams are a border frame plus an X of capsules, shaded as one mask. Passing kClear skips the
// ink ring, so the beams meet the backdrop directly.
void girderBlock(Canvas& c, const Ramp& r, const Ramp& back) {
  fillAll(c, back[0]);
  for (int y = 6; y < 42; y += 4) c.hline(6, 41, y, back[1]);
  Mask beams(kT, kT);
  beams.rect(0, 0, kT, 6).rect(0, 42, kT, 6).rect(0, 0, 5, kT).rect(43, 0, 5, kT);
  beams.capsule(4, 5, 43, 42, 2.2).capsule(43, 5, 4, 42, 2.2);
  c.shade(beams, r, kClear);
  for (int x : {2, 44}) rivet(c, x, 1, r), rivet(c, x, 43, r);
}

void pipeBlock(Canvas& c, const Ramp& r, const Ramp& back, bool vertical) {
  metalPlate(c, back, 4, 5);
  // A big pipe with round shading across the block, a flange at each end.
  for (int a = 0; a < kT; ++a)
    for (int b = 12; b < 36; ++b) {
      const double t = (b - 12) / 23.0;  // across the pipe
      const double lit = 1.0 - std::abs(t - 0.35) * 1.6;
      Rgba col = stepOf(r, std::clamp(lit, 0.0, 1.0), 0, 4, a, b);
      if (vertical)
        c.set(b, a, col);
      else
        c.set(a, b, col);
    }
  // The flanges cover rows 0..7 and 40..47. They are wider than the pipe (b from 9 to 38),
  // slightly brighter, and closed by a dark row at each end.
  for (int f : {0, 40}) {
    for (int a = f; a < f + 8; ++a)
      for (int b = 9; b < 39; ++b) {
        const double t = (b - 9) / 29.0;
        Rgba col = stepOf(r, std::clamp(1.05 - std::abs(t - 0.35) * 1.5, 0.0, 1.0), 0, 4, a, b);
        if (a == f || a == f + 7) col = r[0];
        if (vertical)
          c.set(b, a, col);
        else
          c.set(a, b, col);
      }
  }
}

// The border strips are beveled again after the brace, so the brace ends disappear under the
// frame. The corner rivets always use the steel ramp, whatever `r` is.
void crate(Canvas& c, const Ramp& r) {
  bevel(c, 0, 0, kT, kT, r, 2);
  inset(c, 6, 6, 36, 36, r);
  c.rect(7, 7, 34, 34, r[2]);
  for (int y = 7; y < 41; y += 8) c.hline(7, 40, y, r[1]);
  Mask brace(kT, kT);
  brace.capsule(8, 8, 39, 39, 2.4).capsule(39, 8, 8, 39, 2.4);
  c.shade(brace, r, r[0]);
  bevel(c, 0, 0, kT, 6, r, 1), bevel(c, 0, 42, kT, 6, r, 1);
  bevel(c, 0, 0, 6, kT, r, 1), bevel(c, 42, 0, 6, kT, r, 1);
  for (int y : {1, 43})
    for (int x : {1, 43}) rivet(c, x, y, pal::kSteel);
}

// The bands are 8 pixels wide, chosen by the parity of (x + y) / 8, and each band start gets an
// edge colour. Because 48 / 8 = 6 is even, adding 48 to x or y keeps the parity, so tiles join
// seamlessly.
void stripes(Canvas& c, const Ramp& a, const Ramp& b) {
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) c.set(x, y, ((x + y) / 8) % 2 ? b[1] : a[3]);
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x)
      if ((x + y) % 8 == 0) c.set(x, y, ((x + y) / 8) % 2 ? a[4] : b[0]);
  c.frame(0, 0, kT, kT, b[0]);
  c.hline(1, 46, 1, a[4]);
  c.vline(1, 1, 46, a[4]);
  c.hline(1, 46, 46, b[0]);
}

// Each of the six lights is on unless its hash is a multiple of 3. Its level bar, 2 to 8 pixels
// tall, rises to row 22 and is lit when the light is on.
void techPanel(Canvas& c, const Ramp& r, const Ramp& lights, uint32_t seed) {
  bevel(c, 0, 0, kT, kT, r);
  inset(c, 6, 6, 36, 20, r);
  c.rect(7, 7, 34, 18, pal::kInk);
  for (int k = 0; k < 6; ++k) {
    const bool on = hash3(k, 0, seed) % 3 != 0;
    const int x = 9 + k * 5;
    c.rect(x, 10, 3, 3, on ? lights[3] : lights[0]);
    if (on) c.set(x, 10, lights[4]);
    const int h = 2 + int(hash3(k, 1, seed) % 7);
    c.rect(x, 23 - h, 3, h, on ? r[3] : r[1]);
  }
  inset(c, 6, 30, 36, 12, r);
  for (int x = 9; x < 40; x += 4) c.vline(x, 32, 39, r[0]);
}

// Odd rows shift by 12 pixels, half a brick, and b starts at -1 so the shifted row's left part is
// covered. Each brick is 23 x (rowH - 1), leaving one pixel of mortar, and is drawn again 48
// pixels left and right so that bricks crossing an edge wrap. The rows join across the top and
// bottom only when 48 / rowH is a whole even number, as with 12.
void bricks(Canvas& c, const Ramp& r, const Ramp& mortar, uint32_t seed, int rowH) {
  fillAll(c, mortar[1]);
  for (int row = 0; row * rowH < kT; ++row) {
    const int off = (row % 2) ? 12 : 0;
    for (int b = -1; b < 3; ++b) {
      const int x = b * 24 + off, y = row * rowH;
      // About a quarter of the bricks take a ramp shifted one step darker, and about a fifth take
      // a brighter one.
      const double n = noise01(b + (row % 2) * 7, row, seed);
      Ramp t = r;
      if (n < 0.25)
        t = Ramp{{r[0], r[0], r[1], r[2], r[3]}};
      else if (n > 0.8)
        t = Ramp{{r[0], r[1], r[3], r[3], r[4]}};
      // Draw wrapped so that the pattern repeats every 48 pixels.
      for (int wrap : {0, kT, -kT}) {
        Canvas brick(23, rowH - 1);
        bevel(brick, 0, 0, 23, rowH - 1, t, 1);
        speckle(brick, 1, 1, 21, rowH - 3, t, seed + row * 31 + b, 0.12);
        c.blit(brick, x + wrap, y);
      }
    }
  }
}

// Each of the 9 points lies 3 to 13 pixels into its own 16 x 16 block. Distances are also measured
// to copies shifted by 48 each way, so the cells wrap. The gap d2 - d1 is small near a cell
// border, and below 1.6 the pixel becomes mortar.
void stones(Canvas& c, const Ramp& r, const Ramp& mortar, uint32_t seed) {
  // Jittered seed points on a 3 x 3 grid, wrapped, nearest-point cells.
  double px[9], py[9];
  for (int k = 0; k < 9; ++k) {
    px[k] = (k % 3) * 16 + 3 + noise01(k, 0, seed) * 10;
    py[k] = (k / 3) * 16 + 3 + noise01(k, 1, seed) * 10;
  }
  std::vector<int> id(kT * kT);
  std::vector<double> gap(kT * kT);
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      double d1 = 1e9, d2 = 1e9;
      int best = 0;
      for (int k = 0; k < 9; ++k)
        for (int ox = -1; ox <= 1; ++ox)
          for (int oy = -1; oy <= 1; ++oy) {
            const double dx = x - (px[k] + ox * kT), dy = y - (py[k] + oy * kT);
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d < d1)
              d2 = d1, d1 = d, best = k;
            else if (d < d2)
              d2 = d;
          }
      id[y * kT + x] = best;
      gap[y * kT + x] = d2 - d1;
    }
  // The coordinates are wrapped into the tile, which covers the offsets of up to 2 pixels used
  // below.
  auto idAt = [&](int x, int y) { return id[((y + kT) % kT) * kT + (x + kT) % kT]; };
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      if (gap[y * kT + x] < 1.6) {
        c.set(x, y, mortar[1]);
        continue;
      }
      const int me = idAt(x, y);
      const double tint = noise01(me, 7, seed);
      Rgba col = tint < 0.3 ? r[1] : r[2];
      if (noise01(x, y, seed + 3) < 0.08) col = r[1];
      // Later tests overwrite earlier ones. Pixels 1 or 2 from a top or left border get r[4] or
      // r[3], and pixels 1 or 2 from a bottom or right border get r[0] or r[1]. A pixel near both
      // kinds of border ends up shadowed.
      if (idAt(x, y - 2) != me || idAt(x - 2, y) != me) col = r[3];
      if (idAt(x, y - 1) != me || idAt(x - 1, y) != me) col = r[4];
      if (idAt(x, y + 2) != me || idAt(x + 2, y) != me) col = r[1];
      if (idAt(x, y + 1) != me || idAt(x + 1, y) != me) col = r[0];
      c.set(x, y, col);
    }
}

// The two noise octaves map onto steps 1..3. The dark crack covers 0.502..0.538, and just below it
// 0.48..0.502 is a highlight, which gives each crack a lit lip.
void rock(Canvas& c, const Ramp& r, uint32_t seed) {
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      const double n = 0.65 * tileNoise(x, y, 12, seed) + 0.35 * tileNoise(x, y, 6, seed + 1);
      Rgba col = stepOf(r, n, 1, 3, x, y);
      if (std::abs(n - 0.52) < 0.018)
        col = r[0];
      else if (std::abs(n - 0.5) < 0.02)
        col = r[4];
      c.set(x, y, col);
    }
}

// Each column's depth is thick + 0..2, shared by runs of 3 columns. One in seven pairs of columns
// adds 4. The column shades from r[4] at the top down to r[2], ending with an r[1] pixel and an
// r[0] edge just below.
void topCap(Canvas& c, const Ramp& r, uint32_t seed, int thick) {
  for (int x = 0; x < kT; ++x) {
    int t = thick + int(hash3(x / 3, 0, seed) % 3);
    if (hash3(x / 2, 1, seed) % 7 == 0) t += 4;  // a longer strand or drip
    for (int y = 0; y < t; ++y) c.set(x, y, y == 0 ? r[4] : (y < 3 ? r[3] : r[2]));
    c.set(x, t - 1, r[1]);
    c.set(x, t, r[0]);
  }
}

void crystal(Canvas& c, const Ramp& r, uint32_t seed) {
  // Facets of ice: stone cells with bright seams, a few glints across them.
  stones(c, r, Ramp{{r[4], r[4], r[4], r[4], r[4]}}, seed);
  for (int k = 0; k < 3; ++k) {
    // Positions run from 4 to 43, so each glint, which rises 4 pixels up and to the right, stays
    // inside the tile.
    const int x = int(hash3(k, 0, seed) % 40) + 4, y = int(hash3(k, 1, seed) % 40) + 4;
    c.line(x, y, x + 4, y - 4, r[4]);
    c.set(x + 1, y - 2, r[4]);
  }
}

void lavaRock(Canvas& c, const Ramp& rockR, const Ramp& glow, uint32_t seed) {
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      const double n = 0.6 * tileNoise(x, y, 16, seed) + 0.4 * tileNoise(x, y, 8, seed + 1);
      Rgba col = stepOf(rockR, n, 1, 4, x, y);
      const double crack = std::abs(n - 0.48);
      if (crack < 0.012)
        col = glow[3];
      else if (crack < 0.03)
        col = glow[1];
      c.set(x, y, col);
    }
}

// The dark back is dithered at 4/16 coverage above row 25 and 6/16 below it. Each bar is shaded as
// its own mask so it gets its own lit and shadowed edges. The rails are beveled afterwards,
// covering the bar ends.
void grille(Canvas& c, const Ramp& bars, const Ramp& back, const Ramp& glow, int variant) {
  fillAll(c, back[0]);
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x)
      if (dither(x, y, 4 + (y > 24 ? 2 : 0))) c.set(x, y, back[1]);
  if (variant == 1)
    for (int y = 8; y < 40; ++y) c.set(24 + int(3 * std::sin(y * 0.5)), y, glow[2]);
  for (int x = 3; x < kT; x += 8) {
    Mask bar(kT, kT);
    bar.rect(x, 0, 4, kT);
    c.shade(bar, bars, kClear);
  }
  bevel(c, 0, 0, kT, 5, bars, 1);
  bevel(c, 0, 43, kT, 5, bars, 1);
  for (int x = 5; x < kT; x += 16) rivet(c, x, 1, bars), rivet(c, x, 44, bars);
}

// The six strands sit at x = 4, 12, ..., 44. Each one wavers by up to 2 pixels, with a phase set
// by the strand and the variant. A bright bead appears every 11 rows, and half the pixels to the
// right get glow[1]. The emitters fill rows 0..4 and 43..47, with lights on their inner rows.
void forceField(Canvas& c, const Ramp& back, const Ramp& glow, int variant, uint32_t seed) {
  backPanel(c, back, 0, seed);
  // Thin wavering strands of light between two emitters: the wall behind
  // stays visible, so the eye reads a curtain, not a block.
  for (int k = 0; k < 6; ++k) {
    const int x0 = 4 + k * 8;
    for (int y = 5; y < 43; ++y) {
      const int x = x0 + int(std::lround(1.5 * std::sin(y * 0.35 + k * 1.9 + variant * 2.1)));
      c.set(x, y, (y + k * 5 + variant * 3) % 11 == 0 ? glow[4] : glow[2]);
      if (dither(x + 1, y, 8)) c.set(x + 1, y, glow[1]);
    }
  }
  for (int y : {0, 43}) {
    bevel(c, 0, y, kT, 5, pal::kSteel, 1);
    for (int x = 3; x < kT; x += 8) c.rect(x, y == 0 ? 4 : 43, 3, 1, glow[4]);
  }
}

// ---- backdrops ----

void backPanel(Canvas& c, const Ramp& r, int variant, uint32_t seed) {
  // speckle's dark and light picks are steps 1 and 3 of the ramp it is given, which here are r[0]
  // and r[2], keeping the grain faint. The one-pixel edge is lit on the top and left and shadowed
  // on the bottom and right. Variants 1 to 5 add a seam, bolts with a hatch, slats, a lamp, or
  // grime; any other value adds nothing.
  fillAll(c, r[1]);
  speckle(c, 0, 0, kT, kT, Ramp{{r[0], r[0], r[1], r[2], r[2]}}, seed, 0.05);
  c.hline(0, 47, 0, r[2]);
  c.vline(0, 0, 47, r[2]);
  c.hline(0, 47, 47, r[0]);
  c.vline(47, 0, 47, r[0]);
  switch (variant) {
    case 1:
      c.hline(1, 46, 23, r[0]), c.hline(1, 46, 24, r[2]);
      break;
    case 2:
      for (int y : {4, 41})
        for (int x : {4, 41}) c.set(x, y, r[3]), c.set(x + 1, y + 1, r[0]);
      c.rect(14, 14, 20, 20, r[1]);
      c.frame(14, 14, 20, 20, r[0]);
      c.hline(15, 33, 15, r[2]);
      break;
    case 3:
      for (int k = 0; k < 6; ++k) c.hline(12, 35, 10 + k * 5, r[0]), c.hline(12, 35, 11 + k * 5, r[2]);
      break;
    case 4:
      c.rect(18, 6, 12, 5, r[0]);
      c.rect(19, 7, 10, 3, pal::kYellow[2]);
      c.hline(20, 27, 7, pal::kYellow[4]);
      // The cone's dither falls from 6/16 at row 11 to 0 at row 29, while its half-width grows as
      // (y - 6) * 0.6: 3 pixels at row 11, and at row 29 it is cut by the x range 14..33.
      for (int y = 11; y < 30; ++y)
        for (int x = 14; x < 34; ++x)
          if (dither(x, y, std::max(0, 6 - (y - 11) / 3)) && std::abs(x - 23.5) < (y - 6) * 0.6)
            c.set(x, y, r[2]);
      break;
    case 5:
      for (int y = 0; y < kT; ++y)
        for (int x = 0; x < kT; ++x)
          if (valueNoise(x, y, 9, seed) > 0.68 && dither(x, y, 10)) c.set(x, y, r[0]);
      break;
    default:
      break;
  }
}

// The backdrop seed is fixed at 11. run paints a 12-pixel pipe along `a`, lit at t = 0.3. Variant
// 2 joins a horizontal run ending at 30 to a vertical run starting at 18 to make an elbow. Variant
// 3 crosses both under a junction box with a red lamp.
void backPipes(Canvas& c, const Ramp& back, const Ramp& pipe, int variant) {
  backPanel(c, back, 0, 11);
  auto run = [&](bool vertical, int from, int to) {
    for (int a = from; a < to; ++a)
      for (int b = 18; b < 30; ++b) {
        const double t = (b - 18) / 11.0;
        Rgba col = stepOf(pipe, std::clamp(0.9 - std::abs(t - 0.3) * 1.4, 0.0, 1.0), 0, 4, a, b);
        if (vertical)
          c.set(b, a, col);
        else
          c.set(a, b, col);
      }
  };
  if (variant == 0) run(false, 0, kT);
  if (variant == 1) run(true, 0, kT);
  if (variant == 2) run(false, 0, 30), run(true, 18, kT);
  if (variant == 3) {
    run(false, 0, kT);
    run(true, 0, kT);
    c.rect(15, 15, 18, 18, pipe[1]);
    bevel(c, 15, 15, 18, 18, Ramp{{pipe[0], pipe[1], pipe[2], pipe[3], pipe[3]}}, 1);
    c.set(23, 23, pal::kRed[3]), c.set(24, 23, pal::kRed[2]);
  }
  if (variant != 1 && variant != 3)
    for (int a : {8, 38}) c.rect(a, 16, 3, 16, pipe[0]);
}

// The sag term sag * 4 * t * (1 - t) is 0 at x = 0 and at x = 47, so each cable meets row y0 at
// both edges and joins its neighbours. At the middle it drops by sag pixels, which is 6 to 10 for
// the first cable.
void backCables(Canvas& c, const Ramp& back, const Ramp& cable, uint32_t seed) {
  backPanel(c, back, 0, seed);
  for (int k = 0; k < 3; ++k) {
    const double sag = 6 + k * 5 + noise01(k, 0, seed) * 4;
    const int y0 = 4 + k * 6;
    const Rgba col = k == 1 ? pal::kRed[1] : cable[2 + (k % 2)];
    for (int x = 0; x < kT; ++x) {
      const double t = x / 47.0;
      const int y = y0 + int(sag * 4 * t * (1 - t));
      c.set(x, y, col);
      c.set(x, y + 1, cable[0]);
    }
  }
  c.rect(21, 30, 6, 8, cable[1]);
  c.frame(21, 30, 6, 8, cable[0]);
  c.set(23, 32, pal::kGreen[3]);
}

void backWindow(Canvas& c, const Ramp& frame, const Ramp& sky, int variant, uint32_t seed) {
  fillAll(c, frame[1]);
  c.rect(5, 5, 38, 38, sky[0]);
  for (int y = 5; y < 43; ++y)
    for (int x = 5; x < 43; ++x) {
      // The dither level is (y - 20) / 2, so the lighter sky[1] starts at row 22 and reaches 11/16
      // at row 42. About 1.5% of pixels become bright stars and another 1.5% dim ones.
      if (dither(x, y, std::max(0, (y - 20) / 2))) c.set(x, y, sky[1]);
      const double n = noise01(x, y, seed);
      if (n > 0.985)
        c.set(x, y, sky[4]);
      else if (n > 0.97)
        c.set(x, y, sky[2]);
    }
  if (variant == 1) {
    Mask planet(kT, kT);
    planet.disc(36, 38, 15);
    Mask win(kT, kT);
    win.rect(5, 5, 38, 38);
    planet.intersect(win);
    for (int y = 0; y < kT; ++y)
      for (int x = 0; x < kT; ++x)
        if (planet.get(x, y)) {
          // Brightness falls toward the bottom-right. At the disc centre (36, 38) it is (48 - 15 -
          // 15) / 60 = 0.3, plus noise of up to 0.1 either way.
          const double lit = (48 - (x - 21) - (y - 23)) / 60.0 + (noise01(x / 3, y, 5) - 0.5) * 0.2;
          c.set(x, y, stepOf(pal::kPurple, std::clamp(lit, 0.0, 1.0), 1, 4, x, y));
        }
  }
  // Frame with a cross bar and a lit inner edge.
  c.frame(4, 4, 40, 40, frame[0]);
  // A second dark row under the top of the frame deepens its shadow, while row 42 below gets
  // frame[3] as the lit sill.
  c.hline(5, 42, 5, frame[0]);
  c.rect(5, 23, 38, 2, frame[2]);
  c.hline(5, 42, 25, frame[0]);
  c.hline(0, 47, 0, frame[3]);
  c.vline(0, 0, 47, frame[3]);
  c.hline(0, 47, 47, frame[0]);
  c.vline(47, 0, 47, frame[0]);
  c.hline(5, 42, 42, frame[3]);
}

void backMesh(Canvas& c, const Ramp& back, const Ramp& mesh) {
  fillAll(c, back[0]);
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      // The lines run every 8 pixels in both diagonal directions and repeat every 48 pixels.
      // Pixels on both lines become brighter crossings.
      if ((x + y) % 8 == 0 || (x - y + 96) % 8 == 0) c.set(x, y, mesh[1]);
      if (((x + y) % 8 == 0) && ((x - y + 96) % 8 == 0)) c.set(x, y, mesh[2]);
    }
}

void backTruss(Canvas& c, const Ramp& back, const Ramp& beam) {
  // The beam ramp is shifted toward its dark end, which keeps the truss behind the playfield.
  backPanel(c, back, 0, 21);
  Mask m(kT, kT);
  m.rect(0, 0, kT, 4).rect(0, 44, kT, 4).capsule(2, 4, 45, 44, 1.6).capsule(2, 44, 45, 4, 1.6);
  c.shade(m, Ramp{{beam[0], beam[0], beam[1], beam[2], beam[2]}}, kClear);
}

void backColumn(Canvas& c, const Ramp& back, const Ramp& col) {
  backPanel(c, back, 0, 31);
  // The column covers x = 12..35 over steps 0..2 only, with gaps at 11 and 36. The bands at rows
  // 6, 18, 30 and 42 repeat every 12 pixels, so they join vertically.
  for (int y = 0; y < kT; ++y)
    for (int x = 12; x < 36; ++x) {
      const double t = (x - 12) / 23.0;
      c.set(x, y, stepOf(col, std::clamp(0.8 - std::abs(t - 0.3) * 1.3, 0.0, 1.0), 0, 2, x, y));
    }
  c.vline(11, 0, 47, back[0]);
  c.vline(36, 0, 47, back[0]);
  for (int y = 6; y < kT; y += 12) c.hline(12, 35, y, col[0]);
}

void backMachine(Canvas& c, const Ramp& back, const Ramp& lights, int variant) {
  backPanel(c, back, 0, 41 + variant);
  inset(c, 7, 7, 34, 34, back);
  if (variant == 0) {
    Mask dial(kT, kT);
    dial.disc(17, 17, 6);
    c.shade(dial, back, back[0]);
    c.line(17, 17, 20, 13, lights[3]);
    Mask dial2(kT, kT);
    dial2.disc(31, 17, 6);
    c.shade(dial2, back, back[0]);
    c.line(31, 17, 27, 15, lights[3]);
    // The indicators use a fixed seed, so their pattern is the same in every tile of this variant.
    for (int x = 11; x < 38; x += 5) c.rect(x, 31, 3, 3, hash3(x, 9, 3) % 2 ? lights[3] : lights[0]);
  } else {
    c.rect(10, 10, 28, 20, pal::kInk);
    for (int x = 11; x < 37; ++x) {
      const int y = 20 + int(5 * std::sin(x * 0.55));
      c.set(x, y, lights[3]);
      c.set(x, y + 1, lights[1]);
    }
    for (int x = 11; x < 38; x += 6) c.rect(x, 33, 4, 4, lights[1]);
  }
}

// This works like rock on steps 0..2, with a single dark crack near 0.55 and no highlight.
void backRock(Canvas& c, const Ramp& r, uint32_t seed) {
  for (int y = 0; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      const double n = 0.6 * tileNoise(x, y, 16, seed) + 0.4 * tileNoise(x, y, 8, seed + 1);
      Rgba col = stepOf(r, n, 0, 2, x, y);
      if (std::abs(n - 0.55) < 0.015) col = r[0];
      c.set(x, y, col);
    }
}

void backBricks(Canvas& c, const Ramp& r, uint32_t seed) {
  // Rows 12 pixels high give 4 rows per tile, so the rows join vertically. The brick ramp is
  // shifted one step darker and the mortar is all r[0].
  bricks(c, Ramp{{r[0], r[0], r[1], r[2], r[2]}}, Ramp{{r[0], r[0], r[0], r[0], r[0]}}, seed, 12);
}

void backLeaves(Canvas& c, const Ramp& back, const Ramp& leaf, uint32_t seed) {
  backRock(c, back, seed);
  for (int k = 0; k < 18; ++k) {
    const int x = int(noise01(k, 0, seed) * 48), y = int(noise01(k, 1, seed) * 48);
    Mask l(kT, kT);
    const double ang = noise01(k, 2, seed) * 6.28;
    l.capsule(x, y, x + 5 * std::cos(ang), y + 5 * std::sin(ang), 1.8);
    // Copies shifted by 48 along each axis carry leaves across the edges. Each leaf is shaded
    // separately, so overlapping leaves keep their own edges.
    l.add(l.shifted(kT, 0)).add(l.shifted(-kT, 0)).add(l.shifted(0, kT)).add(l.shifted(0, -kT));
    c.shade(l, Ramp{{leaf[0], leaf[0], leaf[1], leaf[2], leaf[2]}}, kClear);
  }
}

void backWater(Canvas& c, const Ramp& stone, const Ramp& water, int variant, uint32_t seed) {
  backBricks(c, stone, seed);
  // Variant 1 fills only from row 20 down, showing the wall above a surface line.
  const int top = variant == 1 ? 20 : 0;
  for (int y = top; y < kT; ++y)
    for (int x = 0; x < kT; ++x) {
      Rgba col = dither(x, y, 8) ? water[1] : water[2];
      if (variant == 2) {
        // Variant 2 draws slanted streaks 2 of every 6 pixels wide, with a start that shifts per
        // column by noise. The other variants show a checker of water[1] and water[2] with ripples
        // where the sine exceeds 0.93.
        col = ((x + int(noise01(x, 0, seed) * 8) + y / 3) % 6 < 2) ? water[3] : water[2];
      } else if (std::sin((x + y * 0.3) * 0.5 + std::sin(y * 0.7) * 2) > 0.93) {
        col = water[3];
      }
      c.set(x, y, col);
    }
  if (variant == 1) {
    c.hline(0, 47, top, water[4]);
    for (int x = 0; x < kT; x += 5) c.set(x, top + 1, water[3]);
  }
}

// Coverage falls linearly from full at row 0 toward nothing at the row `rows`. With rows = 8, row
// 4 is darkened on half its pixels and row 7 on 2/16. Each darkened pixel moves 60% of the way
// toward ink.
void shadowTop(Canvas& c, int rows) {
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < kT; ++x)
      if (dither(x, y, 16 - y * 16 / rows)) c.set(x, y, mix(c.get(x, y), pal::kInk, 0.6));
}

}  // namespace art::kit
