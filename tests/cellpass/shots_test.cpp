// Hero shots against the cells: walls, destructible objects, occupants and
// turrets, the world-1 families, the hit box, parking and explosion slots.
#include <span>

#include "pass_fixture.h"

namespace cellpasstest {
namespace {

class ShotTest : public PassTest {
 protected:
  // Every shot slot parked, as after play start.
  void SetUp() override {
    PassTest::SetUp();
    for (int weapon = 1; weapon <= 5; ++weapon) {
      for (ShotSlot& s : ringOf(hero(), weapon)) s.y = kShotParkY;
    }
  }
  // Slot `number` (1..) of `weapon` at (x, y), flying left (go) or right (goR).
  ShotSlot& shoot(int weapon, int number, int32_t x, int32_t y, bool right = false) {
    ShotSlot& s = ringOf(hero(), weapon)[size_t(number - 1)];
    s.x = x;
    s.y = y;
    s.speed = right ? 9 : -9;
    s.go = right && weapon >= 3 ? 0 : 1;
    s.goR = right && weapon >= 3 ? 1 : 0;
    s.scet = 12;
    return s;
  }
  void expectBoom(int slot, int32_t x, int32_t y) {
    EXPECT_EQ(hero().boom[slot], 1) << "explosion slot " << slot;
    EXPECT_EQ(hero().Frame_boom[slot], 0);
    EXPECT_EQ(hero().xboom[slot], x);
    EXPECT_EQ(hero().yboom[slot], y);
  }
};

constexpr int32_t kX = 240, kY = 192;  // the target cell, column 6 row 4
const int kTarget = cellAt(6, 4);

struct WallCase {
  int weapon, number;
  bool right;
  int boomSlot;
  int32_t boomDy;  // explosion at (sx - 10, sy + boomDy)
  int32_t parkY;
  int32_t goAfter, goRAfter;
};

// Every tile below 22 stops every shot, silently, with the weapon's
// explosion offset and parking height; weapons 4, 5 and a weapon-3 shot
// fired facing right keep their flags.
TEST_F(ShotTest, WallsStopEveryWeaponWithItsExplosionAndParking) {
  const WallCase cases[] = {
      {1, 3, false, 3, -20, kShotParkY, 0, 0},   {2, 2, false, 2, -20, kShotParkY, 0, 0},
      {3, 4, false, 4, 0, kShotParkY, 0, 0},     {3, 1, true, 1, 0, kShotParkY, 0, 1},
      {4, 1, true, 5, -20, kShotParkY, 0, 1},    {5, 2, true, 3, 20, kWeapon5ParkY, 0, 1},
      {5, 1, false, 3, 20, kWeapon5ParkY, 1, 0},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " slot " << c.number);
    SetUp();
    room().tabf[kTarget] = 0;  // tile kind 0 is solid for shots
    ShotSlot& s = shoot(c.weapon, c.number, kX + 10, kY + 8, c.right);
    pass();
    expectBoom(c.boomSlot, kX, kY + 8 + c.boomDy);
    EXPECT_EQ(s.x, kX + 10) << "only y changes";
    EXPECT_EQ(s.y, c.parkY);
    EXPECT_EQ(s.go, c.goAfter);
    EXPECT_EQ(s.goR, c.goRAfter);
    if (c.weapon == 1) {
      EXPECT_EQ(s.scet, 0);
    }
    EXPECT_EQ(played(st().assets.sound1), 0);
  }
}

struct BoxCase {
  int weapon;
  int32_t tile;
  int32_t dx, dy;  // shot position relative to the cell's corner
  bool hit;
};

// The shot's box and the cell's 48 x 48 square must overlap strictly.
TEST_F(ShotTest, HitBoxIsStrictOnEverySide) {
  const BoxCase cases[] = {
      {1, 1, -32, 0, false}, {1, 1, -31, 0, true}, {1, 1, 47, 0, true},   {1, 1, 48, 0, false},
      {1, 1, 0, -8, false},  {1, 1, 0, -7, true},  {1, 1, 0, 47, true},   {1, 1, 0, 48, false},
      {5, 1, 0, -76, false}, {5, 1, 0, -75, true}, {5, 1, -34, 0, false}, {5, 1, -33, 0, true},
      {3, 1, 0, -45, false}, {3, 1, 0, -44, true}, {1, 21, 0, 0, true},   {1, 22, 0, 0, false},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " tile " << c.tile << " at " << c.dx << ","
                                    << c.dy);
    SetUp();
    room().tabf[kTarget] = c.tile;
    ShotSlot& s = shoot(c.weapon, 1, kX + c.dx, kY + c.dy);
    pass();
    EXPECT_EQ(s.y < 0, c.hit);
  }
}

// The first of two overlapping shots destroys the object; the used-up flag
// lets the second fly on. Only kinds 9..17 are destructible.
TEST_F(ShotTest, DestructibleObjectIsDestroyedOnceByTheFirstShot) {
  room().tabf3[kTarget] = 12;
  ShotSlot& first = shoot(1, 1, kX + 5, kY + 20);
  ShotSlot& second = shoot(3, 1, kX + 2, kY + 2);
  pass();
  EXPECT_EQ(room().zatichka[kTarget], 1);
  expectBoom(1, kX, kY);
  EXPECT_EQ(first.y, kShotParkY);
  EXPECT_EQ(first.go, 0);
  EXPECT_EQ(first.scet, 0);
  EXPECT_EQ(second.y, kY + 2);
  EXPECT_EQ(second.go, 1);
  EXPECT_EQ(played(st().assets.sound1), 1);

  const struct {
    int32_t kind, usedUp;
    bool destroyed;
  } kinds[] = {{8, 0, false}, {9, 0, true}, {17, 0, true}, {18, 0, false}, {12, 1, false}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(testing::Message() << "kind " << k.kind << " used up " << k.usedUp);
    SetUp();
    room().tabf3[kTarget] = k.kind;
    room().zatichka[kTarget] = k.usedUp;
    ShotSlot& s = shoot(2, 1, kX, kY);
    pass();
    EXPECT_EQ(s.y < 0, k.destroyed);
    EXPECT_EQ(played(st().assets.sound1), k.destroyed ? 1 : 0);
  }
}

// A weapon-4 shot meets a wall or an object like the others: parked, with
// the hit sound at an object; explosion slot 5.
TEST_F(ShotTest, WeaponFourStopsAtAnObjectWithTheHitSound) {
  room().tabf3[kTarget] = 10;
  ShotSlot& s = shoot(4, 1, kX + 4, kY + 4, true);
  pass();
  EXPECT_EQ(room().zatichka[kTarget], 1);
  expectBoom(5, kX, kY);
  EXPECT_EQ(s.y, kShotParkY);
  EXPECT_EQ(s.goR, 1);
  EXPECT_EQ(played(st().assets.sound1), 1);
}

struct OccupantCase {
  const char* name;
  int32_t world, kind, offset;
  int weapon;
  bool right;
  int32_t dx;  // shot x relative to the cell's left edge
  bool gone;
  int32_t yAfter;  // the shot's y after the pass (kY + 4 when it flies on)
  int boomSlot;
  int32_t boomX;  // relative to the cell's left edge
  int sounds;
  bool kindCleared;  // the live kind set to 0 in the same pass
};

TEST_F(ShotTest, OccupantsAndTurretsByWeaponAndWorld) {
  const int32_t flies = kY + 4;
  const OccupantCase cases[] = {
      {"walker, weapon 1", 0, 5, 0, 1, false, 4, true, kShotParkY, 1, 0, 1, false},
      {"walker at offset 40, shot over the cell only", 0, 5, 40, 1, false, -20, false, flies, 0, 0, 0, false},
      {"walker at offset 40, shot over it", 0, 5, 40, 1, false, 20, true, kShotParkY, 1, 40, 1, false},
      {"walker, weapon 4 passes through silently", 0, 20, 40, 4, true, 20, true, flies, 5, 40, 0, false},
      {"walker, weapon 5 clears the kind, explodes at the cell", 0, 28, 40, 5, true, 20, true, kWeapon5ParkY,
       3, 0, 1, true},
      {"walker, weapon 3 fired right keeps its flag", 0, 1, 0, 3, true, 4, true, kShotParkY, 1, 0, 1, false},
      {"turret 46, weapon 2", 0, 46, 0, 2, false, 4, true, kShotParkY, 1, 0, 1, false},
      {"turret 51, weapon 5", 0, 51, 0, 5, false, 4, true, kWeapon5ParkY, 3, 0, 1, true},
      {"turret 48, weapon 4", 0, 48, 0, 4, false, 4, true, flies, 5, 0, 0, false},
      {"occupant 29 is no target", 0, 29, 0, 1, false, 4, false, flies, 0, 0, 0, false},
      {"occupant 52 is no target", 0, 52, 0, 1, false, 4, false, flies, 0, 0, 0, false},
      {"world 1: occupant 44, weapon 4 is stopped", 1, 44, 30, 4, true, 4, true, kShotParkY, 5, 0, 1, false},
      {"world 1: occupant 43, weapon 5 keeps the kind", 1, 43, 0, 5, false, 4, true, kWeapon5ParkY, 3, 0, 1,
       false},
      {"world 1: occupant 34 at its offset", 1, 34, 20, 1, false, 24, true, kShotParkY, 1, 20, 1, false},
      {"world 1: occupant 36, weapon 5", 1, 36, 0, 5, false, 4, true, kWeapon5ParkY, 3, 0, 1, true},
      {"world 1: occupant 35, weapon 4 passes", 1, 35, 0, 4, true, 4, true, flies, 5, 0, 0, false},
      {"world 0: occupant 34 untouched", 0, 34, 0, 1, false, 4, false, flies, 0, 0, 0, false},
      {"world 0: occupant 45 untouched", 0, 45, 0, 4, true, 4, false, flies, 0, 0, 0, false},
      {"world 2: occupant 33 untouched", 2, 33, 0, 2, false, 4, false, flies, 0, 0, 0, false},
      {"world 2: occupant 43 untouched", 2, 43, 0, 5, false, 4, false, flies, 0, 0, 0, false},
  };
  for (const OccupantCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    st().shell.l = c.world;
    room().tabf4[kTarget] = c.kind;
    room().nx[kTarget] = c.offset;
    ShotSlot& s = shoot(c.weapon, 1, kX + c.dx, kY + 4, c.right);
    const ShotSlot before = s;
    pass();
    EXPECT_EQ(room().zatichka3_[kTarget], c.gone ? 1 : 0);
    EXPECT_EQ(s.y, c.yAfter);
    if (c.boomSlot > 0) {
      expectBoom(c.boomSlot, kX + c.boomX, kY);
    } else {
      for (int slot = 1; slot <= 5; ++slot) EXPECT_EQ(hero().boom[slot], 0);
    }
    EXPECT_EQ(played(st().assets.sound1), c.sounds);
    if (c.kindCleared) {
      EXPECT_EQ(room().tabf4[kTarget], 0);
    } else {
      EXPECT_NE(room().tabf4[kTarget], 0);
    }
    // Flags: weapons 1 and 2 and a left weapon-3 shot lose theirs when stopped.
    const bool loses = s.y != before.y && (c.weapon <= 2 || (c.weapon == 3 && !c.right));
    EXPECT_EQ(s.go, loses ? 0 : before.go);
    EXPECT_EQ(s.goR, before.goR);
  }
}

// Occupants have no guard: every shot over one in the same visit hits it,
// each with its own explosion, parking and sound.
TEST_F(ShotTest, EveryShotOverAnOccupantHitsIt) {
  room().tabf4[kTarget] = 7;
  ShotSlot& a = shoot(1, 2, kX + 4, kY + 4);
  ShotSlot& b = shoot(2, 3, kX + 8, kY + 10);
  ShotSlot& c = shoot(5, 1, kX, kY);
  ShotSlot& d = shoot(5, 2, kX + 10, kY + 10);
  pass();
  EXPECT_EQ(a.y, kShotParkY);
  EXPECT_EQ(b.y, kShotParkY);
  EXPECT_EQ(c.y, kWeapon5ParkY);
  EXPECT_EQ(d.y, kWeapon5ParkY);
  expectBoom(2, kX, kY);
  expectBoom(3, kX, kY);
  EXPECT_EQ(played(st().assets.sound1), 4);
}

}  // namespace
}  // namespace cellpasstest
