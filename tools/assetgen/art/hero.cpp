// The hero: an armoured explorer drawn from a small jointed figure, posed for
// standing, turning, jumping, walking and the teleport dissolve.
//
// Every picture is 48 x 88 and faces right when drawn; the left-facing ones
// are mirrors. The soles rest on row 83 (the game puts the feet at y + 84),
// the body spans about x 15..33 and the gun's muzzle sits at x 42, y 43, where
// shots leave it.
#include <algorithm>
#include <cmath>

#include "art.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSole = 83;  // last row of the boots
constexpr double kThigh = 16;
constexpr double kShin = 16;

enum class View { Side, ThreeQuarter, Front };

struct Leg {
  double hip = 0;   // thigh angle from the vertical, forward positive
  double knee = 0;  // how far the shin folds back from the thigh
};

struct Pose {
  View view = View::Side;
  Leg front, back;      // near and far leg (side views)
  double armSwing = 0;  // far arm, forward positive
  double gunLift = 0;   // gun arm raised by this many pixels
  int crouch = 0;       // extra drop of the body (take-off)
};

// Armour, suit and gun colours.
const Ramp& armour() { return pal::kOrange; }
const Ramp& suit() { return pal::kSlate; }
const Ramp& metal() { return pal::kSteel; }

// The same ramp one step darker, for the far limbs.
Ramp darker(const Ramp& r) { return Ramp{{r[0], r[0], r[1], r[2], r[3]}}; }

struct Point {
  double x, y;
};

// Knee and ankle of a leg from its hip.
void legJoints(Point hip, const Leg& l, Point& knee, Point& ankle) {
  knee = {hip.x + kThigh * std::sin(l.hip), hip.y + kThigh * std::cos(l.hip)};
  const double s = l.hip - l.knee;
  ankle = {knee.x + kShin * std::sin(s), knee.y + kShin * std::cos(s)};
}

void drawLeg(Canvas& c, Point hip, const Leg& l, bool far) {
  Point knee, ankle;
  legJoints(hip, l, knee, ankle);
  const Ramp s = far ? darker(suit()) : suit();
  const Ramp a = far ? darker(armour()) : armour();
  const Ramp m = far ? darker(metal()) : metal();
  Mask thigh(c.w(), c.h());
  thigh.capsule(hip.x, hip.y, knee.x, knee.y, 3.4);
  c.shade(thigh, s);
  Mask shin(c.w(), c.h());
  shin.capsule(knee.x, knee.y, ankle.x, ankle.y, 3.0);
  c.shade(shin, a);
  Mask pad(c.w(), c.h());
  pad.disc(knee.x + 0.5, knee.y, 2.6);
  c.shade(pad, m);
  // The boot: a rounded block from the heel to the toe, sole at the bottom.
  Mask boot(c.w(), c.h());
  const int ax = int(std::lround(ankle.x)), ay = int(std::lround(ankle.y));
  boot.rect(ax - 3, ay - 1, 9, 4).rect(ax - 2, ay - 2, 6, 1);
  c.shade(boot, m);
  c.hline(ax - 3, ax + 5, ay + 2, far ? pal::kInk : m[0]);
}

void drawSideBody(Canvas& c, const Pose& p, int dy) {
  const Point hip{24, 48.0 + dy};
  // Far arm, far leg, backpack.
  {
    const double sx = 22, sy = 25 + dy;
    const double ex = sx + 9 * std::sin(p.armSwing), ey = sy + 9 * std::cos(p.armSwing);
    const double hx = ex + 8 * std::sin(p.armSwing + 0.35), hy = ey + 8 * std::cos(p.armSwing + 0.35);
    Mask arm(c.w(), c.h());
    arm.capsule(sx, sy, ex, ey, 2.8).capsule(ex, ey, hx, hy, 2.6);
    c.shade(arm, darker(suit()));
    Mask glove(c.w(), c.h());
    glove.disc(hx, hy + 1, 2.4);
    c.shade(glove, darker(metal()));
  }
  drawLeg(c, {hip.x - 2, hip.y}, p.back, true);
  {
    Mask pack(c.w(), c.h());
    pack.rect(13, 22 + dy, 6, 20).rect(14, 21 + dy, 4, 1);
    c.shade(pack, metal());
    c.set(15, 25 + dy, pal::kCyan[4]);
    c.set(15, 27 + dy, pal::kCyan[3]);
    c.hline(14, 17, 33 + dy, metal()[1]);
  }
  // Torso: the suit's waist, the chest plate over it, the belt.
  {
    Mask waist(c.w(), c.h());
    waist.poly({18, 30.0 + dy, 31, 30.0 + dy, 30, 45.0 + dy, 19, 45.0 + dy});
    c.shade(waist, suit());
    for (int y = 36; y < 44; y += 3) c.hline(20, 28, y + dy, suit()[1]);
    Mask chest(c.w(), c.h());
    chest.poly({17, 21.0 + dy, 31, 21.0 + dy, 33, 28.0 + dy, 31, 36.0 + dy, 18, 36.0 + dy, 17, 30.0 + dy});
    c.shade(chest, armour());
    c.hline(21, 29, 33 + dy, armour()[1]);
    c.set(30, 24 + dy, armour()[4]);
    c.set(29, 25 + dy, armour()[4]);
    Mask belt(c.w(), c.h());
    belt.rect(18, 44 + dy, 13, 5);
    c.shade(belt, suit());
    c.rect(27, 45 + dy, 3, 2, pal::kYellow[3]);
  }
  drawLeg(c, {hip.x + 2, hip.y}, p.front, false);
  // Head: round helmet, visor on the facing side, a fin on top.
  {
    Mask fin(c.w(), c.h());
    fin.rect(20, 2 + dy, 7, 3);
    c.shade(fin, metal());
    Mask helm(c.w(), c.h());
    helm.ellipse(17, 4 + dy, 31, 20 + dy);
    c.shade(helm, armour());
    Mask visor(c.w(), c.h());
    visor.rect(25, 9 + dy, 8, 6).rect(24, 10 + dy, 1, 4);
    c.shade(visor, pal::kCyan);
    c.hline(27, 30, 10 + dy, pal::kCyan[4]);
    c.hline(19, 23, 17 + dy, armour()[1]);
  }
  // Near arm holding the gun forward.
  {
    const double sx = 24, sy = 26 + dy;
    const double ex = 25, ey = 36 + dy - p.gunLift * 0.5;
    const double hx = 31, hy = 42 + dy - p.gunLift;
    Mask arm(c.w(), c.h());
    arm.capsule(sx, sy, ex, ey, 3.0).capsule(ex, ey, hx, hy, 2.8);
    c.shade(arm, suit());
    Mask shoulder(c.w(), c.h());
    shoulder.ellipse(20, 22 + dy, 28, 30 + dy);
    c.shade(shoulder, armour());
    const int gy = int(std::lround(40 + dy - p.gunLift));
    Mask gun(c.w(), c.h());
    gun.rect(28, gy, 10, 6).rect(38, gy + 1, 4, 3).rect(29, gy + 6, 3, 3);
    c.shade(gun, metal());
    c.hline(30, 36, gy + 2, pal::kRed[3]);
    c.set(41, gy + 2, pal::kYellow[4]);
    Mask glove(c.w(), c.h());
    glove.disc(hx, hy + 1, 2.5);
    c.shade(glove, metal());
  }
}

// Front and three-quarter views (pictures 2, 3 and the dissolve).
void drawFrontBody(Canvas& c, bool threeQuarter) {
  const int t = threeQuarter ? 2 : 0;  // turn towards the right
  const Leg straight{0.0, 0.05};
  // Arms at the sides, legs apart.
  {
    Mask arm(c.w(), c.h());
    arm.capsule(16 + t, 26, 14 + t, 42, 2.8);
    c.shade(arm, darker(suit()));
    Mask glove(c.w(), c.h());
    glove.disc(14 + t, 44, 2.5);
    c.shade(glove, metal());
  }
  drawLeg(c, {20.0 + t, 48}, straight, threeQuarter);
  drawLeg(c, {28.0 + t, 48}, straight, false);
  {
    Mask body(c.w(), c.h());
    body.poly({16.0 + t, 22, 32.0 + t, 22, 33.0 + t, 32, 31.0 + t, 45, 17.0 + t, 45, 15.0 + t, 32});
    c.shade(body, armour());
    c.vline(24 + t, 24, 43, armour()[1]);
    c.hline(19 + t, 29 + t, 31, armour()[1]);
    Mask light(c.w(), c.h());
    light.rect(22 + t, 26, 5, 3);
    c.shade(light, pal::kCyan, armour()[0]);
    Mask belt(c.w(), c.h());
    belt.rect(17 + t, 44, 15, 5);
    c.shade(belt, suit());
    c.rect(23 + t, 45, 3, 2, pal::kYellow[3]);
  }
  {
    Mask fin(c.w(), c.h());
    fin.rect(22 + t, 1, 5, 4);
    c.shade(fin, metal());
    Mask helm(c.w(), c.h());
    helm.ellipse(17 + t, 4, 31 + t, 20);
    c.shade(helm, armour());
    Mask visor(c.w(), c.h());
    visor.rect(19 + t + t, 9, 11 - t, 5);
    c.shade(visor, pal::kCyan);
    c.hline(21 + 2 * t, 26 + t, 10, pal::kCyan[4]);
  }
  {
    Mask arm(c.w(), c.h());
    arm.capsule(32 + t, 26, 33 + t, 36, 3.0).capsule(33 + t, 36, 31 + t + t, 41, 2.8);
    c.shade(arm, suit());
    Mask shoulder(c.w(), c.h());
    shoulder.ellipse(28 + t, 22, 35 + t, 29);
    c.shade(shoulder, armour());
    Mask gun(c.w(), c.h());
    gun.rect(28 + t + t, 39, 7 + t, 7).rect(30 + t + t, 46, 3, 3);
    c.shade(gun, metal());
    Mask muzzle(c.w(), c.h());
    muzzle.rect(30 + t + 2 * t, 41, 3, 3);
    c.paint(muzzle, pal::kInk);
    c.set(31 + 3 * t, 42, pal::kYellow[3]);
  }
}

// Moves the figure so that its lowest boot rests on the sole row.
int groundShift(const Pose& p) {
  Point k, a1, a2;
  legJoints({22, 48}, p.back, k, a1);
  legJoints({26, 48}, p.front, k, a2);
  const double low = std::max(a1.y, a2.y);
  return int(std::lround(kSole - 2 - low)) + p.crouch;
}

// Moves the whole picture up or down so that its lowest row is the sole row.
Canvas settle(const Canvas& c) {
  int lowest = -1;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x)
      if (c.solid(x, y)) lowest = y;
  Canvas out(c.w(), c.h());
  out.blit(c, 0, kSole - lowest);
  return out;
}

Canvas drawPose(const Pose& p) {
  Canvas c(kHeroW, kHeroH);
  if (p.view == View::Side) {
    drawSideBody(c, p, groundShift(p));
  } else {
    drawFrontBody(c, p.view == View::ThreeQuarter);
  }
  return settle(c);
}

// One picture of the ten-step walk to the right; step 0 starts a stride.
Canvas walkFrame(int k) {
  const double th = 2 * kPi * k / 10.0;
  Pose p;
  const double swing = 0.5;
  p.front.hip = swing * std::sin(th);
  p.back.hip = -swing * std::sin(th);
  // A leg swinging forward lifts its knee; the leg on the ground stays long.
  p.front.knee = 0.08 + 0.9 * std::max(0.0, std::cos(th));
  p.back.knee = 0.08 + 0.9 * std::max(0.0, -std::cos(th));
  p.armSwing = -0.45 * std::sin(th);
  p.gunLift = std::cos(2 * th) > 0.5 ? 1 : 0;
  return drawPose(p);
}

Canvas standing() {
  Pose p;
  p.front = {0.12, 0.05};
  p.back = {-0.1, 0.05};
  p.armSwing = 0.1;
  return drawPose(p);
}

Canvas takeOff() {
  Pose p;
  p.front = {0.7, 1.4};
  p.back = {0.1, 1.3};
  p.armSwing = -0.5;
  p.gunLift = 3;
  p.crouch = 0;
  return drawPose(p);
}

// The front view breaking up into light: level 1 (picture 33) to 6 (28).
Canvas dissolve(const Canvas& front, int level) {
  Canvas c(kHeroW, kHeroH);
  const double gone = level / 7.0;
  for (int y = 0; y < kHeroH; ++y)
    for (int x = 0; x < kHeroW; ++x) {
      if (!front.solid(x, y)) continue;
      // Horizontal bands dissolve first, the rest follows by noise.
      const double band = ((y / 3 + level) % 4 == 0) ? 0.25 : 0.0;
      const double n = noise01(x, y, 77) * 0.8 + band;
      if (n < gone) continue;
      Rgba col = mix(front.get(x, y), pal::kCyan[3], gone * 0.9);
      if (n < gone + 0.12) col = pal::kCyan[4];
      c.set(x, y, col);
    }
  // Sparks drifting up around the body.
  for (int y = 0; y < kHeroH; ++y)
    for (int x = 10; x < 38; ++x)
      if (!c.solid(x, y) && noise01(x, y + level * 7, 91) < 0.010 * level) {
        c.set(x, y, (hash3(x, y, level) & 1) ? pal::kWhite : pal::kCyan[4]);
      }
  return c;
}

}  // namespace

void addHero(ArtSet& set) {
  std::vector<Canvas> pics(35);
  pics[1] = standing();
  Pose q;
  q.view = View::ThreeQuarter;
  pics[2] = drawPose(q);
  q.view = View::Front;
  pics[3] = drawPose(q);
  pics[4] = pics[2].mirrored();
  pics[5] = pics[1].mirrored();
  pics[7] = takeOff();
  pics[6] = pics[7].mirrored();
  for (int k = 0; k < 10; ++k) {
    pics[8 + k] = walkFrame(k);
    pics[18 + k] = pics[8 + k].mirrored();
  }
  for (int level = 1; level <= 6; ++level) pics[34 - level] = dissolve(pics[3], level);
  pics[34] = Canvas(kHeroW, kHeroH);
  for (int k = 1; k <= assets::kHeroPictures; ++k) addSingle(set, assets::heroPicture(k), pics[k]);
}

}  // namespace art
