// State of the hero, its weapons, shot slots, explosions, pickups and the
// teleport sequence. Written by src/hero, and besides by the module each
// group names: the cell pass (contacts, pushes, hits, pickups, teleporters)
// and src/game (screen edges, room entry, play start, hot keys).
//
// Words of the rule names:
//   prizhok, prijok  jump (`prizhok5` a jump or fall runs, `stop_prijok` feet
//                    on a floor, `xpos_prijok` the sideways drift); pr: jump
//   padenie          fall
//   razworot         facing; poworot: turn; konec: end (`konec_poworota`)
//   shag, shagi      a step of the walk
//   sprite           picture; time: a clock or counter
//   sin, ySinus      the fall speed that grows in a long fall
//   uskorenie        acceleration
//   hotba            the movement profile (walking)
//   block            a hold: no movement keys (`block`, `block3`), a wall met
//                    on that side (`block_left`, `block_right`), no firing
//                    (`weapon_block`)
//   tele, respaun    teleport; the arrival at the checkpoint after play start
//   end_level        leaving the world by an exit
//   wzriw, boom      explosion
//   zadershka        delay
//   power            weapon heat
//   pula             a shot's launch counter; go: in flight, or a ring position
//   scet             count (a shot's age)
//   take             a pickup waiting to be handled
//   indikator        a HUD gauge or icon
#pragma once

#include <cstdint>

// Parking heights: a hero shot that leaves play is moved above the screen,
// where no target can reach it (collision tests read positions only).
constexpr int32_t kShotParkY = -100;
constexpr int32_t kWeapon5ParkY = -140;  // weapon 5 after a hit

// The hero's feet are this far below `ypos`, the top of its picture.
constexpr int32_t kFeetY = 84;
// `pr_time` at the top of a jump: a fall starts here, a head bump sets it.
constexpr int32_t kJumpApex = 20;

// Hero pictures `player_sprite` 1..34; the last one is the hidden hero
// (dying, teleporting), drawn like every other.
constexpr int32_t kHeroPictures = 34;
constexpr int32_t kHiddenPicture = 34;
// The hero's y while hidden between play start (or teleport step 37) and its
// placement: above the screen, where the cell pass finds nothing to touch.
constexpr int32_t kHiddenY = -96;

// Explosion slots 1..20 (index 0 unused): 1..5 serve shot hits, 20 a
// contact death, 6..20 the death schedule.
constexpr int kBoomSlots = 20;

// Shot slots of all five weapons together.
constexpr int kShotSlots = 16;

// One flying hero shot. Each weapon has a ring of them, launched in turn
// (the weapon table, state/weapons.h, gives each ring's size).
struct ShotSlot {
  int32_t x = 0, y = 0;  // picture top-left
  int32_t speed = 0;     // pixels per frame, sign = direction
  int32_t go = 0;        // in flight (weapons 3..5: launched facing left)
  int32_t goR = 0;       // in flight, launched facing right (weapons 3..5 only)
  int32_t scet = 0;      // age in frames (weapon 1; not reset by a launch)
  int32_t frame = 0;     // picture frame (weapons 1, 3, 4)
  int32_t pula = 0;      // launch counter: 0 armed, 1 launch in this frame, 2 spent
};

struct Hero {
  // ---- position and movement ----
  // Also written by the cell pass (`xpos`, `ypos` pushed out of walls and
  // floors, `block_left`, `block_right`, `stop_prijok`, `pr_time` by a head
  // bump) and src/game (the screen edges wrap `xpos`, `ypos`; play start
  // places and turns the hero; the head of a pass clears `stop_prijok`; the
  // hot keys switch `hotba`; `ySinus` is set by play start only).
  int32_t xpos = 0;               // left of the hero picture
  int32_t ypos = 0;               // top of the hero picture; feet at ypos + kFeetY
  int32_t playerRazworot = 0;     // facing: 1 left, 2 right
  int32_t playerSprite_time = 0;  // turn counter 2..13
  int32_t konec_poworota = 0;     // 2 while a turn is under way, 1 settled
  int32_t player_sprite = 0;      // hero picture 1..34 (kHiddenPicture: hidden)
  int32_t player_shag = 0;        // 1 when a walk key was taken this frame
  int32_t shagi = 0;              // walk step counter (sign = direction)
  int32_t block3 = 0;             // no movement keys (teleport, death)
  int32_t block = 0;              // airborne
  int32_t block_left = 0;         // a wall on the left, found by the cell pass: no walking left
  int32_t block_right = 0;        // a wall on the right, found by the cell pass: no walking right
  int32_t prizhok5 = 0;           // a jump or fall runs
  int32_t pr_time = 0;            // jump clock (0 on the ground)
  int32_t stop_prijok = 0;        // feet on a floor this frame (cleared at the head of every pass)
  int32_t xpos_prijok = 0;        // sideways drift of a jump or fall
  int32_t ypos_sin = 0;           // extra fall speed of the fine profile
  int32_t hotba = 0;              // movement profile: 1 fine, 0 coarse
  int32_t xp1 = 0;                // shot spawn offset from xpos: 42 facing right, -23 facing left
  // Shown only by the debug overlay: nothing in play moves them.
  float ySinus = 0.0f;                     // 9.0 from the first play start on
  static constexpr int32_t padenie = 0;    // fall
  static constexpr int32_t prizhok = 0;    // jump
  static constexpr int32_t uskorenie = 0;  // acceleration

  // ---- teleport sequence ----
  // Started by the cell pass (a teleporter or exit: `teleport`, `tabt_y1`,
  // `tabt_y2`, `end_level`) and by play start in src/game (the arrival).
  int32_t teleport = 0;     // sequence running
  int32_t tele_sprite = 0;  // its step 1..74
  int32_t tabt_y1 = 0;      // target room row
  int32_t tabt_y2 = 0;      // target y
  int32_t end_level = 0;    // the sequence leaves the world (exit)
  int32_t respaun = 0;      // the sequence is the arrival after play start

  // ---- death and explosions (slots 1..20; index 0 unused) ----
  // `death` is also raised by the cell pass (a deadly contact) and the Enter
  // hot key (src/game); the cell pass starts explosion slots 1..5 (shot
  // hits) and 20 (a contact); room entry (src/game) stops them all.
  int32_t death = 0;                        // 1 while the hero is dying
  int32_t death_time = 0;                   // frames of the death so far; it ends on the frame it passes 100
  int32_t wzriw = 0;                        // death schedule clock: 1 on the first frame of a death
  int32_t zadershka_boom = 0;               // shared delay: all explosion pictures advance when it is below 0
  int32_t boom[kBoomSlots + 1] = {};        // running
  int32_t Frame_boom[kBoomSlots + 1] = {};  // picture 0..7
  int32_t xboom[kBoomSlots + 1] = {};       // picture top-left x
  int32_t yboom[kBoomSlots + 1] = {};       // picture top-left y

  // ---- weapons ----
  // The weapons step writes these; the cell pass parks shots that hit and
  // clears their flags; room entry and play start (src/game) park every
  // shot; play start clears `weapon` and `weapon_energy`; the HUD's pickups
  // raise the energy.
  int32_t weapon_energy = 0;  // ammunition and level: a shot costs one, every 20 make the next weapon
  int32_t weapon = 0;         // current weapon 0..5 (0: none), from the energy
  int32_t power = 0;          // heat 0..100
  int32_t weapon_block = 0;   // no firing in the next frame
  int32_t weapon1_speed = 0;  // launch speed of every weapon: -9 facing left, 9 facing right
  // The shot rings of weapons 1..5, one after another (ringOf in
  // state/weapons.h gives one weapon's ring).
  ShotSlot shots[kShotSlots] = {};
  int32_t weapon_go[6] = {};  // ring position of weapon 1..5 (weapon1_go..weapon5_go): slot of the last shot
  int32_t weapon4_pula2 = 0;  // cleared by a weapon-4 launch; belongs to no slot
  // Picture delays of weapons 1, 3 and 4: the slots' picture counters advance
  // when the delay is below 0.
  int32_t zadershka = 0;     // weapon 1
  int32_t zadershka_w3 = 0;  // weapon 3
  int32_t zadershka_w4 = 0;  // weapon 4

  // ---- pickups and HUD ----
  // `take_chip` and `take_weapon` are raised by the cell pass; `chip` and
  // `indicator_chip_time` are cleared by a new game and the next-world title
  // (src/game).
  int32_t chip = 0;                 // chips held (the exit opens above 2)
  int32_t take_chip = 0;            // chip pickups waiting to be handled
  int32_t take_weapon = 0;          // weapon pickups waiting to be handled
  int32_t indicator_chip_time = 0;  // blink clock of the chip icons, 0..25
  int32_t weapon_indikator = 0;     // blink clock of the energy gauge, 1..10
};

// Starts explosion slot 1..20 at picture (x, y) from its first picture; a
// slot that still runs starts again at the new place. Shot hits, contact
// deaths and the death schedule all start their explosions here.
inline void startExplosion(Hero& h, int slot, int32_t x, int32_t y) {
  h.boom[slot] = 1;
  h.Frame_boom[slot] = 0;
  h.xboom[slot] = x;
  h.yboom[slot] = y;
}
