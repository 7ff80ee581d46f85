// The object sheets (2plane.png, 2plane_2.png, 2plane_tovel.png): teleporters,
// exits, pickups, chips, destructible things, cannons, the checkpoint and
// scenery. Frame 0 is clear (it is drawn in every empty cell); frames 11 and
// 12 are full 48 x 48 blocks, since the editor uses frame 12 as the hit shape
// of a whole cell. Frames 37, 38 and 39 side by side are the ending hall's
// plaque.
#include "objects.h"

#include <algorithm>
#include <cmath>

#include "art.h"
#include "look.h"
#include "scenery.h"

namespace art {

// Each look is built once as a function-local static and returned by reference, so callers may
// hold on to it. Any world other than 1 and 9 gets world 0's look.
const Look& lookOf(int world) {
  // The fields follow the order of Look: metal, dark, accent, glow, warm, plant, wood, then the
  // seed.
  static const Look kWorld0{pal::kSteel,  pal::kSlate, pal::kRed,   pal::kCyan,
                            pal::kYellow, pal::kGreen, pal::kBrown, 11};
  // World 1 gives its metal and dark ramps inline, darkest to lightest, and shares the other five
  // with the palette. Green serves as both glow and plant.
  static const Look kWorld1{
      Ramp{{hex(0x2a2018), hex(0x4c3c28), hex(0x7c6440), hex(0xb09860), hex(0xe0cc90)}},  // bronze
      Ramp{{hex(0x141810), hex(0x232a1c), hex(0x343e2a), hex(0x4a583a), hex(0x64744c)}},
      pal::kOrange,
      pal::kGreen,
      pal::kYellow,
      pal::kGreen,
      pal::kBrown,
      22};
  // World 9 uses the steel ramp as its wood and cyan as both glow and plant.
  static const Look kWorld9{pal::kIce,    pal::kBlue, pal::kPurple, pal::kCyan,
                            pal::kYellow, pal::kCyan, pal::kSteel,  33};
  return world == 1 ? kWorld1 : (world == 9 ? kWorld9 : kWorld0);
}

// Every sheet gets all 64 entries of `art` in array order, so entry k always becomes frame k of
// the sheet. Each entry draws into its own blank 48 x 48 canvas with that sheet's look and world
// number.
void addWorldSheets(ArtSet& set, std::initializer_list<WorldSheet> sheets, const WorldFrameArt (&art)[64]) {
  for (const WorldSheet& sheet : sheets) {
    std::vector<Canvas> frames;
    for (const WorldFrameArt draw : art) {
      Canvas c(48, 48);
      draw(c, lookOf(sheet.world), sheet.world);
      frames.push_back(std::move(c));
    }
    // All 64 frames of one sheet are handed over together, once that sheet's loop has finished.
    addSheet(set, sheet.file, frames);
  }
}

namespace obj {

void teleporter(Canvas& c, const Look& l, int phase) {
  // A column of light above the pad, rings rising through it; the two
  // pictures blink between a strong and a soft beam.
  for (int y = 3; y < 40; ++y)
    for (int x = 11; x < 37; ++x) {
      // d is the distance from the beam's centre line (x 23.5) over the half-width 13. At x 23 it
      // is about 0.04, and at x 11 about 0.96.
      const double d = std::abs(x - 23.5) / 13.0;
      // At x 23, phase 0 gives int(0.96 * 12) = 11 and phase 1 gives int(0.96 * 7) = 6. Above row
      // 12 the level drops by one per row, so at row 3 the strong beam keeps 11 - 9 = 2 while the
      // soft one is at -3 and is left clear.
      int level = int((1.0 - d) * (phase ? 7 : 12)) - (y < 12 ? (12 - y) : 0);
      // Pixels with no level left stay clear. The others are kept or skipped by dither at that
      // level.
      if (level <= 0 || !dither(x, y, level)) continue;
      // There are three bands: the core at x 22..25, the middle at x 17..30, and the dimmest
      // colour out to the edges.
      c.set(x, y, d < 0.15 ? l.glow[4] : (d < 0.55 ? l.glow[3] : l.glow[2]));
    }
  for (int k = 0; k < 3; ++k) {
    // The rings sit at rows 10, 20 and 30 in phase 0 and 5 rows lower in phase 1.
    const int y = 10 + k * 10 + phase * 5;
    Mask ring(48, 48);
    ring.ellipse(11, y - 2, 36, y + 2);
    // The inner ellipse is one pixel smaller on each side, so only a thin rim of the outer one is
    // painted.
    ring.subtract(Mask(48, 48).ellipse(13, y - 1, 34, y + 1));
    c.paint(ring, phase ? l.glow[3] : l.glow[4]);
  }
  // The pad is drawn after the beam, which ends at row 39. Its top row 38 covers the beam's foot.
  Mask pad(48, 48);
  pad.ellipse(4, 38, 43, 47);
  part(c, pad, l.metal);
  Mask top(48, 48);
  top.ellipse(9, 37, 38, 42);
  c.shade(top, l.glow, kClear);
  c.hline(14, 33, 37, l.glow[4]);
  // Two posts flank the pad at x 5 and x 39. Each has one lamp pixel whose shade changes with the
  // phase.
  for (int x : {5, 39}) {
    part(c, box(x, 28, 4, 12), l.metal);
    c.set(x + 1, 29, phase ? l.glow[2] : l.glow[4]);
  }
}

// The exit door; `state` 0 and 1 open (blinking), 2 closed.
void exitDoor(Canvas& c, const Look& l, int state) {
  Mask frame(48, 48);
  frame.rect(3, 1, 42, 47);
  part(c, frame, l.metal);
  c.rect(6, 3, 36, 11, pal::kInk);
  const Ramp& signR = state == 2 ? pal::kRed : pal::kGreen;
  // The sign is red only when closed. State 1 takes ramp step 3 instead of 4, so the two open
  // frames blink.
  drawText(c, "EXIT", 8, 0, signR[state == 1 ? 3 : 4]);
  if (state < 2) {
    // An open doorway full of light, chevrons pointing down (hold Down).
    for (int y = 16; y < 48; ++y)
      for (int x = 9; x < 39; ++x) {
        // The band steps one level every 8 rows below row 14 and is capped at index 4 - 3. For
        // example, in state 0, row 16 gives level 0 and kGreen[4], while row 40 gives 26 / 8 = 3
        // and kGreen[1]. State 1 makes every row one step darker, down to kGreen[1].
        const int lvl = std::clamp((y - 14) / 8 + state, 0, 4);
        c.set(x, y, pal::kGreen[4 - std::min(lvl, 3)]);
      }
    for (int k = 0; k < 2; ++k) {
      // The chevrons sit at rows 20 and 31, moved 4 rows down in state 1, so blinking between the
      // open frames makes them step downward.
      const int y = 20 + k * 11 + state * 4;
      Mask chev(48, 48);
      chev.capsule(17, y, 24, y + 6, 1.3).capsule(24, y + 6, 31, y, 1.3);
      c.paint(chev, pal::kWhite);
    }
  } else {
    // The closed door has slats every 4 rows from row 16, each with a dark line on its last row.
    for (int y = 16; y < 48; y += 4) {
      Mask slat(48, 48);
      slat.rect(9, y, 30, 4);
      c.shade(slat, l.metal, kClear);
      c.hline(9, 38, y + 3, l.metal[0]);
    }
    part(c, Mask(48, 48).disc(24, 30, 6), pal::kRed);
    c.rect(22, 28, 5, 5, pal::kInk);
    c.rect(23, 29, 3, 2, pal::kRed[4]);
  }
  // The doorway's edges are drawn last, so they lie over both the light and the slats.
  c.vline(8, 15, 47, pal::kInk);
  c.vline(39, 15, 47, pal::kInk);
  c.hline(8, 39, 15, pal::kInk);
}

void weaponPickup(Canvas& c, const Look& l, int phase) {
  Mask caps(48, 48);
  // Two overlapping rectangles, each longer on one axis, give the capsule notched corners.
  caps.rect(10, 14, 28, 22).rect(12, 12, 24, 26);
  part(c, caps, l.metal);
  c.rect(13, 16, 22, 18, l.glow[1]);
  // The level passed to dither rises from 5 to 9 in phase 1.
  for (int y = 16; y < 34; ++y)
    for (int x = 13; x < 35; ++x)
      if (dither(x, y, 5 + phase * 4)) c.set(x, y, l.glow[2]);
  // The gun inside.
  Mask gun(48, 48);
  gun.rect(15, 21, 16, 6).rect(30, 22, 4, 3).rect(17, 27, 4, 5);
  part(c, gun, pal::kOrange);
  c.hline(17, 28, 22, pal::kYellow[4]);
  c.hline(13, 34, 16, l.glow[4]);
  Mask base(48, 48);
  base.rect(14, 38, 20, 4).rect(10, 42, 28, 5);
  part(c, base, l.dark);
  c.hline(16, 31, 43, phase ? pal::kYellow[4] : pal::kYellow[2]);
  // The halo comes last and only in phase 1, so it is built around the finished capsule, gun and
  // base.
  if (phase) halo(c, pal::kYellow[3], 2, 6);
}

void chip(Canvas& c, const Look& l, int phase) {
  // The chip bobs 2 pixels up in phase 1. Every part below is placed relative to y0.
  const int y0 = 14 - phase * 2;
  Mask pins(48, 48);
  for (int k = 0; k < 4; ++k) {
    // There are four pins per side: top and bottom at x 16, 21, 26 and 31, and left and right at x
    // 11 and x 34.
    pins.rect(16 + k * 5, y0 - 3, 2, 3).rect(16 + k * 5, y0 + 20, 2, 3);
    pins.rect(11, y0 + 3 + k * 5, 3, 2).rect(34, y0 + 3 + k * 5, 3, 2);
  }
  c.shade(pins, l.warm, kClear);
  Mask body(48, 48);
  body.rect(14, y0, 20, 20);
  part(c, body, pal::kGreen);
  c.rect(19, y0 + 5, 10, 10, pal::kInk);
  c.rect(20, y0 + 6, 8, 8, l.warm[3]);
  c.rect(21, y0 + 7, 3, 2, l.warm[4]);
  c.set(16, y0 + 2, pal::kGreen[4]);
  if (phase) {
    halo(c, l.glow[2], 3, 5);
    // These five white pixels form a small plus-shaped sparkle centred at (37, y0 - 3), up and to
    // the right of the chip.
    c.set(37, y0 - 2, pal::kWhite), c.set(38, y0 - 3, pal::kWhite), c.set(36, y0 - 3, pal::kWhite);
    c.set(37, y0 - 4, pal::kWhite), c.set(37, y0 - 3, pal::kWhite);
  }
  // The shadow at row 45 does not use y0, so it stays put while the chip bobs. Pixels that fail
  // dither are set clear.
  for (int x = 18; x < 31; ++x) c.set(x, 45, dither(x, 45, 8) ? l.dark[1] : kClear);
}

// A small machine with a lamp on top; `lit` blinks.
void beaconBox(Canvas& c, const Look& l, bool lit) {
  part(c, box(9, 24, 30, 24), l.metal);
  c.rect(13, 30, 22, 4, l.accent[2]);
  // This cuts 2-pixel ink gaps every 4 pixels into the accent strip, making stripes.
  for (int x = 13; x < 35; x += 4) c.rect(x, 30, 2, 4, pal::kInk);
  c.rect(13, 38, 22, 6, l.dark[1]);
  c.hline(14, 33, 40, l.glow[lit ? 3 : 1]);
  Mask dome(48, 48);
  dome.ellipse(17, 12, 30, 28);
  // Removing row 24 and below keeps only the upper half of the ellipse, which sits on the box.
  dome.subtract(Mask(48, 48).rect(0, 24, 48, 24));
  // When unlit, the red ramp is shifted down so its lightest step is kRed[2].
  c.shade(dome,
          lit ? pal::kRed : Ramp{{pal::kRed[0], pal::kRed[0], pal::kRed[1], pal::kRed[2], pal::kRed[2]}});
  if (lit) {
    c.set(20, 15, pal::kWhite);
    for (int k = 0; k < 5; ++k) {
      // The angles run from 1.1 pi to 1.9 pi in steps of 0.2 pi. Their sines are negative, so the
      // five rays fan out above the lamp, with the middle one (1.5 pi) pointing straight up.
      const double a = 3.14159 * (1.1 + k * 0.2);
      c.line(int(23.5 + 10 * std::cos(a)), int(20 + 10 * std::sin(a)), int(23.5 + 14 * std::cos(a)),
             int(20 + 14 * std::sin(a)), pal::kRed[4]);
    }
  }
  // The collar is drawn last so that it covers the seam between the dome and the box.
  part(c, box(14, 23, 20, 2), l.metal);
}

// A full 48 x 48 armoured power block; `lit` blinks.
void powerBlock(Canvas& c, const Look& l, bool lit) {
  // This covers every pixel of the cell, which is why frames 11 and 12 are full blocks.
  c.rect(0, 0, 48, 48, l.metal[2]);
  // The bevel is three pixels deep. Only the outermost ring (d 0) uses the extreme steps, 4 on the
  // top and left and 0 on the bottom and right.
  for (int d = 0; d < 3; ++d) {
    c.hline(d, 47 - d, d, l.metal[d == 0 ? 4 : 3]);
    c.vline(d, d, 47 - d, l.metal[d == 0 ? 4 : 3]);
    c.hline(d, 47 - d, 47 - d, l.metal[d == 0 ? 0 : 1]);
    c.vline(47 - d, d, 47 - d, l.metal[d == 0 ? 0 : 1]);
  }
  // ((x + y) / 4) % 2 alternates every 4 pixels along the diagonal, giving slanted hazard bands.
  // The same bands are drawn again at rows 35..42.
  for (int y = 5; y < 13; ++y)
    for (int x = 3; x < 45; ++x) c.set(x, y, ((x + y) / 4) % 2 ? pal::kInk : l.warm[3]);
  for (int y = 35; y < 43; ++y)
    for (int x = 3; x < 45; ++x) c.set(x, y, ((x + y) / 4) % 2 ? pal::kInk : l.warm[3]);
  Mask lamp(48, 48);
  // The ink disc is 2 pixels wider than the glass, leaving a dark ring around it.
  lamp.disc(23.5, 23.5, 9);
  c.paint(lamp, pal::kInk);
  Mask glass(48, 48);
  glass.disc(23.5, 23.5, 7);
  c.shade(glass,
          lit ? pal::kGreen
              : Ramp{{pal::kGreen[0], pal::kGreen[0], pal::kGreen[1], pal::kGreen[1], pal::kGreen[2]}},
          kClear);
  if (lit) c.rect(20, 19, 3, 2, pal::kWhite);
  for (int y : {16, 30})
    for (int x : {5, 40}) c.set(x, y, l.metal[4]), c.set(x + 1, y + 1, l.metal[0]);
}

void barrel(Canvas& c, const Look& l) {
  for (int y = 12; y < 48; ++y)
    for (int x = 12; x < 36; ++x) {
      // t runs from 0 at x 12 to 1 at x 35.
      const double t = (x - 12) / 23.0;
      // The ramp index peaks at t 0.3 (around x 19) with step 4. At x 12 it is int(4.3 - 1.95) =
      // 2, and at x 35 it is 4.3 - 4.55, clamped to 0. This puts a highlight left of centre and a
      // dark right edge.
      c.set(x, y, l.accent[std::clamp(int(4.3 - std::abs(t - 0.3) * 6.5), 0, 4)]);
    }
  c.rect(12, 12, 24, 3, l.accent[4]);
  c.hline(12, 35, 20, l.accent[0]);
  c.hline(12, 35, 40, l.accent[0]);
  Mask sym(48, 48);
  sym.poly({24, 24, 30, 35, 18, 35});
  c.paint(sym, l.warm[3]);
  c.rect(23, 28, 2, 4, pal::kInk);
  c.set(23, 33, pal::kInk), c.set(24, 33, pal::kInk);
  c.outline(pal::kInk);
}

void smallCrate(Canvas& c, const Look& l) {
  part(c, box(6, 16, 36, 32), l.wood);
  Mask brace(48, 48);
  // The two capsules cross corner to corner, forming an X brace.
  brace.capsule(9, 19, 38, 44, 1.6).capsule(38, 19, 9, 44, 1.6);
  c.shade(brace, l.wood, l.wood[0]);
  c.frame(9, 19, 30, 26, l.wood[0]);
}

void tank(Canvas& c, const Look& l) {
  Mask t(48, 48);
  // Two ellipses capping a rectangle make an upright cylinder from row 10 to row 46.
  t.ellipse(8, 10, 39, 20).rect(8, 15, 32, 26).ellipse(8, 36, 39, 46);
  part(c, t, l.glow);
  c.rect(16, 22, 16, 10, l.dark[1]);
  // The 14-pixel gauge is filled to 14 * 2 / 3 = 9 pixels by integer division.
  c.rect(17, 23, 14 * 2 / 3, 8, l.warm[3]);
  c.hline(12, 35, 14, l.glow[4]);
}

// A ceiling cannon whose barrel points down at x 10..21; up when flipped.
void cannon(Canvas& c, const Look& l) {
  // The mounting plate spans the full width of the top 7 rows.
  part(c, box(0, 0, 48, 7), l.dark);
  Mask house(48, 48);
  house.rect(2, 6, 32, 20).rect(4, 26, 24, 3);
  part(c, house, l.metal);
  c.rect(6, 11, 24, 4, l.accent[2]);
  for (int x = 6; x < 30; x += 6) c.rect(x, 11, 3, 4, pal::kInk);
  c.set(30, 19, l.accent[4]);
  Mask barrel(48, 48);
  // The barrel covers x 10..21, and the muzzle is wider on both sides below it.
  barrel.rect(10, 28, 12, 14);
  part(c, barrel, l.metal);
  Mask muzzle(48, 48);
  muzzle.rect(8, 40, 16, 6);
  part(c, muzzle, l.dark);
  c.rect(13, 44, 6, 2, pal::kInk);
  c.hline(13, 18, 43, l.warm[3]);
}

void checkpoint(Canvas& c, const Look& l) {
  part(c, box(12, 42, 24, 6), l.metal);
  part(c, box(22, 13, 4, 30), l.metal);
  Mask head(48, 48);
  // The head spans x 15..32 and rows 1..16, on top of the post that starts at row 13.
  head.ellipse(15, 1, 32, 16);
  part(c, head, l.dark);
  Mask glass(48, 48);
  // This ellipse matches the glass of the HUD's lit checkpoint mark, so the mark lines up when
  // drawn over this object.
  glass.ellipse(18, 4, 29, 13);
  // The ramp is built step by step from l.dark, so it equals l.dark.
  c.shade(glass, Ramp{{l.dark[0], l.dark[1], l.dark[2], l.dark[3], l.dark[4]}}, kClear);
  c.set(20, 6, l.dark[4]);
  part(c, box(14, 15, 20, 3), l.metal);
}

void worldBlock(Canvas& c, const Look& l, int p) {
  const Ramp stone{{hex(0x1c2018), hex(0x343a2c), hex(0x555c44), hex(0x7c8460), hex(0xaab08a)}};
  Mask m(48, 48);
  // p 0 starts 2 pixels in on the left and p 2 ends 2 pixels short on the right, while p 1 fills
  // the width. A row of three cells therefore shows inset ends.
  m.rect(p == 0 ? 2 : 0, 18, 48 - (p == 0 ? 2 : 0) - (p == 2 ? 2 : 0), 30);
  part(c, m, stone);
  for (int y = 20; y < 47; ++y)
    for (int x = 0; x < 48; ++x)
      if (m.get(x, y) && noise01(x, y, 17 + p) < 0.08) c.set(x, y, stone[1]);
  c.hline(0, 47, 32, stone[1]);
  // The vertical joints are 16 apart, starting at x 14 in the left cell and x 6 otherwise.
  for (int x = (p == 0 ? 14 : 6); x < 46; x += 16) c.vline(x, 33, 46, stone[1]);
  // Moss along the top.
  for (int x = 0; x < 48; ++x) {
    if (!m.get(x, 18)) continue;
    // The moss is 2 to 4 rows deep. Hashing x / 2 gives each pair of columns the same depth.
    const int t = 2 + int(hash3(x / 2, 0, 5 + p) % 3);
    for (int y = 18; y < 18 + t; ++y) c.set(x, y, y == 18 ? l.plant[4] : l.plant[3]);
  }
  // Carved rune in the middle.
  c.rect(21, 36, 6, 6, stone[0]);
  // The rune glows only in the middle cell.
  c.rect(22, 37, 4, 4, p == 1 ? l.glow[3] : stone[1]);
}

// The brass plaque of the ending hall, three cells wide: "JOURNEY'S END"
// engraved on a dark face between two small stars, bolted to the wall.
// `part` 0, 1, 2 is the left, middle and right cell.
void endPlaque(Canvas& c, const Look& l, int part) {
  // The plaque is three cells wide: 144 = 3 x 48.
  constexpr int kW = 144;
  constexpr const char* kWords = "JOURNEY'S END";
  Canvas whole(kW, 48);
  const Ramp& brass = l.warm;
  Mask plate(kW, 48);
  plate.rect(4, 9, kW - 8, 30).rect(6, 7, kW - 12, 34);
  whole.shade(plate, brass);
  // The face: a dark inset with a thin brass line inside it.
  whole.rect(10, 12, kW - 20, 24, l.dark[0]);
  for (int y = 12; y < 36; ++y)
    for (int x = 10; x < kW - 10; ++x)
      if (dither(x, y, 2)) whole.set(x, y, l.dark[1]);
  whole.frame(12, 14, kW - 24, 20, brass[1]);
  whole.hline(10, kW - 11, 12, pal::kInk);
  whole.vline(10, 12, 35, pal::kInk);
  // The words, cut in and filled with light brass.
  const int tx = (kW - textWidth(kWords)) / 2;
  // The ink copy is offset one pixel down and to the right beneath the brass text, giving it a
  // cut-in edge.
  drawText(whole, kWords, tx + 1, 17, pal::kInk);
  drawText(whole, kWords, tx, 16, brass[4]);
  // A small four-pointed star either side of the words.
  for (const int sx : {tx - 9, tx + textWidth(kWords) + 8}) {
    whole.vline(sx, 20, 28, brass[3]);
    whole.hline(sx - 4, sx + 4, 24, brass[3]);
    whole.rect(sx - 1, 23, 3, 3, brass[4]);
  }
  // Four bolts in the rim.
  for (const int bx : {8, kW - 9})
    for (const int by : {10, 37}) {
      whole.set(bx, by, brass[4]);
      whole.set(bx + 1, by + 1, brass[0]);
    }
  // Every call draws the whole plaque and keeps only the 48-pixel slice for `part`. Frames 37, 38
  // and 39 placed side by side therefore join without seams.
  c.blit(whole.crop(48 * part, 0, 48, 48), 0, 0);
}

}  // namespace obj

namespace {

using namespace obj;
namespace sc = scenery;

// What each frame of an object sheet shows: entry k draws frame k.
constexpr WorldFrameArt kObjectFrames[64] = {
    [](Canvas&, const Look&, int) {},                                // 0: clear, drawn in every empty cell
    [](Canvas& c, const Look& l, int) { teleporter(c, l, 0); },      // 1
    [](Canvas& c, const Look& l, int) { teleporter(c, l, 1); },      // 2
    [](Canvas& c, const Look& l, int) { exitDoor(c, l, 0); },        // 3
    [](Canvas& c, const Look& l, int) { exitDoor(c, l, 1); },        // 4
    [](Canvas& c, const Look& l, int) { weaponPickup(c, l, 0); },    // 5
    [](Canvas& c, const Look& l, int) { weaponPickup(c, l, 1); },    // 6
    [](Canvas& c, const Look& l, int) { chip(c, l, 0); },            // 7
    [](Canvas& c, const Look& l, int) { chip(c, l, 1); },            // 8
    [](Canvas& c, const Look& l, int) { beaconBox(c, l, false); },   // 9
    [](Canvas& c, const Look& l, int) { beaconBox(c, l, true); },    // 10
    [](Canvas& c, const Look& l, int) { powerBlock(c, l, false); },  // 11
    [](Canvas& c, const Look& l, int) { powerBlock(c, l, true); },   // 12
    [](Canvas& c, const Look& l, int) { barrel(c, l); },             // 13
    [](Canvas& c, const Look& l, int) { smallCrate(c, l); },         // 14
    [](Canvas& c, const Look& l, int) { cannon(c, l); },             // 15
    [](Canvas& c, const Look& l, int) { tank(c, l); },               // 16
    [](Canvas& c, const Look& l, int) {                              // 17
      cannon(c, l);
      c = c.flipped();
    },
    [](Canvas& c, const Look& l, int) { sc::wallLamp(c, l); },               // 18
    [](Canvas& c, const Look& l, int) { sc::monitor(c, l, 0); },             // 19
    [](Canvas& c, const Look& l, int) { sc::monitor(c, l, 1); },             // 20
    [](Canvas& c, const Look& l, int) { sc::sign(c, l, "B-1", l.accent); },  // 21
    [](Canvas& c, const Look& l, int) { sc::arrowSign(c, l, true); },        // 22
    [](Canvas& c, const Look& l, int) { sc::arrowSign(c, l, false); },       // 23
    [](Canvas& c, const Look& l, int) { sc::valve(c, l); },                  // 24
    [](Canvas& c, const Look& l, int) { sc::fan(c, l, 0); },                 // 25
    [](Canvas& c, const Look& l, int) { sc::plant(c, l, 0); },               // 26
    [](Canvas& c, const Look& l, int) { sc::boxes(c, l); },                  // 27
    [](Canvas& c, const Look& l, int) { sc::barrels(c, l); },                // 28
    [](Canvas& c, const Look& l, int) { sc::locker(c, l); },                 // 29
    [](Canvas& c, const Look& l, int) { sc::rack(c, l, 5); },                // 30
    [](Canvas& c, const Look& l, int) { sc::antenna(c, l); },                // 31
    [](Canvas& c, const Look& l, int) { sc::chain(c, l); },                  // 32
    [](Canvas& c, const Look& l, int) { sc::ladder(c, l); },                 // 33
    [](Canvas& c, const Look& l, int) { sc::console(c, l); },                // 34
    [](Canvas& c, const Look& l, int) { sc::extinguisher(c, l); },           // 35
    [](Canvas& c, const Look& l, int) { sc::bones(c, l); },                  // 36
    [](Canvas& c, const Look& l, int) { endPlaque(c, l, 0); },               // 37
    [](Canvas& c, const Look& l, int) { endPlaque(c, l, 1); },               // 38
    [](Canvas& c, const Look& l, int) { endPlaque(c, l, 2); },               // 39
    [](Canvas& c, const Look& l, int) { sc::pipeRun(c, l, 1); },             // 40
    [](Canvas& c, const Look& l, int) { sc::poster(c, l, 0); },              // 41
    [](Canvas& c, const Look& l, int) { checkpoint(c, l); },                 // 42
    [](Canvas& c, const Look& l, int) { sc::poster(c, l, 1); },              // 43
    [](Canvas& c, const Look& l, int) { sc::sign(c, l, "LAB", l.glow); },    // 44
    [](Canvas& c, const Look& l, int) { exitDoor(c, l, 2); },                // 45
    [](Canvas& c, const Look& l, int) { sc::plant(c, l, 1); },               // 46
    [](Canvas& c, const Look& l, int) { sc::rack(c, l, 9); },                // 47
    [](Canvas& c, const Look& l, int world) {                                // 48
      // Frames 48..50 are stone blocks in world 1 and railing pieces in the other worlds. `world`
      // selects which, while `l` only colours them.
      if (world == 1)
        worldBlock(c, l, 0);
      else
        sc::railing(c, l, 0);
    },
    [](Canvas& c, const Look& l, int world) {  // 49
      if (world == 1)
        worldBlock(c, l, 1);
      else
        sc::railing(c, l, 1);
    },
    [](Canvas& c, const Look& l, int world) {  // 50
      if (world == 1)
        worldBlock(c, l, 2);
      else
        sc::railing(c, l, 2);
    },
    [](Canvas& c, const Look& l, int) { sc::sign(c, l, "ALERT", l.warm); },  // 51
    [](Canvas& c, const Look& l, int) { sc::fan(c, l, 1); },                 // 52
    [](Canvas& c, const Look& l, int) { sc::vines(c, l, 3); },               // 53
    [](Canvas& c, const Look& l, int) { sc::icicles(c, l, 4); },             // 54
    [](Canvas& c, const Look& l, int) { sc::mushrooms(c, l, false); },       // 55
    [](Canvas& c, const Look& l, int) { sc::crystalCluster(c, l, false); },  // 56
    [](Canvas& c, const Look& l, int) { sc::sign(c, l, "B-2", l.accent); },  // 57
    [](Canvas& c, const Look& l, int) { sc::monitor(c, l, 2); },             // 58
    [](Canvas& c, const Look& l, int) { sc::torch(c, l, 0); },               // 59
    [](Canvas& c, const Look& l, int) { sc::torch(c, l, 1); },               // 60
    [](Canvas& c, const Look& l, int world) {                                // 61
      // Frames 61 and 62 draw mushrooms in world 1 and crystal clusters elsewhere, with the second
      // argument false in frame 61 and true in frame 62.
      if (world == 1)
        sc::mushrooms(c, l, false);
      else
        sc::crystalCluster(c, l, false);
    },
    [](Canvas& c, const Look& l, int world) {  // 62
      if (world == 1)
        sc::mushrooms(c, l, true);
      else
        sc::crystalCluster(c, l, true);
    },
    [](Canvas& c, const Look& l, int) { sc::sign(c, l, "SKV", l.glow); },  // 63
};

}  // namespace

void addObjects(ArtSet& set) {
  // The world numbers 0, 1 and 9 are the three that lookOf tells apart, so each sheet gets its own
  // look.
  addWorldSheets(set, {{assets::pic::plane2, 0}, {assets::pic::plane2_2, 1}, {assets::pic::plane2_tovel, 9}},
                 kObjectFrames);
}

}  // namespace art
