// The foreground sheet (tab5.png): things drawn in front of the hero.
//
// Frame 0 is clear. Frames 1 and 2 are the walkers' turn markers (turn
// right, turn left); play draws them too, so they are only a few faint
// pixels. Frame 12 is a fully opaque wall plate (a false wall the hero can
// walk behind), and the editor's hit shape for foreground painting.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "art.h"
#include "look.h"
#include "scenery.h"
#include "tilekit.h"

namespace art {
namespace {

// The three vlines are 1, 3 and 5 pixels tall, so the tip is the single pixel: x 26 for right,
// pointing right, and x 21 for left. The shaft on row 42 joins them.
void marker(Canvas& c, bool right) {
  // A small dim arrow near the floor.
  const Rgba col = pal::kSlate[3];
  for (int k = 0; k < 3; ++k) c.vline(right ? 26 - k : 21 + k, 42 - k, 42 + k, col);
  c.hline(20, 27, 42, col);
}

// Each column draws a blade length from a hash, between height/2 and height/2 + height - 1; height
// 10 gives 5..14. One column in five is skipped, and the lean (-1, 0 or 1) shifts x by one pixel
// every six rows. The top two rows take r[4] and the rest of the upper half r[3]. The bottom row
// is overwritten after the outline.
void grass(Canvas& c, const Ramp& r, int variant, int height) {
  for (int x = 0; x < 48; ++x) {
    const uint32_t h = hash3(x, variant, 61);
    const int len = height / 2 + int(h % uint32_t(height));
    if (h % 5 == 0) continue;
    const int lean = int(h / 7 % 3) - 1;
    for (int y = 0; y < len; ++y) {
      const int px = x + (y * lean) / 6;
      c.set(px, 47 - y, y > len - 3 ? r[4] : (y > len / 2 ? r[3] : r[2]));
    }
  }
  c.outline(pal::kInk);
  // Keep the bottom row solid so tufts sit on the floor.
  c.hline(0, 47, 47, r[1]);
}

// The shade index peaks at t = 0.3. At x 14, t = 0 gives int(2.4) = 2; near x 20 it gives 4; at x
// 33, t = 1 gives 0, so the left third is lit and the right edge is dark. Bands at rows 0, 16 and
// 32 pair a light row with a dark one.
void pillar(Canvas& c, const Ramp& r) {
  for (int y = 0; y < 48; ++y)
    for (int x = 14; x < 34; ++x) {
      const double t = (x - 14) / 19.0;
      const int k = std::clamp(int(4.2 - std::abs(t - 0.3) * 6.0), 0, 4);
      c.set(x, y, r[k]);
    }
  for (int y = 0; y < 48; y += 16) {
    c.hline(12, 35, y, r[4]);
    c.hline(12, 35, y + 1, r[1]);
  }
  c.vline(13, 0, 47, pal::kInk);
  c.vline(34, 0, 47, pal::kInk);
}

// Bars start every 9 pixels from x 2, and two cross bars run across rows 6..8 and 40..42.
void bars(Canvas& c, const Ramp& r) {
  for (int x = 2; x < 48; x += 9) {
    Mask m(48, 48);
    m.rect(x, 0, 3, 48);
    c.shade(m, r, kClear);
    c.vline(x + 3, 0, 47, pal::kInk);
  }
  Mask cross(48, 48);
  cross.rect(0, 6, 48, 3).rect(0, 40, 48, 3);
  c.shade(cross, r, pal::kInk);
}

// Pixels lie on two diagonal families, 6 apart. The +96 keeps x - y non-negative before the
// modulo, since it can reach -47. Crossings where x + y is a multiple of 12 take the brighter
// r[3].
void fence(Canvas& c, const Ramp& r) {
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      if ((x + y) % 6 == 0 || (x - y + 96) % 6 == 0) c.set(x, y, (x + y) % 12 == 0 ? r[3] : r[2]);
  c.rect(0, 0, 48, 2, r[1]);
}

// Twenty-two short capsules at noise-chosen spots and angles (0..6.28 radians). With `top`, y lies
// in 0..18; otherwise it lies in 30..48, near the floor.
void leaves(Canvas& c, const Ramp& r, uint32_t seed, bool top) {
  for (int k = 0; k < 22; ++k) {
    const double x = noise01(k, 0, seed) * 48;
    const double y = top ? noise01(k, 1, seed) * 18 : 30 + noise01(k, 1, seed) * 18;
    const double a = noise01(k, 2, seed) * 6.28;
    Mask m(48, 48);
    m.capsule(x, y, x + 6 * std::cos(a), y + 4 * std::sin(a), 2.2);
    c.shade(m, r);
  }
}

// Five vines hang from x 3, 13, 23, 33 and 43, each 18..47 rows long, swaying by up to 2 pixels. A
// leaf every 6 rows alternates sides by 4 pixels.
void hangingVines(Canvas& c, const Ramp& r, uint32_t seed) {
  for (int k = 0; k < 5; ++k) {
    const int x0 = 3 + k * 10;
    const int len = 18 + int(hash3(k, 0, seed) % 30);
    Mask m(48, 48);
    for (int y = 0; y < len; ++y) m.rect(x0 + int(2 * std::sin(y * 0.25 + k * 1.3)), y, 2, 1);
    for (int y = 5; y < len; y += 6) m.ellipse(x0 - 2 + (y / 6) % 2 * 4, y, x0 + 2 + (y / 6) % 2 * 4, y + 2);
    c.shade(m, r);
  }
}

// A pixel is set only where all three tests pass: the coarse noise, the dither level and the fine
// noise.
void dust(Canvas& c, Rgba col, uint32_t seed, int level) {
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      if (valueNoise(x, y, 10, seed) > 0.55 && dither(x, y, level) && noise01(x, y, seed) > 0.5)
        c.set(x, y, col);
}

// The band's left edge is x = 8 + y/2 and it is 16 wide. Row 0 covers x 9..23, and row 47 covers x
// 32..47, where the canvas cuts it.
void lightBeam(Canvas& c, Rgba col) {
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      const double d = x - (8 + y * 0.5);
      if (d > 0 && d < 16 && dither(x, y, 2)) c.set(x, y, col);
    }
}

// Five spokes run from the top-left corner at 0.39-radian steps up to 1.56, nearly a right angle.
// Rings at radii 8, 15, 22 and 29 join neighbouring spokes with straight segments.
void cobweb(Canvas& c) {
  const Rgba col = pal::kSteel[4];
  for (int k = 0; k < 5; ++k) {
    const double a = k * 0.39;
    c.line(0, 0, int(30 * std::cos(a)), int(30 * std::sin(a)), col);
  }
  for (int r = 8; r < 30; r += 7)
    for (int k = 0; k < 4; ++k) {
      const double a0 = k * 0.39, a1 = (k + 1) * 0.39;
      c.line(int(r * std::cos(a0)), int(r * std::sin(a0)), int(r * std::cos(a1)), int(r * std::sin(a1)), col);
    }
}

// Each 7-wide triangle hangs from row 0 with its tip 6..25 rows down.
void stalactites(Canvas& c, const Ramp& r, uint32_t seed) {
  for (int x = 0; x < 48; x += 7) {
    const int len = 6 + int(hash3(x, 0, seed) % 20);
    Mask m(48, 48);
    m.poly({double(x), 0, double(x + 7), 0, x + 3.5, double(len)});
    c.shade(m, r);
  }
}

// Nine ellipses rest on row 47, each 3..7 tall, with left edges at x 0..43.
void rubble(Canvas& c, const Ramp& r, uint32_t seed) {
  for (int k = 0; k < 9; ++k) {
    const int x = int(hash3(k, 0, seed) % 44), s = 3 + int(hash3(k, 1, seed) % 5);
    Mask m(48, 48);
    m.ellipse(x, 47 - s, x + s + 2, 47);
    c.shade(m, r);
  }
}

void frontPipe(Canvas& c, const Ramp& r, bool vertical) {
  for (int a = 0; a < 48; ++a)
    for (int b = 0; b < 12; ++b) {
      const double t = b / 11.0;
      const int k = std::clamp(int(4.2 - std::abs(t - 0.3) * 6.0), 0, 4);
      if (vertical)
        c.set(18 + b, a, r[k]);
      else
        c.set(a, 2 + b, r[k]);
    }
  if (vertical)
    c.vline(17, 0, 47, pal::kInk), c.vline(30, 0, 47, pal::kInk);
  else
    c.hline(0, 47, 1, pal::kInk), c.hline(0, 47, 14, pal::kInk);
}

// What frames 0..37 of the foreground sheet show: entry k draws frame k.
using ForegroundArt = void (*)(Canvas& c, const Look& l);
// The lambdas capture nothing, so each one converts to a plain function pointer and the table can
// be constexpr. The frame number is the array position, so inserting an entry shifts every later
// frame.
constexpr ForegroundArt kForegroundFrames[] = {
    [](Canvas&, const Look&) {},                                       // 0: clear, drawn in every empty cell
    [](Canvas& c, const Look&) { marker(c, true); },                   // 1
    [](Canvas& c, const Look&) { marker(c, false); },                  // 2
    [](Canvas& c, const Look&) { grass(c, pal::kGreen, 1, 10); },      // 3
    [](Canvas& c, const Look&) { grass(c, pal::kGreen, 2, 18); },      // 4
    [](Canvas& c, const Look&) { grass(c, pal::kMoss, 3, 12); },       // 5
    [](Canvas& c, const Look&) { leaves(c, pal::kGreen, 4, false); },  // 6
    [](Canvas& c, const Look&) { leaves(c, pal::kGreen, 5, true); },   // 7
    [](Canvas& c, const Look&) { hangingVines(c, pal::kGreen, 6); },   // 8
    [](Canvas& c, const Look&) { pillar(c, pal::kSteel); },            // 9
    [](Canvas& c, const Look&) {                                       // 10
      pillar(c, Ramp{{hex(0x1c2018), hex(0x343a2c), hex(0x555c44), hex(0x7c8460), hex(0xaab08a)}});
    },
    [](Canvas& c, const Look&) { bars(c, pal::kSteel); },                      // 11
    [](Canvas& c, const Look&) { kit::metalPlate(c, pal::kSteel, 0, 1000); },  // 12
    [](Canvas& c, const Look&) { fence(c, pal::kSteel); },                     // 13
    [](Canvas& c, const Look&) { frontPipe(c, pal::kSteel, false); },          // 14
    [](Canvas& c, const Look&) { frontPipe(c, pal::kSteel, true); },           // 15
    [](Canvas& c, const Look& l) { scenery::railing(c, l, 0); },               // 16
    [](Canvas& c, const Look& l) { scenery::railing(c, l, 1); },               // 17
    [](Canvas& c, const Look& l) { scenery::railing(c, l, 2); },               // 18
    [](Canvas& c, const Look&) { dust(c, pal::kSteel[3], 7, 6); },             // 19
    [](Canvas& c, const Look&) { lightBeam(c, pal::kYellow[4]); },             // 20
    [](Canvas& c, const Look&) { cobweb(c); },                                 // 21
    [](Canvas& c, const Look&) {                                               // 22
      // Frame 22 is frame 21's web flipped, so it sits in the top-right corner.
      cobweb(c);
      c = c.mirrored();
    },
    [](Canvas& c, const Look&) { stalactites(c, pal::kBasalt, 9); },  // 23
    [](Canvas& c, const Look&) { stalactites(c, pal::kIce, 10); },    // 24
    [](Canvas& c, const Look&) { rubble(c, pal::kSteel, 11); },       // 25
    [](Canvas& c, const Look&) { rubble(c, pal::kBrown, 12); },       // 26
    [](Canvas& c, const Look& l) { scenery::chain(c, l); },           // 27
    [](Canvas& c, const Look& l) { scenery::cables(c, l); },          // 28
    [](Canvas& c, const Look&) { bars(c, pal::kBrown); },             // 29
    [](Canvas& c, const Look&) { grass(c, pal::kIce, 13, 8); },       // 30
    [](Canvas& c, const Look&) { grass(c, pal::kLava, 14, 8); },      // 31
    [](Canvas& c, const Look&) { hangingVines(c, pal::kMoss, 15); },  // 32
    [](Canvas& c, const Look&) { pillar(c, pal::kBrick); },           // 33
    [](Canvas& c, const Look&) { pillar(c, pal::kIce); },             // 34
    [](Canvas& c, const Look&) {                                      // 35
      kit::stones(c, Ramp{{hex(0x1c2018), hex(0x343a2c), hex(0x555c44), hex(0x7c8460), hex(0xaab08a)}},
                  pal::kSlate, 1);
    },
    [](Canvas& c, const Look&) { dust(c, pal::kGreen[2], 16, 5); },  // 36
    [](Canvas& c, const Look&) { dust(c, pal::kLava[3], 17, 5); },   // 37
};
// The table holds 38 entries, frames 0..37; foregroundFrame sends every higher frame to
// moreGrowth.
constexpr int kTabled = int(std::size(kForegroundFrames));

// Frames 38..63: more grass, leaves, rubble and vines in other seeds and colours.
void moreGrowth(Canvas& c, int k) {
  // k % 4 picks the kind and k % 8 the colour. For k 40, grass takes moss, since 40 % 8 is 0, with
  // height 8 + 0 = 8. For k 41, leaves take green, since 41 % 8 is 1, and sit near the floor,
  // since 41 % 3 is 2.
  if (k % 4 == 0)
    grass(c, k % 8 ? pal::kGreen : pal::kMoss, k, 8 + k % 10);
  else if (k % 4 == 1)
    leaves(c, k % 8 == 1 ? pal::kGreen : pal::kMoss, k, k % 3 == 0);
  else if (k % 4 == 2)
    rubble(c, k % 8 == 2 ? pal::kSteel : pal::kBasalt, k);
  else
    hangingVines(c, k % 8 == 3 ? pal::kGreen : pal::kMoss, k);
}

// Every table frame gets the look of 0.
Canvas foregroundFrame(int k) {
  Canvas c(48, 48);
  if (k < kTabled)
    kForegroundFrames[k](c, lookOf(0));
  else
    moreGrowth(c, k);
  return c;
}

}  // namespace

// With 64 frames, addSheet lays the sheet out as 8 x 8.
void addForeground(ArtSet& set) {
  std::vector<Canvas> frames;
  for (int k = 0; k < 64; ++k) frames.push_back(foregroundFrame(k));
  addSheet(set, assets::pic::tab5, frames);
}

}  // namespace art
