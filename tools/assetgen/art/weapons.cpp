// Shots of the five weapons, the explosion, the monsters' bullets and the
// cannon shell. Each weapon looks stronger than the one before: a thin yellow
// dart, a double orange bolt, a cyan wave, a rocket, a tall violet blade.
// Every shot fills the box that the game tests it with; the monsters'
// bullets stay inside both the boxes that kill and the boxes that hit walls.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace art {
namespace {

// Energy along a horizontal capsule: white core, ramp outwards.
void bolt(Canvas& c, double x0, double x1, double y, double r, const Ramp& ramp, uint32_t seed) {
  // For each pixel, t clamps its projection onto the segment x0..x1, so dx and dy measure to the
  // nearest point on the axis and d is that distance in radii; pixels past d = 1 stay untouched.
  // x1 must differ from x0.
  for (int j = 0; j < c.h(); ++j)
    for (int i = 0; i < c.w(); ++i) {
      const double t = std::clamp((i - x0) / (x1 - x0), 0.0, 1.0);
      const double dx = i - (x0 + t * (x1 - x0)), dy = j - y;
      const double d = std::sqrt(dx * dx + dy * dy) / r;
      if (d > 1.0) continue;
      const double n = noise01(i, j, seed) * 0.25;
      // Noise only shifts the inner two bands; the outer two depend on d alone, so the rim stays
      // smooth. In weapon2's lower bolt (y 7, r 2.6) pixel (10, 9) has d = 0.77 and lands in
      // ramp[3].
      Rgba col = d + n < 0.45 ? pal::kWhite : (d + n < 0.75 ? ramp[4] : (d < 0.9 ? ramp[3] : ramp[2]));
      c.set(i, j, col);
    }
}

Canvas weapon1(int f) {
  // A short pulsing dart with sparks at both ends (one picture serves both ways).
  Canvas c(32, 8);
  // grow steps 0, 0.6, 1.2, 1.8, so the dart lengthens over four frames and repeats across the
  // eight.
  const double grow = (f % 4) * 0.6;
  bolt(c, 9 - grow, 22 + grow, 3.5, 2.6, pal::kYellow, 100 + f);
  for (int k = 0; k < 4; ++k) {
    // Odd k puts a spark at the front end (x 26..30), even k at the back (x 1..5), in rows 2..5,
    // the first two brighter; the hash takes f, so sparks move each frame.
    const int x = (k % 2) ? 26 + int(hash3(k, f, 9) % 5) : 1 + int(hash3(k, f, 9) % 5);
    c.set(x, 2 + int(hash3(k, f, 10) % 4), k < 2 ? pal::kYellow[4] : pal::kYellow[3]);
  }
  return c;
}

Canvas weapon2() {
  Canvas c(28, 10);
  // Two bolts one above the other, joined at each end by a short bar between them.
  bolt(c, 4, 23, 2.5, 2.6, pal::kOrange, 200);
  bolt(c, 4, 23, 7, 2.6, pal::kOrange, 201);
  c.rect(2, 4, 3, 2, pal::kOrange[3]);
  c.rect(23, 4, 3, 2, pal::kOrange[3]);
  return c;
}

// A crescent bulging towards the flight direction (right), 38 x 45.
Canvas weapon3(int f) {
  Canvas c(38, 45);
  for (int j = 0; j < 45; ++j)
    for (int i = 0; i < 38; ++i) {
      const double dy = (j - 22.0) / 22.5;
      // The front edge bulges: 36 at the middle row (dy = 0), about 20 at the top and bottom; the
      // inner edge sits 10 behind at the middle and about 6 at the ends, so the crescent thins
      // towards its tips.
      const double outer = 16 + 20 * std::sqrt(std::max(0.0, 1 - dy * dy));
      const double inner = outer - 10 + std::abs(dy) * 4;
      if (i > outer || i < inner) continue;
      const double t = (i - inner) / std::max(1.0, outer - inner);  // 1 at the front edge
      // The sine shifts with f, so the four frames ripple the bands along the crescent.
      const double shimmer = 0.15 * std::sin(j * 0.9 + f * 1.6);
      Rgba col = t + shimmer > 0.75 ? pal::kWhite : (t + shimmer > 0.45 ? pal::kCyan[4] : pal::kCyan[3]);
      if (t < 0.2) col = pal::kCyan[2];
      c.set(i, j, col);
    }
  for (int k = 0; k < 6; ++k) {
    // Six loose specks trail behind, at x 4..17.
    const int j = int(hash3(k, f, 33) % 45), i = 4 + int(hash3(k, f, 34) % 14);
    c.set(i, j, pal::kCyan[3]);
  }
  return c;
}

// A rocket flying right, 34 x 14; the flame flickers through three pictures.
Canvas weapon4(int f) {
  Canvas c(34, 14);
  Mask body(34, 14);
  // The body is a rectangle with a triangular nose; the fins are shaded first so the body covers
  // their roots.
  body.rect(11, 4, 17, 6).poly({27, 4, 33, 7, 27, 10});
  Mask fins(34, 14);
  fins.poly({11, 4, 17, 4, 12, 0, 10, 0}).poly({11, 10, 17, 10, 12, 14, 10, 14});
  c.shade(fins, pal::kRed, kClear);
  c.shade(body, pal::kSteel, kClear);
  c.rect(22, 5, 2, 4, pal::kRed[3]);
  // The flame is 5, 8 or 11 pixels long and runs from x 11 - len to 10, right behind the body.
  // Pixels nearer its far end are skipped, more so away from the axis, so longer flames taper; at
  // length 5 the cut-off never exceeds 0 and the flame is drawn whole.
  const int len = 5 + f * 3;
  for (int i = 0; i < len; ++i)
    for (int j = 4; j < 10; ++j) {
      const double d = std::abs(j - 6.5) / 3.0 + double(len - i) / len * 0.2;
      if (i < len - 9 + int(d * 4)) continue;
      const int x = 11 - len + i;
      c.set(x, j, d < 0.35 ? pal::kWhite : (d < 0.7 ? pal::kYellow[4] : pal::kOrange[3]));
    }
  // The outline comes last so it wraps the flame as well as the body.
  c.outline(pal::kInk);
  return c;
}

// A tall violet blade bulging right, 34 x 76.
Canvas weapon5() {
  Canvas c(34, 76);
  for (int j = 0; j < 76; ++j)
    for (int i = 0; i < 34; ++i) {
      const double dy = (j - 37.5) / 38.0;
      // The crescent of weapon3 at a larger size: front at 33 on the middle row and near 8 at the
      // tips, 14 thick at the middle and about 6 at the ends.
      const double outer = 8 + 25 * std::sqrt(std::max(0.0, 1 - dy * dy));
      const double inner = outer - 14 + std::abs(dy) * 8;
      if (i > outer || i < inner) continue;
      const double t = (i - inner) / std::max(1.0, outer - inner);
      const double n = noise01(i, j, 55) * 0.2;
      Rgba col = t + n > 0.8 ? pal::kWhite : (t + n > 0.55 ? pal::kPurple[4] : pal::kPurple[3]);
      if (t < 0.15) col = pal::kPurple[2];
      c.set(i, j, col);
    }
  // Fourteen specks scattered over the first 12 columns, behind the blade.
  for (int k = 0; k < 14; ++k) c.set(int(hash3(k, 0, 56) % 12), int(hash3(k, 1, 56) % 76), pal::kPurple[4]);
  return c;
}

Canvas explosion(int f) {
  Canvas c(48, 48);
  // f must be 0..7. The radius grows to 22 by frame 5 and holds while the last frames turn to
  // smoke. Noise moves d by up to 0.25 either way, so the edge is ragged.
  const double radius[8] = {7, 12, 16, 19, 21, 22, 22, 22};
  const double R = radius[f];
  for (int j = 0; j < 48; ++j)
    for (int i = 0; i < 48; ++i) {
      const double dx = i - 23.5, dy = j - 23.5;
      const double d = std::sqrt(dx * dx + dy * dy) / R + (valueNoise(i, j, 5, 70 + f) - 0.5) * 0.5;
      if (d > 1.0) continue;
      Rgba col;
      // Frame 0 is a white flash, 1..2 a banded fireball, 3..4 cooling orange and red with a grey
      // rim, 5..7 smoke.
      if (f == 0)
        col = d < 0.6 ? pal::kWhite : pal::kYellow[4];
      else if (f <= 2)
        col = d < 0.35 ? pal::kWhite
                       : (d < 0.6 ? pal::kYellow[4] : (d < 0.85 ? pal::kYellow[3] : pal::kOrange[3]));
      else if (f <= 4) {
        if (d < 0.3 && f == 3)
          col = pal::kYellow[4];
        else if (d < 0.55)
          col = pal::kOrange[3];
        else if (d < 0.8)
          col = pal::kRed[2];
        else
          col = pal::kSteel[1];
      } else {
        // Smoke thinning out, a few embers.
        const int density = 16 - (f - 4) * 4;
        // Smoke: the dither amount falls 12, 8, 4 over frames 5..7 while the hole in the middle
        // widens to d < 0.25, 0.5, 0.75.
        if (!dither(i, j, density) || d < 0.25 * (f - 4)) continue;
        col = d < 0.6 ? pal::kSteel[2] : pal::kSteel[1];
        if (noise01(i, j, f) > 0.95) col = pal::kOrange[3];
      }
      c.set(i, j, col);
    }
  // Eight rays 0.785 radians apart, 14 pixels long in frame 0 and 20 in frame 1.
  if (f <= 1) {
    for (int k = 0; k < 8; ++k) {
      const double a = k * 0.785 + 0.3;
      const double len = f == 0 ? 14 : 20;
      c.line(24, 24, int(24 + len * std::cos(a)), int(24 + len * std::sin(a)), pal::kYellow[4]);
    }
  }
  // Only the fire frames 2..4 get a dark red outline.
  if (f >= 2 && f <= 4) c.outline(pal::kRed[0]);
  return c;
}

// Monster bullets, 48 x 48 pictures: 0 walker left, 1 walker right, 2 bomb,
// 3 horizontal turret, 4 vertical turret; 5..7 spare sparks.
Canvas bullet(int k) {
  Canvas c(48, 48);
  switch (k) {
    case 0:
    case 1: {
      // The trail fades out to the right of the bolt (x 28..34); picture 1 is the mirror image of
      // picture 0.
      bolt(c, 17, 27, 13, 4.5, pal::kRed, 300);
      for (int i = 28; i < 35; ++i)
        if (dither(i, 13, 12 - (i - 28) * 2))
          c.set(i, 13, pal::kRed[3]), c.set(i, 12 + (i % 2) * 2, pal::kRed[2]);
      c.outline(pal::kRed[0]);
      if (k == 1) c = c.mirrored();
      break;
    }
    case 2: {
      Mask fins(48, 48);
      fins.poly({19, 2, 28, 2, 26, 8, 21, 8});
      c.shade(fins, pal::kSteel);
      Mask b(48, 48);
      // The bomb is a slate disc centred at (23.5, 14) under its fins.
      b.disc(23.5, 14, 7.5);
      c.shade(b, pal::kSlate);
      c.rect(20, 10, 2, 2, pal::kSteel[4]);
      c.rect(21, 17, 6, 2, pal::kRed[3]);
      break;
    }
    case 3: {
      Mask ball(48, 48);
      ball.disc(24, 16, 9);
      for (int j = 0; j < 48; ++j)
        for (int i = 0; i < 48; ++i) {
          if (!ball.get(i, j)) continue;
          // Shading is measured from (22, 14), up and left of the disc centre (24, 16), so the
          // ball looks lit from the top left.
          const double d = std::hypot(i - 22.0, j - 14.0) / 10.0;
          c.set(i, j, d < 0.3 ? pal::kWhite : (d < 0.6 ? pal::kPurple[4] : pal::kPurple[3]));
        }
      c.outline(pal::kPurple[1]);
      // Six dots at whole-radian angles 0..5 around the ball.
      for (int a = 0; a < 6; ++a)
        c.set(int(24 + 12 * std::cos(a)), int(16 + 11 * std::sin(a)), pal::kPurple[4]);
      break;
    }
    case 4: {
      Mask m(48, 48);
      m.capsule(27.5, 4, 27.5, 21, 3.5);
      for (int j = 0; j < 48; ++j)
        for (int i = 0; i < 48; ++i)
          if (m.get(i, j)) c.set(i, j, std::abs(i - 27.5) < 1.5 ? pal::kWhite : pal::kCyan[3]);
      c.outline(pal::kCyan[1]);
      break;
    }
    default:
      for (int n = 0; n < 8; ++n) {
        // Spare sparks: a ring of eight dots around (24, 12), turned by k radians so pictures 5..7
        // differ.
        const double a = n * 0.785 + k;
        c.set(int(24 + 6 * std::cos(a)), int(12 + 6 * std::sin(a)), pal::kYellow[4]);
      }
      c.set(24, 12, pal::kWhite);
      break;
  }
  return c;
}

Canvas shell() {
  Canvas c(32, 12);
  for (int j = 0; j < 12; ++j)
    for (int i = 0; i < 32; ++i) {
      // An ellipse with half-axes 11 and 6 about (15.5, 5.5), banded white to red from centre to
      // rim.
      const double dx = (i - 15.5) / 11.0, dy = (j - 5.5) / 6.0;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d > 1.0) continue;
      c.set(i, j,
            d < 0.35 ? pal::kWhite
                     : (d < 0.65 ? pal::kYellow[4] : (d < 0.85 ? pal::kOrange[3] : pal::kRed[2])));
    }
  return c;
}

}  // namespace

void addWeapons(ArtSet& set) {
  std::vector<Canvas> w1, w3, w3r, w4, w4r, boom, bullets;
  for (int f = 0; f < 8; ++f) w1.push_back(weapon1(f));
  // Rightward pictures are drawn once and each left-facing one is its mirror; back() is the
  // picture just pushed.
  for (int f = 0; f < 4; ++f) w3r.push_back(weapon3(f)), w3.push_back(w3r.back().mirrored());
  for (int f = 0; f < 3; ++f) w4r.push_back(weapon4(f)), w4.push_back(w4r.back().mirrored());
  for (int f = 0; f < 8; ++f) boom.push_back(explosion(f));
  for (int k = 0; k < 8; ++k) bullets.push_back(bullet(k));
  addSheet(set, assets::pic::weapon1, w1);
  addSingle(set, assets::pic::weapon2, weapon2());
  addSheet(set, assets::pic::weapon3, w3);
  addSheet(set, assets::pic::weapon3r, w3r);
  addSheet(set, assets::pic::weapon4, w4);
  addSheet(set, assets::pic::weapon4r, w4r);
  // weapon5r is the blade as drawn and weapon5 its mirror, the same split as weapons 3 and 4.
  addSingle(set, assets::pic::weapon5, weapon5().mirrored());
  addSingle(set, assets::pic::weapon5r, weapon5());
  addSheet(set, assets::pic::qd_boom, boom);
  addSheet(set, assets::pic::nogi_pulya, bullets);
  addSingle(set, assets::pic::qd_pucha1_puli, shell());
}

}  // namespace art
