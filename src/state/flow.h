// Where control goes after a step: the screens are explicit states and a
// step that leaves the game loop's pass says where to go next.
//
// Words: a "pass" is one frame of the game loop (or of the editor); a pass
// is "cut" when a step leaves it before its picture is shown: nothing after
// that step runs, and the next screen draws over what the pass drew.
#pragma once

enum class Flow {
  Continue,        // go on with the pass
  PlayStart,       // the end of a death: to play start, the pass is cut
  NextWorldTitle,  // an exit's teleport step 38: to the next-world title, the pass is cut
  EditorPass,      // the room editor goes on with its next pass
  EditorClose,     // F4 closed the editor: the rest of the game frame it opened in
  Palette,         // Space in the editor: to the first palette screen, the pass is cut
};
