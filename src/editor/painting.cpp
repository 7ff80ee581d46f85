// The places in the editor pass of the palette screens, the layer painting
// and the number edits. Not built yet: each leaves the cells and the key
// counts as they are, so the pass runs in its full order around them.
#include "editor/editor_steps.h"

namespace editor {

bool spaceToPalette(GameState&, plat::Platform&) { return false; }

void paintTiles(GameState&, plat::Platform&) {}

void paintOtherLayers(GameState&, plat::Platform&) {}

void editNumbers(GameState&, plat::Platform&) {}

}  // namespace editor
