// The monster rules of a visit: turning, bullet pictures, counting, walking
// and firing of walkers, bombers and turrets.
//
// Occupant kinds: 1..13 walker facing left (walking pictures 1..12, standing
// 7), 14..25 walker facing right (walking 14..25, standing 25), 27 and 28
// bomber walking right and left, 46 and 47 horizontal turret firing left and
// right, 50 and 51 vertical turret firing down and up. c is the behaviour
// counter `i8c`, d the occupant delay `i7b`, x the occupant's x (X + `i6`,
// as the offset stands at that moment of the visit).
//
// The bullet moves by its state in its owner's visit, every frame, whatever
// the occupant is now: a bullet fired before its monster was shot flies on.
#include "cellpass/visit_steps.h"

namespace cellpass {

namespace {

// Bullet states `i8f`; 0 is no bullet in flight.
enum BulletState : int32_t {
  kNoBullet = 0,
  kWalkerRight = 1,
  kWalkerLeft = 2,
  kBomb = 3,
  kTurretDown = 4,
  kTurretUp = 5,
  kTurretRight = 6,
  kTurretLeft = 7,
};

constexpr int32_t kVerticalBulletSpeed = 8;
constexpr int32_t kBombDrop = 40;         // a bomb starts 40 below its bomber's top
constexpr int32_t kVerticalBulletX = -4;  // a vertical turret's bullet starts 4 left of its cell
constexpr int32_t kScreenRight = 640;     // sideways bullets end beyond these
constexpr int32_t kScreenBottom = 480;
constexpr int32_t kBeyondTopOrLeft = -96;

constexpr bool leftWalker(int32_t k) { return k >= 1 && k <= 13; }
constexpr bool rightWalker(int32_t k) { return k >= 14 && k <= 25; }
constexpr bool walker(int32_t k) { return k >= 1 && k <= 25; }
constexpr bool walkerOr26(int32_t k) { return k >= 1 && k <= 26; }
constexpr bool bomber(int32_t k) { return k == 27 || k == 28; }
constexpr bool horizontalTurret(int32_t k) { return k == 46 || k == 47; }
constexpr bool verticalTurret(int32_t k) { return k == 50 || k == 51; }

int32_t occupantX(const Visit& v) { return v.X + v.w.i6; }

// The foreground layer of the marker cell in the current row whose column's
// left edge the occupant stands on exactly, or 0 when it stands on none.
// A step that does not divide 48 can carry an occupant past a marker.
int32_t markerUnder(const Visit& v) {
  const CellPass& c = v.s.pass;
  const int32_t x = occupantX(v);
  const int row = cellRow(v.cell);
  for (int col = 1; col <= kCols; ++col) {
    if (x == c.a[col]) return v.s.room.tabf5[cellAt(col, row)];
  }
  return 0;
}

}  // namespace

// Marker 1 turns a walker right, marker 2 left, each to its first walking
// picture.
void walkerTurnMarkers(Visit& v) {
  if (!walker(v.w.i7)) return;
  const CellPass& c = v.s.pass;
  const int32_t marker = markerUnder(v);
  if (marker == c.ww6) {
    v.w.i7 = c.mm4;
  } else if (marker == c.ww7) {
    v.w.i7 = c.mm2;
  }
}

void bomberTurnMarkers(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  if (!bomber(w.i7)) return;
  const int32_t marker = markerUnder(v);
  if (w.i7 == 27 && marker == c.ww7) {
    w.i7 = 28;
  } else if (w.i7 == 28 && marker == c.ww6) {
    w.i7 = 27;
  }
}

// The picture tells the contact deaths which bullet box kills; any other
// kind (26 among them) leaves the picture as it was.
void bulletPictureByKind(Visit& v) {
  WorkingCopy& w = v.w;
  if (leftWalker(w.i7)) {
    w.i8g = 0;
  } else if (rightWalker(w.i7)) {
    w.i8g = 1;
  } else if (bomber(w.i7)) {
    w.i8g = 2;
  } else if (horizontalTurret(w.i7)) {
    w.i8g = 3;
  } else if (verticalTurret(w.i7)) {
    w.i8g = 4;
  }
}

// Runs before the contact deaths, so a walker at x 580 already faces left
// when its body is tested.
void turnAtGridEdges(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  if (!walkerOr26(w.i7)) return;
  const int32_t x = occupantX(v);
  if (x > c.a[kCols]) {
    w.i7 = c.mm2;
  } else if (x < c.a[1]) {
    w.i7 = c.mm4;
  }
}

// A delay of 0 or less freezes the counter.
void behaviourCounter(Visit& v) {
  if (v.w.i7b > 0) v.w.i8c = v.w.i8c + 1;
}

// Walks for d frames, drops one bomb at d + 50 and then stands: the counter
// is not reset here, only by room entry, so one bomb per room entry.
void runBomber(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  const int32_t d = w.i7b;
  if (w.i7 == 27 && occupantX(v) > c.a[kCols]) {
    w.i7 = 28;
  } else if (w.i7 == 28 && occupantX(v) < c.a[1]) {
    w.i7 = 27;
  }
  if (w.i8c <= d) {
    if (w.i7 == 27) w.i6 = w.i6 + w.i6b;
    if (w.i7 == 28) w.i6 = w.i6 - w.i6b;
  }
  if (w.i8f == kBomb) w.i8b = w.i8b + c.nps2;
  if (w.i8c == d + c.mm5 && bomber(w.i7)) {
    w.i8 = occupantX(v);
    w.i8b = v.Y + kBombDrop;
    w.i8f = kBomb;
    v.p.PlaySound(v.s.assets.sound16);
  }
  if (w.i8b > kScreenBottom) w.i8f = kNoBullet;  // in every cell
  if (w.i8c == d && bomber(w.i7)) v.p.PlaySound(v.s.assets.sound15);
}

// Walks 8d frames (two moves and one picture step every three frames), then
// stands 100 frames: announces on the first, fires on the 50th, walks again.
void runWalker(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  const int32_t walkEnd = 8 * w.i7b;
  if (w.i8c <= walkEnd) {
    w.i8e = w.i8e + 1;  // in every cell
    if (w.i8e == 1 || w.i8e == 3) {
      if (rightWalker(w.i7)) {
        w.i6 = w.i6 + w.i6b;
      } else if (leftWalker(w.i7)) {
        w.i6 = w.i6 - w.i6b;
      }
    }
  }
  if (w.i8e > c.maxf4_time) {
    w.i8e = 0;
    if (walker(w.i7)) w.i7 = w.i7 + 1;
  }
  // In every cell: the walking pictures run 1..12 and 14..25.
  if (w.i7 == c.mm1) {
    w.i7 = c.mm2;
  } else if (w.i7 == c.mm3) {
    w.i7 = c.mm4;
  }
  if (w.i8f == kWalkerRight) {
    w.i8 = w.i8 + c.nps;
  } else if (w.i8f == kWalkerLeft) {
    w.i8 = w.i8 - c.nps;
  }
  if (w.i8c == walkEnd + c.mm5 && walker(w.i7)) {
    if (rightWalker(w.i7)) {
      w.i8 = occupantX(v) + c.npxb;
      w.i8f = kWalkerRight;
    } else {
      w.i8 = occupantX(v) - c.npxc;
      w.i8f = kWalkerLeft;
    }
    w.i8b = v.Y;
    v.p.PlaySound(v.s.assets.sound16);
  }
  if (w.i8 > kScreenRight || w.i8 < kBeyondTopOrLeft) w.i8f = kNoBullet;  // in every cell
  if (w.i8c > walkEnd && w.i8c < walkEnd + c.mm6) {
    if (rightWalker(w.i7)) {
      w.i7 = 25;
    } else if (leftWalker(w.i7)) {
      w.i7 = 7;
    }
  }
  if (w.i8c == walkEnd + 1 && walker(w.i7)) v.p.PlaySound(v.s.assets.sound15);
  if (w.i8c == walkEnd + c.mm7 && walker(w.i7)) w.i8c = 0;
}

namespace {

// Announces at d, fires a slow bullet at d + 50, starts again after d + 101
// frames whether or not its bullet still flies.
void runHorizontalTurret(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  const int32_t d = w.i7b;
  if (w.i8f == kTurretRight) {
    w.i8 = w.i8 + c.nps3;
  } else if (w.i8f == kTurretLeft) {
    w.i8 = w.i8 - c.nps3;
  }
  if (w.i8c == d + c.mm5 && horizontalTurret(w.i7)) {
    if (w.i7 == 47) {
      w.i8 = v.X + c.npxb;
      w.i8f = kTurretRight;
    } else {
      w.i8 = v.X - c.npxc;
      w.i8f = kTurretLeft;
    }
    w.i8b = v.Y;
    v.p.PlaySound(v.s.assets.sound16);
  }
  if (w.i8 > kScreenRight || w.i8 < kBeyondTopOrLeft) w.i8f = kNoBullet;  // in every cell
  if (w.i8c > d + c.mm7 && horizontalTurret(w.i7)) {
    w.i8c = 0;
  } else if (w.i8c == d && horizontalTurret(w.i7)) {
    v.p.PlaySound(v.s.assets.sound15);
  }
}

// Fires a fast bullet at 4d + 1, waits until the bullet has ended (off the
// screen, in a wall, on the hero) and starts again with a new random delay,
// which stays in the room in memory. A new delay of 0 freezes the counter,
// so the turret is silent until the room is read again.
void runVerticalTurret(Visit& v) {
  WorkingCopy& w = v.w;
  const CellPass& c = v.s.pass;
  const int32_t fireAt = 4 * w.i7b + 1;
  if (w.i8f == kTurretDown) {
    w.i8b = w.i8b + kVerticalBulletSpeed;
  } else if (w.i8f == kTurretUp) {
    w.i8b = w.i8b - kVerticalBulletSpeed;
  }
  if (w.i8c == fireAt && verticalTurret(w.i7)) {
    w.i8 = v.X + kVerticalBulletX;
    if (w.i7 == 50) {
      w.i8b = v.Y + c.npxb;
      w.i8f = kTurretDown;
    } else {
      w.i8b = v.Y - c.npxc;
      w.i8f = kTurretUp;
    }
    v.p.PlaySound(v.s.assets.sound8);
  }
  if (w.i8b > kScreenBottom || w.i8b < kBeyondTopOrLeft) w.i8f = kNoBullet;  // in every cell
  if (w.i8c > fireAt && verticalTurret(w.i7) && w.i8f == kNoBullet) {
    w.i8c = 0;
    w.i7b = plat::FloatToInt(v.p.Rnd(64));
  }
}

}  // namespace

void runTurrets(Visit& v) {
  runHorizontalTurret(v);
  runVerticalTurret(v);
}

}  // namespace cellpass
