// Pictures of the game itself for review: the loading screen, the title and
// its quit question, play, the quit question and the saved-game note in
// play, the editor and its four palette screens, each as the game shows it,
// taken from a headless run over a ready game folder.
#pragma once

#include <string>

namespace review {

// Runs the game headless in `gameDir` (a complete game folder the run may
// write to) through a fixed input sequence and writes one PNG per picture
// into `outDir` (game_loading.png, game_title.png, ...). False with `error`
// set when the run ends early, a screen is not reached or a picture cannot
// be written.
bool writeGameShots(const std::string& gameDir, const std::string& outDir, std::string& error);

}  // namespace review
