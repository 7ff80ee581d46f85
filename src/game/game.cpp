// The screen state machine: one step runs one frame of the current screen.
#include "game/game.h"

#include "game/shell_steps.h"

namespace game {

// Screens that finish or wait inside another screen's frame report that screen's name: the two
// title questions share the title names, and the play question, wait mode and editor close give
// "game".
const char* screenName(Screen screen) {
  switch (screen) {
    case Screen::Loading:
      return "loading";
    case Screen::PlayStart:
      return "playstart";
    case Screen::Title:
    case Screen::TitleQuestion:
      return "title";
    case Screen::NextWorldTitle:
    case Screen::NextWorldQuestion:
      return "nextworld";
    case Screen::Game:
    case Screen::PlayQuestion:
    case Screen::WaitMode:
      return "game";
    case Screen::Editor:
      return "editor";
    case Screen::EditorClose:
      return "game";
    case Screen::Palette1:
    case Screen::Palette2:
    case Screen::Palette3:
    case Screen::Palette4:
      return "palette";
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer.
  return "?";
}

Screen step(GameState& s, plat::Platform& p, Screen screen) {
  switch (screen) {
    case Screen::Loading:
      return loadingFrame(s, p);
    case Screen::PlayStart:
      return playStart(s, p);
    case Screen::Title:
      return titleFrame(s, p);
    case Screen::NextWorldTitle:
      return nextWorldFrame(s, p);
    case Screen::Game:
      return gamePass(s, p);
    case Screen::Editor:
      return editorFrame(s, p);
    case Screen::EditorClose:
      return editorClose(s, p);
    case Screen::Palette1:
    case Screen::Palette2:
    case Screen::Palette3:
    case Screen::Palette4:
      // The four palette screens share one handler, which derives the screen number 1..4 from the
      // enumerator's distance to Palette1.
      return paletteFrame(s, p, screen);
    case Screen::TitleQuestion:
    case Screen::NextWorldQuestion:
      return titleQuestion(s, p, screen);
    case Screen::PlayQuestion:
      return playQuestion(s, p);
    case Screen::WaitMode:
      return waitMode(s, p);
  }
  // An unknown value keeps the state machine on the same screen.
  return screen;
}

void run(GameState& s, plat::Platform& p) {
  Screen screen = startUp(s, p);
  // Each step's result feeds the next call; the loop has no exit of its own.
  for (;;) screen = step(s, p, screen);
}

}  // namespace game
