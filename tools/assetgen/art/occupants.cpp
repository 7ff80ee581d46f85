// The occupant sheets (tab4.png, tab4_2.png, tab4_tovel.png): walkers, bombers,
// gas vents, hazards, turrets, pickups and harmless critters.
//
// Frame 0 is clear. The walker walks in twelve pictures with its legs
// together at step 0 and 6: facing left it walks 1..12 and stands on 7,
// facing right it walks 14..25 and stands on 25. Its gun is at the top of
// the cell, where its bullets leave it; gas puffs stay inside the boxes that
// kill, spikes sit in the bottom eight rows of the cell.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "look.h"
#include "objects.h"
#include "scenery.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The walker facing right at walk step p (0..11).
void walker(Canvas& c, const Look& l, int p) {
  // Each walk step is a twelfth of a full turn, so step 3 is a quarter turn and step 6 is half a
  // turn; the whole cycle repeats after step 11.
  const double th = 2 * kPi * p / 12.0;
  // The leg angle is 0.42·sin(th) radians, which is zero at steps 0 and 6; that is why the legs
  // meet there. At step 3 it is the full 0.42.
  const double swing = 0.42 * std::sin(th);
  // cos(th + π/2) equals −sin(th), so the near leg rises only on steps 7..11, where sin(th) is
  // negative. On the other steps the lift is held at 0.
  const double lift = std::max(0.0, std::cos(th + kPi / 2));  // the leg swinging forward lifts
  // Only steps 3 and 9 have p % 6 == 3. On those two steps every body part and both hips drop one
  // pixel.
  const int bob = (p % 6 == 3) ? 1 : 0;
  // Draws one leg from the hip at (hipX, 27 + bob). The knee sits 10 pixels away at angle a from
  // straight down, raised 3·up. The foot is about 2 pixels behind the knee at y 45 − 3·up, and a
  // metal bar 10 wide and 3 tall marks the sole. For example, a = 0 and up = 0 put the knee at
  // (hipX, 37 + bob) and the foot at (hipX − 2, 45).
  auto leg = [&](double hipX, double a, double up, const Ramp& r) {
    const double hy = 27 + bob;
    const double kx = hipX + 10 * std::sin(a), ky = hy + 10 * std::cos(a) - up * 3;
    const double fx = kx - 2 + 2 * std::sin(a), fy = 45 - up * 3;
    Mask m(48, 48);
    m.capsule(hipX, hy, kx, ky, 2.6).capsule(kx, ky, fx, fy, 2.2);
    part(c, m, r);
    Mask foot(48, 48);
    foot.rect(int(fx) - 4, int(fy), 10, 3);
    part(c, foot, l.metal);
  };
  // The far leg repeats the darkest shade in place of the lightest, so it reads as lying behind
  // the body.
  const Ramp farR{{l.dark[0], l.dark[0], l.dark[1], l.dark[2], l.dark[3]}};
  // The far leg is drawn first with the opposite swing, so the hip, the body and the near leg all
  // paint over it. Its lift is max(0, −cos th), which is positive on steps 4..8.
  leg(20, -swing, std::max(0.0, -std::sin(th + kPi / 2)), farR);
  // Body: an armoured dome on a hip block, the gun forward at the top.
  Mask hip(48, 48);
  hip.rect(15, 24 + bob, 18, 6);
  part(c, hip, l.dark);
  Mask body(48, 48);
  // The dome's outline runs through six points and is shifted down by bob like every other body
  // part.
  body.poly({9, 12.0 + bob, 14, 4.0 + bob, 32, 4.0 + bob, 37, 11.0 + bob, 36, 24.0 + bob, 11, 24.0 + bob});
  part(c, body, l.accent);
  c.hline(13, 33, 18 + bob, l.accent[1]);
  Mask gun(48, 48);
  // The barrel reaches x 44, the muzzle column painted next; the facing-left frames mirror it to
  // the other side.
  gun.rect(34, 10 + bob, 11, 5).rect(30, 9 + bob, 6, 7);
  part(c, gun, l.metal);
  c.rect(44, 11 + bob, 1, 3, pal::kInk);
  Mask eye(48, 48);
  eye.rect(24, 8 + bob, 9, 4);
  c.paint(eye, pal::kInk);
  c.rect(27, 9 + bob, 5, 2, l.warm[3]);
  c.set(31, 9 + bob, l.warm[4]);
  // The near leg comes last so it overlaps the hip block and body.
  leg(28, swing, lift, l.metal);
}

void bomber(Canvas& c, const Look& l, int phase) {
  // Rotors, hull, bomb bay; faces right.
  Mask rotor(48, 48);
  // The phase moves both rotor bars by 2 pixels: phase 0 starts them at x 4 and 28, phase 1 at x 6
  // and 26.
  rotor.rect(4 + phase * 2, 2, 16, 2).rect(28 - phase * 2, 2, 16, 2);
  c.paint(rotor, l.dark[3]);
  part(c, box(11, 3, 3, 5), l.metal);
  part(c, box(34, 3, 3, 5), l.metal);
  Mask hull(48, 48);
  hull.ellipse(6, 7, 41, 27);
  part(c, hull, l.accent);
  c.hline(9, 38, 17, l.accent[1]);
  Mask eye(48, 48);
  eye.ellipse(29, 11, 37, 17);
  c.paint(eye, pal::kInk);
  c.rect(32, 13, 3, 2, l.warm[4]);
  Mask bay(48, 48);
  bay.rect(17, 26, 14, 6);
  part(c, bay, l.metal);
  c.rect(20, 30, 8, 2, pal::kInk);
}

// Gas vent on the floor; `puff` 0 idle, 1 the big puff, 2 wide (reaching left), 3 fading.
// Puffs stay inside the boxes that kill: x 16..38 (29, 30) or 8..38 (31), y 16..38.
void gasVent(Canvas& c, const Look& l, int world, int puff) {
  // World 1 gets yellow gas and every other world green.
  const Ramp gas = world == 1 ? pal::kYellow : pal::kGreen;
  if (puff > 0) {
    struct Blob {
      double x, y, r;
    };
    // Each puff is five discs. The wide layout moves one disc to x 12 so the cloud spreads left
    // before it is clipped.
    const Blob big[] = {{27, 29, 8}, {21, 24, 6}, {31, 21, 6}, {24, 33, 5}, {33, 31, 5}};
    const Blob wide[] = {{28, 28, 8}, {19, 26, 7}, {12, 29, 5}, {31, 20, 5}, {22, 20, 5}};
    // Puffs 1 and 3 share the big layout; puff 3 differs only by the dither test below.
    const Blob* blobs = puff == 2 ? wide : big;
    Mask cloud(48, 48), core(48, 48);
    for (int k = 0; k < 5; ++k) {
      cloud.disc(blobs[k].x, blobs[k].y, blobs[k].r);
      // The core is each disc at 55% of its radius, moved up-left by 1.5 pixels. It holds the
      // lighter shades of the cloud.
      core.disc(blobs[k].x - 1.5, blobs[k].y - 1.5, blobs[k].r * 0.55);
    }
    // The clipping box covers x 16..38 (x 8..38 for the wide puff) and y 16..38, matching the
    // boxes that kill.
    cloud.intersect(Mask(48, 48).rect(puff == 2 ? 8 : 16, 16, puff == 2 ? 31 : 23, 23));
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        if (!cloud.get(x, y)) continue;
        // The fading puff keeps only the pixels that pass dither density 7, which thins it out.
        if (puff == 3 && !dither(x, y, 7)) continue;
        const bool edge =
            !cloud.get(x, y - 1) || !cloud.get(x - 1, y) || !cloud.get(x + 1, y) || !cloud.get(x, y + 1);
        Rgba col = core.get(x, y) ? gas[3] : gas[2];
        // A rim pixel is one whose up, down, left or right neighbour lies outside the cloud. It
        // becomes the dark shade on a dither pattern and is left clear elsewhere, giving a ragged
        // outline.
        if (edge) col = dither(x, y, 8) ? gas[1] : kClear;
        // The top row of the core gets the brightest shade, even over a rim pixel.
        if (core.get(x, y) && !core.get(x, y - 1)) col = gas[4];
        // kClear is not solid, so the skipped rim pixels keep whatever the canvas already had.
        if (col.solid()) c.set(x, y, col);
      }
    // Bubbles of gas still rising from the vent.
    for (int k = 0; k < 3; ++k) c.set(22 + k * 2, 36 - k, gas[3]);
  } else {
    // In the idle state only rows 30, 33 and 36 are set, at x 23, 24 and 23 by the parity of the
    // row.
    for (int y = 30; y < 39; ++y)
      if (y % 3 == 0) c.set(23 + (y % 2), y, gas[1]);
  }
  // The vent is drawn after the gas, so its body covers the bottom of the cloud and the bubbles.
  Mask vent(48, 48);
  vent.rect(12, 39, 24, 9).rect(16, 37, 16, 2);
  part(c, vent, l.metal);
  for (int x = 15; x < 34; x += 3) c.vline(x, 41, 45, pal::kInk);
  c.hline(17, 30, 37, puff ? gas[4] : l.metal[3]);
}

// Floor hazard: spikes (thorns in world 1, ice in world 9), taller from 33 to 36.
void spikes(Canvas& c, const Look& l, int world, int size) {
  const Ramp r = world == 1 ? pal::kMoss : (world == 9 ? pal::kIce : pal::kSteel);
  // Size 0..3 gives spike heights 9, 13, 17 and 21.
  const int h = 9 + size * 4;
  for (int k = 0; k < 5; ++k) {
    // The five spikes are centred at x 5, 14.5, 24, 33.5 and 43.
    const double x = 5 + k * 9.5;
    // Odd spikes reach 3 pixels higher. For size 0, spike 1 tops out at y 33 and spike 0 at y 36.
    const int top = 45 - h - (k % 2) * 3;
    Mask m(48, 48);
    m.poly({x - 4.5, 45, x + 4.5, 45, x + 0.5, double(top)});
    c.shade(m, r);
    // The tip pixel is red in world 0 and the ramp's lightest shade in the other worlds.
    c.set(int(x), top + 1, world == 0 ? pal::kRed[4] : r[4]);
  }
  part(c, box(0, 44, 48, 4), world == 1 ? l.wood : l.dark);
}

// An energy orb: `stage` 0 glowing, 1 crackling (deadly), 2..4 fading out.
void orb(Canvas& c, const Look& l, int stage) {
  // The orb's radius by stage is 9, 10, 7.5, 6 and 4.5 for stages 0..4.
  const double r = stage == 1 ? 10 : 9 - std::max(0, stage - 1) * 1.5;
  const Ramp& g = stage == 1 ? pal::kPurple : l.glow;
  part(c, box(16, 43, 16, 5), l.metal);
  Mask post(48, 48);
  post.poly({19, 43, 29, 43, 26, 34, 22, 34});
  part(c, post, l.metal);
  c.set(23, 36, stage == 1 ? g[4] : l.glow[stage >= 3 ? 1 : 3]);
  Mask ball(48, 48);
  ball.disc(23.5, 22, r);
  // Stages 3 and 4 shade with a ramp that stops at g[2], so the fading ball looks dim.
  c.shade(ball, stage >= 3 ? Ramp{{g[0], g[0], g[1], g[2], g[2]}} : g);
  Mask core(48, 48);
  core.disc(21.5, 20, r * 0.4);
  c.paint(core, stage >= 3 ? g[2] : g[4]);
  if (stage == 0 || stage == 2) halo(c, g[2], 2, 5);
  if (stage == 1) {
    // The crackle draws seven bolts from the orb's centre, each made of six 3.5-pixel segments
    // with the first three in white. After each segment the direction bends by −0.6, 0 or +0.6
    // radians, chosen by hash3 of (k, s), so every build draws the same bolts.
    for (int k = 0; k < 7; ++k) {
      double a = k * 0.9 + 0.3, x = 23.5, y = 22;
      for (int s = 0; s < 6; ++s) {
        const double nx = x + 3.5 * std::cos(a), ny = y + 3.5 * std::sin(a);
        c.line(int(x), int(y), int(nx), int(ny), s < 3 ? pal::kWhite : g[4]);
        x = nx, y = ny;
        a += (hash3(k, s, 5) % 3 - 1.0) * 0.6;
      }
    }
    c.set(21, 19, pal::kWhite);
  }
}

// A pod (world 1's shootable pulse, 43..45): `stage` 0..2 swelling.
void pod(Canvas& c, const Look& l, int stage) {
  Mask stalk(48, 48);
  stalk.capsule(24, 47, 24, 34, 2);
  part(c, stalk, l.plant);
  Mask m(48, 48);
  // The pod's bottom stays at y 38 while it swells. Stage 0 spans (15, 14)..(32, 38) and stage 2
  // spans (11, 8)..(36, 38).
  m.ellipse(15 - stage * 2, 14 - stage * 3, 32 + stage * 2, 38);
  part(c, m, l.accent);
  for (int k = 0; k < 3; ++k) c.vline(19 + k * 5, 18 - stage * 2, 34, l.accent[1]);
  // The window grows one row per stage and brightens from warm[2] to warm[4].
  c.rect(21, 22, 6, 4 + stage, l.warm[stage + 2]);
}

// Horizontal turret facing right; `armed` false for the dormant kinds.
void turretH(Canvas& c, const Look& l, bool armed) {
  Mask base(48, 48);
  base.poly({10, 47, 38, 47, 33, 34, 15, 34});
  part(c, base, l.metal);
  part(c, box(20, 26, 8, 9), l.dark);
  Mask head(48, 48);
  head.ellipse(12, 6, 35, 29);
  part(c, head, armed ? l.accent : l.dark);
  Mask barrel(48, 48);
  barrel.rect(32, 14, 14, 7);
  part(c, barrel, l.metal);
  // The muzzle is the dark column at x 45, the barrel's far end.
  c.rect(45, 15, 1, 5, pal::kInk);
  c.rect(19, 13, 7, 4, pal::kInk);
  // The sensor is lit only on armed turrets; dormant ones use a dark shade.
  c.rect(21, 14, 4, 2, armed ? l.warm[4] : l.dark[2]);
}

// Vertical turret hanging from the ceiling and firing down (barrel at x 20..27).
void turretV(Canvas& c, const Look& l) {
  part(c, box(8, 0, 32, 6), l.dark);
  part(c, box(19, 5, 10, 5), l.metal);
  Mask head(48, 48);
  head.ellipse(12, 8, 35, 29);
  part(c, head, l.accent);
  Mask barrel(48, 48);
  barrel.rect(20, 26, 8, 16);
  part(c, barrel, l.metal);
  // The dark row at y 41 marks the barrel's mouth, where it fires down.
  c.rect(21, 41, 6, 1, pal::kInk);
  c.rect(16, 15, 16, 3, pal::kInk);
  c.rect(18, 16, 12, 1, l.warm[4]);
}

// Kinds 0..6 pick a picture; any other kind draws the spider, and the frame table uses 7 for it.
void critter(Canvas& c, const Look& l, int kind) {
  switch (kind) {
    case 0: {  // a little sweeper robot
      part(c, box(12, 34, 24, 10), l.metal);
      part(c, Mask(48, 48).disc(16, 45, 3), l.dark);
      part(c, Mask(48, 48).disc(32, 45, 3), l.dark);
      c.rect(28, 37, 4, 2, l.glow[4]);
      break;
    }
    case 1: {  // a rat
      Mask m(48, 48);
      m.ellipse(14, 38, 32, 47).ellipse(29, 38, 38, 45);
      part(c, m, pal::kBrown);
      c.line(14, 44, 5, 40, pal::kBrown[3]);
      c.set(35, 40, pal::kInk);
      break;
    }
    case 2: {  // a floating eye drone
      Mask m(48, 48);
      m.disc(24, 20, 8);
      part(c, m, l.metal);
      c.rect(23, 18, 4, 4, l.glow[4]);
      c.hline(14, 33, 30, l.dark[2]);
      break;
    }
    case 3: {  // a camera on a tripod
      Mask legs(48, 48);
      legs.capsule(24, 30, 16, 47, 1).capsule(24, 30, 32, 47, 1).capsule(24, 30, 24, 47, 1);
      part(c, legs, l.dark);
      part(c, box(15, 20, 18, 11), l.metal);
      part(c, box(31, 22, 6, 7), l.dark);
      c.set(35, 24, pal::kRed[4]);
      break;
    }
    case 4:  // sparks
      for (int k = 0; k < 14; ++k) {
        // There are fourteen sparks at hashed spots in x 10..37 and y 4..33. Each spark also gets
        // a darker pixel diagonally below and to the right.
        const int x = 10 + int(hash3(k, 0, 8) % 28), y = 4 + int(hash3(k, 1, 8) % 30);
        c.set(x, y, k % 2 ? pal::kYellow[4] : pal::kWhite);
        c.set(x + 1, y + 1, pal::kYellow[3]);
      }
      break;
    case 5:  // drips
      for (int k = 0; k < 4; ++k) {
        // The drips sit in fixed columns 10 pixels apart, with hashed heights in y 4..33.
        const int x = 8 + k * 10, y = 4 + int(hash3(k, 0, 3) % 30);
        part(c, Mask(48, 48).ellipse(x, y, x + 2, y + 4), pal::kWater);
      }
      break;
    case 6:  // fireflies
      for (int k = 0; k < 6; ++k) {
        const int x = 6 + int(hash3(k, 0, 4) % 36), y = 6 + int(hash3(k, 1, 4) % 30);
        c.set(x, y, l.warm[4]);
        c.set(x + 1, y, l.warm[2]);
      }
      break;
    default: {  // a hanging spider
      c.vline(24, 0, 18, l.dark[3]);
      Mask m(48, 48);
      m.disc(24, 23, 5);
      for (int s : {-1, 1})
        for (int k = 0; k < 3; ++k) m.capsule(24, 23, 24 + s * 10, 16 + k * 7, 0.8);
      part(c, m, l.dark);
      c.set(23, 25, pal::kRed[4]), c.set(25, 25, pal::kRed[4]);
      break;
    }
  }
}

// A walker frame facing left: the right-facing picture mirrored.
void walkerLeft(Canvas& c, const Look& l, int step) {
  walker(c, l, step);
  // The whole canvas is replaced by its mirror, so anything c held before the call is mirrored
  // too.
  c = c.mirrored();
}

// What each frame of an occupant sheet shows: entry k draws frame k.
// Frames 1..13 are a walker going left, 14..26 going right.
constexpr WorldFrameArt kOccupantFrames[64] = {
    [](Canvas&, const Look&, int) {},                             // 0: clear, drawn in every empty cell
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 0); },   // 1
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 1); },   // 2
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 2); },   // 3
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 3); },   // 4
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 4); },   // 5
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 5); },   // 6
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 6); },   // 7
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 7); },   // 8
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 8); },   // 9
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 9); },   // 10
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 10); },  // 11
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 11); },  // 12
    [](Canvas& c, const Look& l, int) { walkerLeft(c, l, 0); },   // 13
    [](Canvas& c, const Look& l, int) { walker(c, l, 1); },       // 14
    [](Canvas& c, const Look& l, int) { walker(c, l, 2); },       // 15
    [](Canvas& c, const Look& l, int) { walker(c, l, 3); },       // 16
    [](Canvas& c, const Look& l, int) { walker(c, l, 4); },       // 17
    [](Canvas& c, const Look& l, int) { walker(c, l, 5); },       // 18
    [](Canvas& c, const Look& l, int) { walker(c, l, 6); },       // 19
    [](Canvas& c, const Look& l, int) { walker(c, l, 7); },       // 20
    [](Canvas& c, const Look& l, int) { walker(c, l, 8); },       // 21
    [](Canvas& c, const Look& l, int) { walker(c, l, 9); },       // 22
    [](Canvas& c, const Look& l, int) { walker(c, l, 10); },      // 23
    [](Canvas& c, const Look& l, int) { walker(c, l, 11); },      // 24
    [](Canvas& c, const Look& l, int) { walker(c, l, 0); },       // 25
    [](Canvas& c, const Look& l, int) { walker(c, l, 1); },       // 26
    [](Canvas& c, const Look& l, int) { bomber(c, l, 0); },       // 27
    [](Canvas& c, const Look& l, int) {                           // 28
      // Frame 28 is the bomber with its rotors in phase 1, facing left.
      bomber(c, l, 1);
      c = c.mirrored();
    },
    [](Canvas& c, const Look& l, int world) { gasVent(c, l, world, 1); },  // 29
    [](Canvas& c, const Look& l, int world) { gasVent(c, l, world, 3); },  // 30
    [](Canvas& c, const Look& l, int world) { gasVent(c, l, world, 2); },  // 31
    [](Canvas& c, const Look& l, int world) { gasVent(c, l, world, 0); },  // 32
    [](Canvas& c, const Look& l, int world) { spikes(c, l, world, 0); },   // 33
    [](Canvas& c, const Look& l, int world) { spikes(c, l, world, 1); },   // 34
    [](Canvas& c, const Look& l, int world) { spikes(c, l, world, 2); },   // 35
    [](Canvas& c, const Look& l, int world) { spikes(c, l, world, 3); },   // 36
    [](Canvas& c, const Look& l, int) { orb(c, l, 0); },                   // 37
    [](Canvas& c, const Look& l, int) { orb(c, l, 1); },                   // 38
    [](Canvas& c, const Look& l, int) { orb(c, l, 2); },                   // 39
    [](Canvas& c, const Look& l, int) { orb(c, l, 3); },                   // 40
    [](Canvas& c, const Look& l, int) { orb(c, l, 4); },                   // 41
    [](Canvas& c, const Look& l, int) { critter(c, l, 1); },               // 42
    [](Canvas& c, const Look& l, int) { pod(c, l, 0); },                   // 43
    [](Canvas& c, const Look& l, int) { pod(c, l, 1); },                   // 44
    [](Canvas& c, const Look& l, int) { pod(c, l, 2); },                   // 45
    [](Canvas& c, const Look& l, int) {                                    // 46
      // Frame 46 is the armed turret facing left; frame 47 is the same turret facing right.
      turretH(c, l, true);
      c = c.mirrored();
    },
    [](Canvas& c, const Look& l, int) { turretH(c, l, true); },  // 47
    [](Canvas& c, const Look& l, int) {                          // 48
      // Frames 48 and 49 are the dormant pair, with the head in the dark ramp and the sensor
      // unlit.
      turretH(c, l, false);
      c = c.mirrored();
    },
    [](Canvas& c, const Look& l, int) { turretH(c, l, false); },  // 49
    [](Canvas& c, const Look& l, int) { turretV(c, l); },         // 50
    [](Canvas& c, const Look& l, int) {                           // 51
      turretV(c, l);
      // Frame 51 is frame 50 passed through flipped() rather than mirrored().
      c = c.flipped();
    },
    [](Canvas& c, const Look& l, int) { critter(c, l, 0); },            // 52
    [](Canvas& c, const Look& l, int) { critter(c, l, 1); },            // 53
    [](Canvas& c, const Look& l, int) { critter(c, l, 2); },            // 54
    [](Canvas& c, const Look& l, int) { critter(c, l, 3); },            // 55
    [](Canvas& c, const Look& l, int) { critter(c, l, 4); },            // 56
    [](Canvas& c, const Look& l, int) { critter(c, l, 5); },            // 57
    [](Canvas& c, const Look& l, int) { critter(c, l, 6); },            // 58
    [](Canvas& c, const Look& l, int) { critter(c, l, 7); },            // 59
    [](Canvas& c, const Look& l, int) { critter(c, l, 0); },            // 60
    [](Canvas& c, const Look& l, int) { critter(c, l, 1); },            // 61
    [](Canvas& c, const Look& l, int) { obj::weaponPickup(c, l, 0); },  // 62
    [](Canvas& c, const Look& l, int) { obj::weaponPickup(c, l, 1); },  // 63
};

}  // namespace

void addOccupants(ArtSet& set) {
  // Each sheet is paired with 0, 1 or 9. The gas-vent and spike frames receive this number as
  // their world and pick their colours from it.
  addWorldSheets(set, {{assets::pic::tab4, 0}, {assets::pic::tab4_2, 1}, {assets::pic::tab4_tovel, 9}},
                 kOccupantFrames);
}

}  // namespace art
