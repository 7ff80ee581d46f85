// The kinds: what a cell's layer value means to the rules. Every layer value
// is a frame of its layer's sheet and at the same time what stands in the
// cell; every value that a rule acts on is named here, once, with the
// predicate of its family. A value not named here is scenery: drawn, and
// nothing more. "What is occupant 47?" is answered by the comment beside 47.
//
// Layers: tile `tabf`, object `tabf3`, occupant `tabf4`, foreground `tabf5`
// (room_state.h), plus the two values of a cell's monster bullet that the
// rules read as kinds, its picture `npf` and its state `npx_go`.
//
// Words:
//   Blink    the other picture of a blinking pair; the cell timer switches
//            the pair (the stored kind may be either)
//   1, 2 ... the pictures of an animation chain, in the order it runs
//   First, Last  the bounds of a family, both included
// Where the cell pass keeps the rule's own name of a kind (`cc3`, `mm4`,
// `pp1`, `ww2`, ...; cellpass_state.h), it stands in the comment.
#pragma once

#include <cstdint>

// ---- tile layer `tabf` ----
// A tile's only meaning to the rules is whether it is solid; shots and the
// hero have thresholds of their own.
constexpr int32_t kTileStopsShotsBelow = 22;   // `ww`: tiles 0..21 stop hero shots, bullets, shells
constexpr int32_t kTileSolidBelowWorld0 = 22;  // `cc` in world 0: tiles 0..21 hold the hero
constexpr int32_t kTileSolidBelowWorld1 = 20;  // `cc` in world 1: tiles 0..19; 20, 21 are force curtains

// Hero shots, monster bullets and cannon shells stop at the tile, in every world.
constexpr bool stopsShots(int32_t tile) { return tile < kTileStopsShotsBelow; }
// The hero stands on the tile and is pushed out of it. `cc` is the
// threshold of the world the pass runs in (CellPass::cc).
constexpr bool holdsHero(int32_t tile, int32_t cc) { return tile < cc; }

// ---- object layer `tabf3` ----
// The pairs 1/2 to 9/10 blink in every world, 11/12 in world 0 only (the
// rule's blinker kinds `mig1`..`mig12`); Down over a teleporter or an open
// exit uses it; objects 9 (above `ww2`) to 17 (below `ww3`) are destroyed
// by a shot; a closed exit becomes 3 while more than two chips are held.
constexpr int32_t kObjNone = 0;               // object 0: nothing (frame 0 is clear)
constexpr int32_t kObjTeleporter = 1;         // object 1: teleporter
constexpr int32_t kObjTeleporterBlink = 2;    // object 2: teleporter
constexpr int32_t kObjExitOpen = 3;           // object 3: open exit (`exit_frame2`)
constexpr int32_t kObjExitOpenBlink = 4;      // object 4: open exit
constexpr int32_t kObjWeapon = 5;             // object 5: weapon pickup
constexpr int32_t kObjWeaponBlink = 6;        // object 6: weapon pickup
constexpr int32_t kObjChip = 7;               // object 7: chip
constexpr int32_t kObjChipBlink = 8;          // object 8: chip
constexpr int32_t kObjBeacon = 9;             // object 9: blinking box, destructible
constexpr int32_t kObjBeaconBlink = 10;       // object 10: blinking box, destructible
constexpr int32_t kObjPowerBlock = 11;        // object 11: blinks in world 0, destructible
constexpr int32_t kObjPowerBlockBlink = 12;   // object 12: blinks in world 0, destructible
constexpr int32_t kObjCannonDown = 15;        // object 15: cannon firing down, destructible
constexpr int32_t kObjCannonUp = 17;          // object 17: cannon firing up, destructible
constexpr int32_t kObjDestructibleFirst = 9;  // objects 9 ...
constexpr int32_t kObjDestructibleLast = 17;  // ... to 17 (13, 14, 16 too) are destroyed by a shot
constexpr int32_t kObjCheckpoint = 42;        // object 42: checkpoint (`cc3`)
constexpr int32_t kObjExitClosed = 45;        // object 45: closed exit (`exit_frame`)
// World 1 only: blocks, whose tops carry the hero and one of whose sides is
// a wall, and two animated pairs.
constexpr int32_t kObjBlockLeft = 48;      // object 48: block; its left side stops a hero moving right
constexpr int32_t kObjBlockLeft2 = 49;     // object 49: block, as 48
constexpr int32_t kObjBlockRight = 50;     // object 50: block; its right side stops a hero moving left
constexpr int32_t kObjTorch = 59;          // object 59: torch, animated with 60
constexpr int32_t kObjTorchBlink = 60;     // object 60: torch
constexpr int32_t kObjMushroom = 61;       // object 61: mushroom, animated with 62, also at random
constexpr int32_t kObjMushroomBlink = 62;  // object 62: mushroom
// Objects 13, 14 and 16 are destructible and nothing more; every other
// object (18..41, 43, 44, 46, 47, 51..58, 63, and 48..50, 59..62 outside
// world 1) is scenery.

constexpr bool isTeleporter(int32_t obj) { return obj == kObjTeleporter || obj == kObjTeleporterBlink; }
constexpr bool isOpenExit(int32_t obj) { return obj == kObjExitOpen || obj == kObjExitOpenBlink; }
constexpr bool isWeaponPickup(int32_t obj) { return obj == kObjWeapon || obj == kObjWeaponBlink; }
constexpr bool isChip(int32_t obj) { return obj == kObjChip || obj == kObjChipBlink; }
constexpr bool isDestructible(int32_t obj) {
  return obj >= kObjDestructibleFirst && obj <= kObjDestructibleLast;
}
// World 1's blocks: the side that stops a hero moving right (48, 49), the
// side that stops one moving left (50), and the top that carries it (all three).
constexpr bool isBlockWithLeftWall(int32_t obj) { return obj == kObjBlockLeft || obj == kObjBlockLeft2; }
constexpr bool isBlockWithRightWall(int32_t obj) { return obj == kObjBlockRight; }
constexpr bool isBlock(int32_t obj) { return isBlockWithLeftWall(obj) || isBlockWithRightWall(obj); }

// ---- occupant layer `tabf4` ----
constexpr int32_t kOccNone = 0;  // occupant 0: none (also what a gone occupant becomes)
// Walkers. A walker's picture is its kind: facing left it walks 1..12
// (occupants 2..6 and 8..12 are its walking pictures) and stands on 7,
// facing right it walks 14..25 (15..24 walking) and stands on 25; 13 and 26
// only wrap to the first picture.
constexpr int32_t kOccWalkerLeft = 1;            // occupant 1: walker facing left (`mm2`)
constexpr int32_t kOccWalkerLeftStanding = 7;    // occupant 7: walker facing left, standing
constexpr int32_t kOccWalkerLeftWrap = 13;       // occupant 13: becomes 1 (`mm1`)
constexpr int32_t kOccWalkerRight = 14;          // occupant 14: walker facing right (`mm4`)
constexpr int32_t kOccWalkerRightStanding = 25;  // occupant 25: walker facing right, standing; harmless body
constexpr int32_t kOccWalkerRightWrap = 26;      // occupant 26: becomes 14 (`mm3`)
constexpr int32_t kOccBomberRight = 27;          // occupant 27: bomber walking right
constexpr int32_t kOccBomberLeft = 28;           // occupant 28: bomber walking left
constexpr int32_t kOccShootableFirst = 1;        // occupants 1 (above `ww4`) ...
constexpr int32_t kOccShootableLast = 28;        // ... to 28 (below `ww5`): walkers and bombers, shot down
// Gas vents: idle 32, then deadly as 29, 31 and 30, back to 32.
constexpr int32_t kOccGasDeadly = 29;  // occupant 29: gas, deadly, first of the cycle (`pp2`)
constexpr int32_t kOccGasLast = 30;    // occupant 30: gas, deadly, last of the cycle (`pp3`)
constexpr int32_t kOccGasWide = 31;    // occupant 31: gas, deadly, 16 pixels wider to the left (`pp4`)
constexpr int32_t kOccGasIdle = 32;    // occupant 32: gas vent, idle (`pp1`)
// Spikes: deadly at the bottom of their cell, shot down and animated in world 1.
constexpr int32_t kOccSpikes1 = 33;  // occupant 33: spikes
constexpr int32_t kOccSpikes2 = 34;  // occupant 34: spikes
constexpr int32_t kOccSpikes3 = 35;  // occupant 35: spikes
constexpr int32_t kOccSpikes4 = 36;  // occupant 36: spikes
// The orb: animated in world 1, where it runs 37 to 41 and back; only its
// spark 38 kills, on touch, in every world.
constexpr int32_t kOccOrb1 = 37;   // occupant 37: orb
constexpr int32_t kOccSpark = 38;  // occupant 38: the orb's spark, deadly on touch
constexpr int32_t kOccOrb3 = 39;   // occupant 39: orb
constexpr int32_t kOccOrb4 = 40;   // occupant 40: orb
constexpr int32_t kOccOrb5 = 41;   // occupant 41: orb
// The pod: world 1 only, animated and shot down on its cell's square.
constexpr int32_t kOccPod1 = 43;  // occupant 43: pod
constexpr int32_t kOccPod2 = 44;  // occupant 44: pod
constexpr int32_t kOccPod3 = 45;  // occupant 45: pod
// Turrets, all shot down; 48 and 49 never fire.
constexpr int32_t kOccTurretLeft = 46;       // occupant 46: horizontal turret firing left
constexpr int32_t kOccTurretRight = 47;      // occupant 47: horizontal turret firing right
constexpr int32_t kOccTurretIdleLeft = 48;   // occupant 48: turret facing left, never fires
constexpr int32_t kOccTurretIdleRight = 49;  // occupant 49: turret facing right, never fires
constexpr int32_t kOccTurretDown = 50;       // occupant 50: vertical turret firing down
constexpr int32_t kOccTurretUp = 51;         // occupant 51: vertical turret firing up
constexpr int32_t kOccWeapon = 62;           // occupant 62: weapon pickup (animated in world 1)
constexpr int32_t kOccWeaponBlink = 63;      // occupant 63: weapon pickup
// Occupants 42 and 52..61 are harmless critters: drawn, and nothing more.

constexpr bool isLeftWalker(int32_t occ) { return occ >= kOccWalkerLeft && occ <= kOccWalkerLeftWrap; }
constexpr bool isRightWalker(int32_t occ) { return occ >= kOccWalkerRight && occ < kOccWalkerRightWrap; }
constexpr bool isWalker(int32_t occ) { return occ >= kOccWalkerLeft && occ < kOccWalkerRightWrap; }
// A walker or the wrap picture 26: turned at the grid's edges and, on room
// entry, toward the hero.
constexpr bool isWalkerOrWrap(int32_t occ) { return occ >= kOccWalkerLeft && occ <= kOccWalkerRightWrap; }
// A walker whose body kills the hero: 1..24, not the right-facing standing 25.
constexpr bool hasDeadlyBody(int32_t occ) { return occ >= kOccWalkerLeft && occ < kOccWalkerRightStanding; }
constexpr bool isBomber(int32_t occ) { return occ == kOccBomberRight || occ == kOccBomberLeft; }
constexpr bool isShootable(int32_t occ) { return occ >= kOccShootableFirst && occ <= kOccShootableLast; }
// Gas 29 and 30, whose deadly box is narrower than that of 31.
constexpr bool isNarrowGas(int32_t occ) { return occ >= kOccGasDeadly && occ <= kOccGasLast; }
constexpr bool isSpikes(int32_t occ) { return occ >= kOccSpikes1 && occ <= kOccSpikes4; }
constexpr bool isPod(int32_t occ) { return occ >= kOccPod1 && occ <= kOccPod3; }
constexpr bool isTurret(int32_t occ) { return occ >= kOccTurretLeft && occ <= kOccTurretUp; }
constexpr bool isHorizontalTurret(int32_t occ) { return occ == kOccTurretLeft || occ == kOccTurretRight; }
constexpr bool isVerticalTurret(int32_t occ) { return occ == kOccTurretDown || occ == kOccTurretUp; }
constexpr bool isOccupantPickup(int32_t occ) { return occ == kOccWeapon || occ == kOccWeaponBlink; }

// ---- foreground layer `tabf5` ----
// Turn markers: a walker or bomber standing exactly on a marker's column
// turns; the pass never changes this layer.
constexpr int32_t kFgTurnRight = 1;  // foreground 1: turns walkers and bombers right (`ww6`)
constexpr int32_t kFgTurnLeft = 2;   // foreground 2: turns walkers and bombers left (`ww7`)

// ---- a monster bullet's picture `npf` ----
// Chosen by the occupant that fires it; the contact deaths pick the bullet's
// deadly box by it.
constexpr int32_t kBulletPicWalkerLeft = 0;   // bullet picture 0: from a walker facing left
constexpr int32_t kBulletPicWalkerRight = 1;  // bullet picture 1: from a walker facing right
constexpr int32_t kBulletPicBomb = 2;         // bullet picture 2: a bomber's bomb
constexpr int32_t kBulletPicHorizontal = 3;   // bullet picture 3: from a horizontal turret
constexpr int32_t kBulletPicVertical = 4;     // bullet picture 4: from a vertical turret

// Walker bullets and bombs share one deadly box.
constexpr bool isWalkerOrBomb(int32_t pic) { return pic < kBulletPicHorizontal; }

// ---- a monster bullet's state `npx_go`: how it moves ----
enum BulletState : int32_t {
  kBulletNone = 0,         // bullet state 0: none in flight
  kBulletWalkerRight = 1,  // bullet state 1: a walker's, moving right
  kBulletWalkerLeft = 2,   // bullet state 2: a walker's, moving left
  kBulletBomb = 3,         // bullet state 3: a bomb, falling
  kBulletTurretDown = 4,   // bullet state 4: a vertical turret's, moving down
  kBulletTurretUp = 5,     // bullet state 5: a vertical turret's, moving up
  kBulletTurretRight = 6,  // bullet state 6: a horizontal turret's, moving right
  kBulletTurretLeft = 7,   // bullet state 7: a horizontal turret's, moving left
};
