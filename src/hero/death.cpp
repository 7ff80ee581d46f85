// Death and explosions: the 101-frame death with its 30 scheduled
// explosions, and the 20 explosion slots that advance together.
#include <array>
#include <cstdint>

#include "hero/hero_steps.h"

namespace hero {

namespace {

struct DeathStart {
  int32_t wzriw;  // frame of the death
  int32_t slot;
};

// Two starts per slot 6..20; no two on the same frame, none after 48.
constexpr std::array<DeathStart, 30> kDeathSchedule = {{
    {1, 6},  {25, 6},  {5, 7},  {30, 7},  {10, 8},  {35, 8},  {15, 9},  {40, 9},  {20, 10}, {45, 10},
    {3, 11}, {27, 11}, {7, 12}, {32, 12}, {12, 13}, {37, 13}, {17, 14}, {42, 14}, {22, 15}, {47, 15},
    {4, 16}, {28, 16}, {8, 17}, {33, 17}, {13, 18}, {38, 18}, {18, 19}, {43, 19}, {23, 20}, {48, 20},
}};
constexpr int32_t kDeathFrames = 100;  // the death ends on the frame death_time passes this
constexpr int32_t kLastBoomPicture = 7;
constexpr int32_t kBoomBeat = 2;  // the delay restarts here: a beat every third frame

// Starts slot `slot` around the hero: x drawn before y, each sum truncated toward zero.
void explodeAroundHero(GameState& s, plat::Platform& p, int slot) {
  Hero& h = s.hero;
  const int32_t x = plat::FloatToInt(h.xpos + p.Rnd(15, -15));
  const int32_t y = plat::FloatToInt(h.ypos + p.Rnd(40, -10));
  startExplosion(h, slot, x, y);
}

}  // namespace

Flow deathStep(GameState& s, plat::Platform& p) {
  Hero& h = s.hero;
  if (h.death != 1) return Flow::Continue;
  h.wzriw += 1;
  for (const DeathStart& start : kDeathSchedule) {
    if (start.wzriw != h.wzriw) continue;
    if (start.wzriw == 1) p.PlaySound(s.assets.sound18);
    explodeAroundHero(s, p, start.slot);
    break;
  }
  h.weapon_block = 1;
  h.block3 = 1;
  h.player_sprite = kHiddenPicture;  // whatever was chosen earlier in the frame
  h.death_time += 1;
  if (h.death_time > kDeathFrames) {
    h.death_time = 0;
    h.death = 0;
    h.wzriw = 0;
    s.shell.zatichka = 1;  // wipe the first and third state-file sets
    p.PlaySound(s.assets.sound6);
    return Flow::PlayStart;
  }
  return Flow::Continue;
}

void explosionStep(GameState& s, plat::Platform& p) {
  Hero& h = s.hero;
  if (h.zadershka_boom < 0) {
    for (int slot = 1; slot <= kBoomSlots; ++slot) h.Frame_boom[slot] += 1;
    for (int slot = 1; slot <= kBoomSlots; ++slot) {
      if (h.Frame_boom[slot] > kLastBoomPicture) {
        h.Frame_boom[slot] = 0;
        h.boom[slot] = 0;
      }
    }
    h.zadershka_boom = kBoomBeat;
  }
  h.zadershka_boom -= 1;
  for (int slot = 1; slot <= kBoomSlots; ++slot) {
    if (h.boom[slot] == 1)
      p.DrawImage(s.assets.player_boom, h.xboom[slot], h.yboom[slot], h.Frame_boom[slot]);
  }
}

}  // namespace hero
