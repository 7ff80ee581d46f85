// Handles of every picture and sound, loaded once at start-up (src/game).
// Only tab, tab3 and tab4 are loaded again (by the next-world title).
#pragma once

#include <cstdint>

struct Assets {
  // Sounds, in load order.
  int32_t sound1 = 0;   // a shot hits
  int32_t sound2 = 0;   // step, jump start
  int32_t sound2b = 0;  // never played
  int32_t sound3 = 0;   // teleport
  int32_t sound4 = 0;   // title music
  int32_t sound5 = 0;   // never played
  int32_t sound6 = 0;   // play begins / return after death
  int32_t sound7 = 0;   // weapon pickup
  int32_t sound8 = 0;   // turret and cannon fire
  // weapon 1..5 shot
  int32_t sound9 = 0, sound10 = 0, sound11 = 0, sound12 = 0, sound13 = 0;
  int32_t sound14 = 0;  // quit question in play
  int32_t sound15 = 0;  // monster about to fire
  int32_t sound16 = 0;  // monster fires
  int32_t sound17 = 0;  // chip taken
  int32_t sound18 = 0;  // death

  // Pictures.
  int32_t skarvonel = 0, skarvonel2 = 0;    // title pictures 1 and 2
  int32_t setka2 = 0;                       // tiled behind the quit questions
  int32_t exit_exit = 0, exit_exit2 = 0;    // quit question in play, at the titles
  int32_t load1 = 0, load2 = 0, load3 = 0;  // loading picture, saved-game note, loading flicker
  int32_t tile_black = 0;                   // opaque black tile
  int32_t chip3 = 0;                        // chip icon
  int32_t player_weapon1 = 0, player_weapon2 = 0, player_weapon3 = 0, player_weapon3r = 0;
  int32_t player_weapon4 = 0, player_weapon4r = 0, player_weapon5 = 0, player_weapon5r = 0;
  int32_t player_boom = 0;  // explosion, 8 frames
  int32_t player[35] = {};  // hero pictures player1..player34 at [1]..[34]
  // gauge frame, red, yellow, green
  int32_t indikator1 = 0, indikator2 = 0, indikator3 = 0, indikator4 = 0;
  int32_t pulya_pushka = 0;  // cannon shell
  int32_t nogi_pulya = 0;    // monster bullets, 8 frames
  int32_t tab = 0;           // tile sheet, 64 frames
  int32_t tab2 = 0;          // editor toolbar, 11 frames
  int32_t tab3 = 0;          // object sheet, 64 frames
  int32_t tab4 = 0;          // occupant sheet, 64 frames
  int32_t tab5 = 0;          // foreground sheet, 64 frames
  int32_t ukazka = 0;        // editor pointer sheet, 8 frames
  int32_t r = 0;             // editor grid square
  int32_t krestik = 0;       // checkpoint mark
};
