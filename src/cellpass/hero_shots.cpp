// Visit steps 2 to 6: the hero's shot slots against the current cell.
// Not built yet: each step is an empty, named place in the visit order.
#include "cellpass/visit_steps.h"

namespace cellpass {

void shotsAgainstDestructibleObjects(Visit&) {}
void shotsAgainstSolidTiles(Visit&) {}
void shotsAgainstOccupants(Visit&) {}
void shotsAgainstTurrets(Visit&) {}
void shotsAgainstWorldOneOccupants(Visit&) {}

}  // namespace cellpass
