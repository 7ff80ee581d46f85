// The room step (notes, read, lower layers) and the foreground layer.
#include "rooms/rooms.h"

namespace rooms {

void roomStep(GameState&, plat::Platform&) {}
void drawForeground(GameState&, plat::Platform&) {}

}  // namespace rooms
