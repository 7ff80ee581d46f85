// The room editor: game-loop step 9, while `editor` = 1.
#pragma once

#include "game/game_state.h"
#include "platform/platform.h"

namespace editor {

// Runs the editor's own loops and returns when the user leaves it (F4).
void editorStep(GameState& s, plat::Platform& p);

}  // namespace editor
