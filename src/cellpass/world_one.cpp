// The world-1 rules of a visit: occupant and object animations, the sides of
// blocks and standing on blocks.
#include "cellpass/hero_boxes.h"
#include "cellpass/kind_steps.h"
#include "cellpass/visit_steps.h"

namespace cellpass {

namespace {

// Occupant animations by the cell timer (before this visit's timer step).
constexpr KindStep kOccupantAnimations[] = {
    // the orb, 37 to 41 and back
    {kOccOrb1, 15, kOccSpark},
    {kOccSpark, 20, kOccOrb3},
    {kOccOrb3, 25, kOccOrb4},
    {kOccOrb4, 30, kOccOrb5},
    {kOccOrb5, 35, kOccOrb4},
    {kOccOrb4, 40, kOccOrb3},
    {kOccOrb3, 45, kOccSpark},
    {kOccSpark, 50, kOccOrb1},
    // spikes, 33 to 36 and back, twice
    {kOccSpikes1, 6, kOccSpikes2},
    {kOccSpikes2, 11, kOccSpikes3},
    {kOccSpikes3, 17, kOccSpikes4},
    {kOccSpikes4, 22, kOccSpikes3},
    {kOccSpikes3, 28, kOccSpikes2},
    {kOccSpikes2, 33, kOccSpikes1},
    {kOccSpikes1, 39, kOccSpikes2},
    {kOccSpikes2, 44, kOccSpikes3},
    {kOccSpikes3, 50, kOccSpikes4},
    {kOccSpikes4, 55, kOccSpikes3},
    {kOccSpikes3, 61, kOccSpikes2},
    {kOccSpikes2, 64, kOccSpikes1},
    // the pod, 43 to 45 and back
    {kOccPod1, 16, kOccPod2},
    {kOccPod2, 32, kOccPod3},
    {kOccPod3, 48, kOccPod2},
    {kOccPod2, 64, kOccPod1},
    // occupant pickup 62 and 63
    {kOccWeapon, 16, kOccWeaponBlink},
    {kOccWeaponBlink, 32, kOccWeapon},
    {kOccWeapon, 48, kOccWeaponBlink},
    {kOccWeaponBlink, 64, kOccWeapon},
};

// Object animations after the random flicker of the mushroom 61 and 62.
constexpr KindStep kObjectAnimations[] = {
    {kObjMushroom, 24, kObjMushroomBlink}, {kObjMushroomBlink, 32, kObjMushroom},
    {kObjMushroom, 40, kObjMushroomBlink}, {kObjMushroomBlink, 48, kObjMushroom},
    {kObjMushroom, 56, kObjMushroomBlink}, {kObjMushroomBlink, 64, kObjMushroom},
    {kObjTorch, 16, kObjTorchBlink},       {kObjTorchBlink, 32, kObjTorch},
    {kObjTorch, 48, kObjTorchBlink},       {kObjTorchBlink, 64, kObjTorch},
};

}  // namespace

void worldOneAnimationsAndBlocks(Visit& v) {
  WorkingCopy& w = v.w;
  applyKindSteps(kOccupantAnimations, w.cellTimer, w.occupant);

  // A fresh Rnd(64) is drawn only when the kind matches, so one cell can go
  // 61 -> 62 -> 61 in one visit with two draws.
  if (w.object == kObjMushroom && w.cellTimer > v.p.Rnd(64)) w.object = kObjMushroomBlink;
  if (w.object == kObjMushroomBlink && w.cellTimer > v.p.Rnd(64)) w.object = kObjMushroom;
  applyKindSteps(kObjectAnimations, w.cellTimer, w.object);

  Hero& h = v.s.hero;
  const CellPass& c = v.s.pass;
  if (isBlockWithLeftWall(w.object) && blockLeftSideBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.xpos = v.X - c.cr;
    h.block_right = 1;
  }
  if (isBlockWithRightWall(w.object) && blockRightSideBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.xpos = v.X + c.cl;
    h.block_left = 1;
  }
  const bool rising = h.pr_time >= 1 && h.pr_time < kJumpApex;
  if (!rising && isBlock(w.object) && platformBox(h.xpos, h.ypos, v.X, v.Y)) {
    h.ypos = v.Y - kFeetY + 18;
    h.stop_prijok = 1;
  }
}

}  // namespace cellpass
