// Visit steps 7 to 10 and 12 to 15: turning, bullet pictures, counting,
// walking and firing of walkers, bombers and turrets.
// Not built yet: each step is an empty, named place in the visit order.
#include "cellpass/visit_steps.h"

namespace cellpass {

void walkerTurnMarkers(Visit&) {}
void bomberTurnMarkers(Visit&) {}
void bulletPictureByKind(Visit&) {}
void turnAtGridEdges(Visit&) {}
void behaviourCounter(Visit&) {}
void runBomber(Visit&) {}
void runWalker(Visit&) {}
void runTurrets(Visit&) {}

}  // namespace cellpass
