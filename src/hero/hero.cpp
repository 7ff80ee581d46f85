// Hero steps.
#include "hero/hero.h"

namespace hero {

void weaponsStep(GameState&, plat::Platform&) {}
Flow heroSteps(GameState&, plat::Platform&) { return Flow::Continue; }
void drawHeroAndHud(GameState&, plat::Platform&) {}

}  // namespace hero
