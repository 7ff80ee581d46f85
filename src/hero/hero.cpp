// The hero's frame steps in their fixed order: turn, keys, teleport
// sequence, jump, walk, death and explosions; then the hero picture, black
// frame, pickups and HUD. (The weapons step before them is weapons.cpp.)
#include "hero/hero.h"

#include "hero/hero_steps.h"

namespace hero {

Flow heroSteps(GameState& s, plat::Platform& p) {
  turnStep(s.hero);
  keyStep(s.hero, p);
  if (Flow f = teleportStep(s, p); f != Flow::Continue) return f;
  jumpStep(s, p);
  walkStep(s, p);
  if (Flow f = deathStep(s, p); f != Flow::Continue) return f;
  explosionStep(s, p);
  return Flow::Continue;
}

// Each blink clock moves on right before the picture that reads it; the
// draws between them read neither clock, so this is the frame's order.
void pickupsAndHudStep(GameState& s, plat::Platform& p) {
  drawHeroPicture(s, p);
  drawBlackFrame(s, p);
  takePickups(s, p);
  chipBlinkStep(s.hero);
  drawChipIcons(s, p);
  coolWeapon(s.hero);
  drawHeatGauge(s, p);
  energyBlinkStep(s.hero);
  drawEnergyGauge(s, p);
}

}  // namespace hero
