// HUD pieces: the gauge frame and its red, yellow and green segments (16
// pixels apart), the chip icon, the checkpoint mark and the black tile.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "look.h"
#include "objects.h"

namespace art {
namespace {

constexpr int kGaugeW = 98;  // six slots of 16 pixels plus the rim
constexpr int kGaugeH = 16;
constexpr int kSegW = 14;

Canvas gaugeFrame() {
  Canvas c(kGaugeW, kGaugeH, pal::kInk);
  const Ramp& r = pal::kSteel;
  c.hline(0, kGaugeW - 1, 0, r[3]);
  c.vline(0, 0, kGaugeH - 1, r[3]);
  c.hline(1, kGaugeW - 1, kGaugeH - 1, r[1]);
  c.vline(kGaugeW - 1, 1, kGaugeH - 1, r[1]);
  c.hline(1, kGaugeW - 2, 1, r[2]);
  c.hline(1, kGaugeW - 2, kGaugeH - 2, r[2]);
  for (int k = 0; k < 6; ++k) {
    const int x = 2 + 16 * k;
    c.rect(x, 2, kSegW, kGaugeH - 4, pal::kSlate[0]);
    c.hline(x, x + kSegW - 1, kGaugeH - 3, pal::kSlate[1]);
    if (k > 0) c.rect(x - 2, 2, 2, kGaugeH - 4, r[1]);
  }
  // A small dim bolt in the first slot, shown where no segment covers it.
  const int bx = 6;
  c.line(bx + 4, 4, bx + 1, 8, pal::kSlate[3]);
  c.hline(bx + 1, bx + 5, 8, pal::kSlate[3]);
  c.line(bx + 5, 8, bx + 2, 12, pal::kSlate[3]);
  return c;
}

Canvas segment(const Ramp& r) {
  Canvas c(kSegW, kGaugeH);
  for (int y = 2; y < kGaugeH - 2; ++y)
    for (int x = 0; x < kSegW; ++x) {
      Rgba col = r[3];
      if (y == 2 || x == 0)
        col = r[4];
      else if (y == kGaugeH - 3 || x == kSegW - 1)
        col = r[1];
      else if (y > 8)
        col = r[2];
      c.set(x, y, col);
    }
  c.set(2, 4, pal::kWhite);
  c.set(3, 4, r[4]);
  return c;
}

Canvas chipIcon() {
  Canvas c(22, 22);
  Mask pins(22, 22);
  for (int k = 0; k < 3; ++k) {
    pins.rect(6 + k * 4, 1, 2, 3).rect(6 + k * 4, 18, 2, 3);
    pins.rect(1, 6 + k * 4, 3, 2).rect(18, 6 + k * 4, 3, 2);
  }
  c.shade(pins, pal::kYellow, kClear);
  Mask body(22, 22);
  body.rect(4, 4, 14, 14);
  c.shade(body, pal::kGreen);
  c.rect(8, 8, 6, 6, pal::kInk);
  c.rect(9, 9, 4, 4, pal::kYellow[3]);
  c.set(9, 9, pal::kYellow[4]);
  return c;
}

// The lit lamp drawn over the checkpoint object the hero touched last.
Canvas checkpointMark() {
  Canvas c(48, 48);
  Mask glass(48, 48);
  glass.ellipse(18, 4, 29, 13);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      if (glass.get(x, y)) c.set(x, y, y < 7 ? pal::kGreen[4] : pal::kGreen[3]);
  c.set(20, 6, pal::kWhite), c.set(21, 6, pal::kWhite);
  // Rays around the lamp head.
  for (int k = 0; k < 9; ++k) {
    const double a = 3.14159 * (0.95 + k * 0.1375);
    c.line(int(23.5 + 10 * std::cos(a)), int(8.5 + 8 * std::sin(a)), int(23.5 + 13 * std::cos(a)),
           int(8.5 + 11 * std::sin(a)), pal::kGreen[4]);
  }
  // A small tick on the base plate.
  c.line(18, 45, 20, 47, pal::kGreen[4]);
  c.line(20, 47, 25, 42, pal::kGreen[4]);
  return c;
}

}  // namespace

void addHud(ArtSet& set) {
  addSingle(set, assets::pic::qd_indicator, gaugeFrame());
  addSingle(set, assets::pic::qd_indicator_red, segment(pal::kRed));
  addSingle(set, assets::pic::qd_indicator_yellow, segment(pal::kYellow));
  addSingle(set, assets::pic::qd_indicator_green, segment(pal::kGreen));
  addSingle(set, assets::pic::qd_chip, chipIcon());
  addSingle(set, assets::pic::qdsave, checkpointMark());
  addSingle(set, assets::pic::tile_black, Canvas(48, 48, kBlack));
}

}  // namespace art
