// Start-up: every sound and picture loaded into its handle, the start values.
#include <string>

#include "game/game.h"

namespace game {

namespace {

struct SoundEntry {
  int32_t Assets::*handle;
  const char* path;
};

// In load order.
constexpr SoundEntry kSounds[] = {
    {&Assets::sound1, "sounds\\boom.ogg"},
    {&Assets::sound2, "sounds\\shag.ogg"},
    {&Assets::sound2b, "sounds\\shag.ogg"},
    {&Assets::sound3, "sounds\\teleport.ogg"},
    {&Assets::sound4, "sounds\\intro.ogg"},
    {&Assets::sound5, "sounds\\prizemlenie.ogg"},
    {&Assets::sound6, "sounds\\slowa1.ogg"},
    {&Assets::sound7, "sounds\\slowa2.ogg"},
    {&Assets::sound8, "sounds\\pushka1.ogg"},
    {&Assets::sound9, "sounds\\sound_weapon1.ogg"},
    {&Assets::sound10, "sounds\\sound_weapon2.ogg"},
    {&Assets::sound11, "sounds\\sound_weapon3.ogg"},
    {&Assets::sound12, "sounds\\sound_weapon4.ogg"},
    {&Assets::sound13, "sounds\\sound_weapon5.ogg"},
    {&Assets::sound14, "sounds\\exit.ogg"},
    {&Assets::sound15, "sounds\\nogi1.ogg"},
    {&Assets::sound16, "sounds\\nogi2.ogg"},
    {&Assets::sound17, "sounds\\chip.ogg"},
    {&Assets::sound18, "sounds\\death.ogg"},
};

struct PictureEntry {
  int32_t Assets::*handle;
  const char* path;
  int w, h, n;  // n = 0: a single picture by LoadImage
};

constexpr PictureEntry kPictures[] = {
    {&Assets::skarvonel, "sprites\\skarvonel.png", 0, 0, 0},
    {&Assets::skarvonel2, "sprites\\skarvonel2.png", 0, 0, 0},
    {&Assets::setka2, "sprites\\tile_setka.png", 0, 0, 0},
    {&Assets::exit_exit, "sprites\\exit.png", 0, 0, 0},
    {&Assets::exit_exit2, "sprites\\exit2.png", 0, 0, 0},
    {&Assets::load1, "sprites\\load1.png", 0, 0, 0},
    {&Assets::load2, "sprites\\load2.png", 0, 0, 0},
    {&Assets::load3, "sprites\\load3.png", 0, 0, 0},
    {&Assets::tile_black, "sprites\\tile_black.png", 0, 0, 0},
    {&Assets::chip3, "sprites\\level\\qd_chip.png", 0, 0, 0},
    {&Assets::player_weapon1, "sprites\\weapon1.png", 32, 8, 8},
    {&Assets::player_weapon2, "sprites\\weapon2.png", 0, 0, 0},
    {&Assets::player_weapon3, "sprites\\weapon3.png", 38, 45, 4},
    {&Assets::player_weapon3r, "sprites\\weapon3r.png", 38, 45, 4},
    {&Assets::player_weapon4, "sprites\\weapon4.png", 34, 14, 3},
    {&Assets::player_weapon4r, "sprites\\weapon4r.png", 34, 14, 3},
    {&Assets::player_weapon5, "sprites\\weapon5.png", 0, 0, 0},
    {&Assets::player_weapon5r, "sprites\\weapon5r.png", 0, 0, 0},
    {&Assets::player_boom, "sprites\\qd_boom.png", 48, 48, 8},
    {&Assets::indikator1, "sprites\\qd_indicator.png", 0, 0, 0},
    {&Assets::indikator2, "sprites\\qd_indicator_red.png", 0, 0, 0},
    {&Assets::indikator3, "sprites\\qd_indicator_yellow.png", 0, 0, 0},
    {&Assets::indikator4, "sprites\\qd_indicator_green.png", 0, 0, 0},
    {&Assets::pulya_pushka, "sprites\\monsters\\qd_pucha1_puli.png", 0, 0, 0},
    {&Assets::nogi_pulya, "nogi_pulya.png", 48, 48, 8},
    {&Assets::tab, "tab1.png", 48, 48, 64},
    {&Assets::tab2, "tab2.png", 48, 48, 11},
    {&Assets::tab3, "2plane.png", 48, 48, 64},
    {&Assets::tab4, "tab4.png", 48, 48, 64},
    {&Assets::tab5, "tab5.png", 48, 48, 64},
    {&Assets::ukazka, "MapEditor-Cursors.png", 40, 40, 8},
    {&Assets::r, "reshotka1.png", 0, 0, 0},
    {&Assets::krestik, "sprites\\level\\qdsave.png", 0, 0, 0},
};

}  // namespace

Screen startUp(GameState& s, plat::Platform& p) {
  s = GameState{};
  Shell& sh = s.shell;
  sh.width = 640;
  sh.height = 480;
  sh.depth = 16;
  p.Graphics(sh.width, sh.height, sh.depth, 60, 0);
  p.HideMouse();
  // Temporaries left behind by writes killed part-way in an earlier run.
  p.sweepTemporaries();

  Assets& a = s.assets;
  for (const SoundEntry& e : kSounds) a.*e.handle = p.LoadSound(e.path, 0);
  for (const PictureEntry& e : kPictures) {
    a.*e.handle = e.n == 0 ? p.LoadImage(e.path, -1) : p.LoadAnimImage(e.path, e.w, e.h, 0, e.n, -1);
  }
  for (int k = 1; k <= 34; ++k) a.player[k] = p.LoadImage("sprites\\qd" + plat::IntToString(k) + ".png", -1);

  sh.intro = 1;
  sh.text = 1;
  sh.load = 1;
  sh.setka = 1;
  sh.teleport_cifri = 1;
  s.hero.chip = 0;
  sh.zatichka = 1;
  s.hero.hotba = 1;

  sh.load_time = 0;
  sh.go = 0;
  return Screen::Loading;
}

}  // namespace game
