// The cell pass and the monster step.
#include "cellpass/cellpass.h"

namespace cellpass {

void cellPass(GameState&, plat::Platform&) {}
void monsterStep(GameState&) {}

}  // namespace cellpass
