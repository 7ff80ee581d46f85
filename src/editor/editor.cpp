// The room editor. Not built yet: leaving at once keeps play going, as if
// the user had pressed F4 right away.
#include "editor/editor.h"

namespace editor {

void editorStep(GameState& s, plat::Platform&) { s.shell.editor = 0; }

}  // namespace editor
