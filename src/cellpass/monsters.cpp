// The monster rules of a visit: turning, bullet pictures, counting, walking
// and firing of walkers, bombers and turrets.
//
// The four families (state/kinds.h): walkers facing left and right, bombers,
// horizontal and vertical turrets. d is the occupant delay, x the occupant's
// x (X + occupantOffset, as the offset stands at that moment of the visit).
// The behaviour counter counts the frames of each family's cycle.
//
// The bullet moves by its state in its owner's visit, every frame, whatever
// the occupant is now: a bullet fired before its monster was shot flies on.
#include "cellpass/visit_steps.h"

namespace cellpass {

namespace {

constexpr int32_t kVerticalBulletSpeed = 8;
constexpr int32_t kBombDrop = 40;         // a bomb starts 40 below its bomber's top
constexpr int32_t kVerticalBulletX = -4;  // a vertical turret's bullet starts 4 left of its cell
constexpr int32_t kScreenRight = 640;     // sideways bullets end beyond these
constexpr int32_t kScreenBottom = 480;
constexpr int32_t kBeyondTopOrLeft = -96;

int32_t occupantX(const Visit& v) { return v.X + v.w.occupantOffset; }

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
  if (!isWalker(v.w.occupant)) return;
  const int32_t marker = markerUnder(v);
  if (marker == kFgTurnRight) {
    v.w.occupant = kOccWalkerRight;
  } else if (marker == kFgTurnLeft) {
    v.w.occupant = kOccWalkerLeft;
  }
}

void bomberTurnMarkers(Visit& v) {
  WorkingCopy& w = v.w;
  if (!isBomber(w.occupant)) return;
  const int32_t marker = markerUnder(v);
  if (w.occupant == kOccBomberRight && marker == kFgTurnLeft) {
    w.occupant = kOccBomberLeft;
  } else if (w.occupant == kOccBomberLeft && marker == kFgTurnRight) {
    w.occupant = kOccBomberRight;
  }
}

// The picture tells the contact deaths which bullet box kills; any other
// kind (26 among them) leaves the picture as it was.
void bulletPictureByKind(Visit& v) {
  WorkingCopy& w = v.w;
  if (isLeftWalker(w.occupant)) {
    w.bulletPicture = kBulletPicWalkerLeft;
  } else if (isRightWalker(w.occupant)) {
    w.bulletPicture = kBulletPicWalkerRight;
  } else if (isBomber(w.occupant)) {
    w.bulletPicture = kBulletPicBomb;
  } else if (isHorizontalTurret(w.occupant)) {
    w.bulletPicture = kBulletPicHorizontal;
  } else if (isVerticalTurret(w.occupant)) {
    w.bulletPicture = kBulletPicVertical;
  }
}

// Runs before the contact deaths, so a walker at x 580 already faces left
// when its body is tested.
void turnAtGridEdges(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  if (!isWalkerOrWrap(w.occupant)) return;
  const int32_t x = occupantX(v);
  if (x > c.a[kCols]) {
    w.occupant = kOccWalkerLeft;
  } else if (x < c.a[1]) {
    w.occupant = kOccWalkerRight;
  }
}

// A delay of 0 or less freezes the counter.
void behaviourCounter(Visit& v) {
  if (v.w.occupantDelay > 0) v.w.behaviourCounter = v.w.behaviourCounter + 1;
}

// Walks for d frames, drops one bomb at d + 50 and then stands: the counter
// is not reset here, only by room entry, so one bomb per room entry.
void runBomber(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  const int32_t d = w.occupantDelay;
  if (w.occupant == kOccBomberRight && occupantX(v) > c.a[kCols]) {
    w.occupant = kOccBomberLeft;
  } else if (w.occupant == kOccBomberLeft && occupantX(v) < c.a[1]) {
    w.occupant = kOccBomberRight;
  }
  if (w.behaviourCounter <= d) {
    if (w.occupant == kOccBomberRight) w.occupantOffset = w.occupantOffset + w.occupantStep;
    if (w.occupant == kOccBomberLeft) w.occupantOffset = w.occupantOffset - w.occupantStep;
  }
  if (w.bulletState == kBulletBomb) w.bulletY = w.bulletY + c.nps2;
  if (w.behaviourCounter == d + c.mm5 && isBomber(w.occupant)) {
    w.bulletX = occupantX(v);
    w.bulletY = v.Y + kBombDrop;
    w.bulletState = kBulletBomb;
    v.p.PlaySound(v.s.assets.sound16);
  }
  if (w.bulletY > kScreenBottom) w.bulletState = kBulletNone;  // in every cell
  if (w.behaviourCounter == d && isBomber(w.occupant)) v.p.PlaySound(v.s.assets.sound15);
}

// Walks 8d frames (two moves and one picture step every three frames), then
// stands 100 frames: announces on the first, fires on the 50th, walks again.
void runWalker(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  const int32_t walkEnd = 8 * w.occupantDelay;
  if (w.behaviourCounter <= walkEnd) {
    w.stepPhase = w.stepPhase + 1;  // in every cell
    if (w.stepPhase == 1 || w.stepPhase == 3) {
      if (isRightWalker(w.occupant)) {
        w.occupantOffset = w.occupantOffset + w.occupantStep;
      } else if (isLeftWalker(w.occupant)) {
        w.occupantOffset = w.occupantOffset - w.occupantStep;
      }
    }
  }
  if (w.stepPhase > c.maxf4_time) {
    w.stepPhase = 0;
    if (isWalker(w.occupant)) w.occupant = w.occupant + 1;
  }
  // In every cell: the walking pictures run 1..12 and 14..25.
  if (w.occupant == kOccWalkerLeftWrap) {
    w.occupant = kOccWalkerLeft;
  } else if (w.occupant == kOccWalkerRightWrap) {
    w.occupant = kOccWalkerRight;
  }
  if (w.bulletState == kBulletWalkerRight) {
    w.bulletX = w.bulletX + c.nps;
  } else if (w.bulletState == kBulletWalkerLeft) {
    w.bulletX = w.bulletX - c.nps;
  }
  if (w.behaviourCounter == walkEnd + c.mm5 && isWalker(w.occupant)) {
    if (isRightWalker(w.occupant)) {
      w.bulletX = occupantX(v) + c.npxb;
      w.bulletState = kBulletWalkerRight;
    } else {
      w.bulletX = occupantX(v) - c.npxc;
      w.bulletState = kBulletWalkerLeft;
    }
    w.bulletY = v.Y;
    v.p.PlaySound(v.s.assets.sound16);
  }
  if (w.bulletX > kScreenRight || w.bulletX < kBeyondTopOrLeft) w.bulletState = kBulletNone;  // in every cell
  if (w.behaviourCounter > walkEnd && w.behaviourCounter < walkEnd + c.mm6) {
    if (isRightWalker(w.occupant)) {
      w.occupant = kOccWalkerRightStanding;
    } else if (isLeftWalker(w.occupant)) {
      w.occupant = kOccWalkerLeftStanding;
    }
  }
  if (w.behaviourCounter == walkEnd + 1 && isWalker(w.occupant)) v.p.PlaySound(v.s.assets.sound15);
  if (w.behaviourCounter == walkEnd + c.mm7 && isWalker(w.occupant)) w.behaviourCounter = 0;
}

namespace {

// Announces at d, fires a slow bullet at d + 50, starts again after d + 101
// frames whether or not its bullet still flies.
void runHorizontalTurret(Visit& v) {
  const CellPass& c = v.s.pass;
  WorkingCopy& w = v.w;
  const int32_t d = w.occupantDelay;
  if (w.bulletState == kBulletTurretRight) {
    w.bulletX = w.bulletX + c.nps3;
  } else if (w.bulletState == kBulletTurretLeft) {
    w.bulletX = w.bulletX - c.nps3;
  }
  if (w.behaviourCounter == d + c.mm5 && isHorizontalTurret(w.occupant)) {
    if (w.occupant == kOccTurretRight) {
      w.bulletX = v.X + c.npxb;
      w.bulletState = kBulletTurretRight;
    } else {
      w.bulletX = v.X - c.npxc;
      w.bulletState = kBulletTurretLeft;
    }
    w.bulletY = v.Y;
    v.p.PlaySound(v.s.assets.sound16);
  }
  if (w.bulletX > kScreenRight || w.bulletX < kBeyondTopOrLeft) w.bulletState = kBulletNone;  // in every cell
  if (w.behaviourCounter > d + c.mm7 && isHorizontalTurret(w.occupant)) {
    w.behaviourCounter = 0;
  } else if (w.behaviourCounter == d && isHorizontalTurret(w.occupant)) {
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
  const int32_t fireAt = 4 * w.occupantDelay + 1;
  if (w.bulletState == kBulletTurretDown) {
    w.bulletY = w.bulletY + kVerticalBulletSpeed;
  } else if (w.bulletState == kBulletTurretUp) {
    w.bulletY = w.bulletY - kVerticalBulletSpeed;
  }
  if (w.behaviourCounter == fireAt && isVerticalTurret(w.occupant)) {
    w.bulletX = v.X + kVerticalBulletX;
    if (w.occupant == kOccTurretDown) {
      w.bulletY = v.Y + c.npxb;
      w.bulletState = kBulletTurretDown;
    } else {
      w.bulletY = v.Y - c.npxc;
      w.bulletState = kBulletTurretUp;
    }
    v.p.PlaySound(v.s.assets.sound8);
  }
  // In every cell:
  if (w.bulletY > kScreenBottom || w.bulletY < kBeyondTopOrLeft) w.bulletState = kBulletNone;
  if (w.behaviourCounter > fireAt && isVerticalTurret(w.occupant) && w.bulletState == kBulletNone) {
    w.behaviourCounter = 0;
    w.occupantDelay = plat::FloatToInt(v.p.Rnd(64));
  }
}

}  // namespace

void runTurrets(Visit& v) {
  runHorizontalTurret(v);
  runVerticalTurret(v);
}

}  // namespace cellpass
