// Visit steps 16 and 17: monster bullets and cannon shells of every cell
// against the current cell's wall.
// Not built yet: each step is an empty, named place in the visit order.
#include "cellpass/visit_steps.h"

namespace cellpass {

void bulletsAgainstWalls(Visit&) {}
void shellsAgainstWalls(Visit&) {}

}  // namespace cellpass
