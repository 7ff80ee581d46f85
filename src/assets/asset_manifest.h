// The game folder's pictures, sounds and folders, with the frame grid each
// picture is loaded with: the one place these facts are written. Start-up
// and the new-world title load from it, assetgen writes exactly what it
// lists and checks every picture it draws against it, and the tests check
// the built folder against it.
//
// Paths are spelled as the game names them, with "\" between folders (the
// platform maps it to the file system's separator); fileName() gives the
// same path with "/" for tools and tests that open files themselves.
#pragma once

#include <string>
#include <string_view>

namespace assets {

// One picture file and the grid the game loads it with.
struct Picture {
  const char* path;
  int frameW;  // one frame's width and height in pixels
  int frameH;
  int frames;  // 1: one picture, loaded whole; more: a sheet of frames
  // Frames per row of the sheet: 64-frame sheets are 8 x 8, others one row.
  constexpr int columns() const { return frames == 64 ? 8 : frames; }
  constexpr int fileW() const { return frameW * columns(); }
  constexpr int fileH() const { return frameH * (frames / columns()); }
};

// The path with "/" between folders.
inline std::string fileName(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

namespace pic {
// Title pictures 1 and 2, and the mesh tiled behind the quit questions.
inline constexpr Picture skarvonel{"sprites\\skarvonel.png", 640, 480, 1};
inline constexpr Picture skarvonel2{"sprites\\skarvonel2.png", 640, 480, 1};
inline constexpr Picture tile_setka{"sprites\\tile_setka.png", 4, 4, 1};
// The quit questions in play and at the titles.
inline constexpr Picture exit{"sprites\\exit.png", 340, 80, 1};
inline constexpr Picture exit2{"sprites\\exit2.png", 580, 80, 1};
// The loading picture, the saved-game note and the loading flicker.
inline constexpr Picture load1{"sprites\\load1.png", 640, 96, 1};
inline constexpr Picture load2{"sprites\\load2.png", 176, 30, 1};
inline constexpr Picture load3{"sprites\\load3.png", 96, 30, 1};
inline constexpr Picture tile_black{"sprites\\tile_black.png", 48, 48, 1};
inline constexpr Picture qd_chip{"sprites\\level\\qd_chip.png", 22, 22, 1};
// The hero's shots: weapons 1..5, "r" for the pictures facing right.
inline constexpr Picture weapon1{"sprites\\weapon1.png", 32, 8, 8};
inline constexpr Picture weapon2{"sprites\\weapon2.png", 28, 10, 1};
inline constexpr Picture weapon3{"sprites\\weapon3.png", 38, 45, 4};
inline constexpr Picture weapon3r{"sprites\\weapon3r.png", 38, 45, 4};
inline constexpr Picture weapon4{"sprites\\weapon4.png", 34, 14, 3};
inline constexpr Picture weapon4r{"sprites\\weapon4r.png", 34, 14, 3};
inline constexpr Picture weapon5{"sprites\\weapon5.png", 34, 76, 1};
inline constexpr Picture weapon5r{"sprites\\weapon5r.png", 34, 76, 1};
inline constexpr Picture qd_boom{"sprites\\qd_boom.png", 48, 48, 8};
// The gauge frame and its red, yellow and green segments.
inline constexpr Picture qd_indicator{"sprites\\qd_indicator.png", 98, 16, 1};
inline constexpr Picture qd_indicator_red{"sprites\\qd_indicator_red.png", 14, 16, 1};
inline constexpr Picture qd_indicator_yellow{"sprites\\qd_indicator_yellow.png", 14, 16, 1};
inline constexpr Picture qd_indicator_green{"sprites\\qd_indicator_green.png", 14, 16, 1};
inline constexpr Picture qd_pucha1_puli{"sprites\\monsters\\qd_pucha1_puli.png", 32, 12, 1};  // cannon shell
inline constexpr Picture nogi_pulya{"nogi_pulya.png", 48, 48, 8};  // monster bullets
// World 0's tile, object and occupant sheets; the editor toolbar; the foreground.
inline constexpr Picture tab1{"tab1.png", 48, 48, 64};
inline constexpr Picture tab2{"tab2.png", 48, 48, 11};
inline constexpr Picture plane2{"2plane.png", 48, 48, 64};
inline constexpr Picture tab4{"tab4.png", 48, 48, 64};
inline constexpr Picture tab5{"tab5.png", 48, 48, 64};
// The editor's pointer sheet and grid square; the checkpoint mark.
inline constexpr Picture cursors{"MapEditor-Cursors.png", 40, 40, 8};
inline constexpr Picture reshotka1{"reshotka1.png", 48, 48, 1};
inline constexpr Picture qdsave{"sprites\\level\\qdsave.png", 48, 48, 1};
// The sheets the later worlds load at their titles.
inline constexpr Picture tab1_2{"tab1_2.png", 48, 48, 64};
inline constexpr Picture plane2_2{"2plane_2.png", 48, 48, 64};
inline constexpr Picture tab4_2{"tab4_2.png", 48, 48, 64};
inline constexpr Picture tab1_tovel{"tab1_tovel.png", 48, 48, 64};
inline constexpr Picture plane2_tovel{"2plane_tovel.png", 48, 48, 64};
inline constexpr Picture tab4_tovel{"tab4_tovel.png", 48, 48, 64};
inline constexpr Picture tab1_brunnvak{"tab1_brunnvak.png", 48, 48, 64};
inline constexpr Picture tab1_pelzo{"tab1_pelzo.png", 48, 48, 64};
}  // namespace pic

// Every picture but the hero's, in the order start-up loads them, then the
// later worlds' sheets.
inline constexpr const Picture* kPictures[] = {
    &pic::skarvonel,
    &pic::skarvonel2,
    &pic::tile_setka,
    &pic::exit,
    &pic::exit2,
    &pic::load1,
    &pic::load2,
    &pic::load3,
    &pic::tile_black,
    &pic::qd_chip,
    &pic::weapon1,
    &pic::weapon2,
    &pic::weapon3,
    &pic::weapon3r,
    &pic::weapon4,
    &pic::weapon4r,
    &pic::weapon5,
    &pic::weapon5r,
    &pic::qd_boom,
    &pic::qd_indicator,
    &pic::qd_indicator_red,
    &pic::qd_indicator_yellow,
    &pic::qd_indicator_green,
    &pic::qd_pucha1_puli,
    &pic::nogi_pulya,
    &pic::tab1,
    &pic::tab2,
    &pic::plane2,
    &pic::tab4,
    &pic::tab5,
    &pic::cursors,
    &pic::reshotka1,
    &pic::qdsave,
    &pic::tab1_2,
    &pic::plane2_2,
    &pic::tab4_2,
    &pic::tab1_tovel,
    &pic::plane2_tovel,
    &pic::tab4_tovel,
    &pic::tab1_brunnvak,
    &pic::tab1_pelzo,
};

// The hero pictures qd1..qd34 at [0]..[33]: feet on row 83; qd34 is the
// hidden hero and holds no solid pixel.
inline constexpr int kHeroPictures = 34;
inline constexpr int kHeroW = 48;
inline constexpr int kHeroH = 88;
inline constexpr Picture kHero[kHeroPictures] = {
    {"sprites\\qd1.png", kHeroW, kHeroH, 1},  {"sprites\\qd2.png", kHeroW, kHeroH, 1},
    {"sprites\\qd3.png", kHeroW, kHeroH, 1},  {"sprites\\qd4.png", kHeroW, kHeroH, 1},
    {"sprites\\qd5.png", kHeroW, kHeroH, 1},  {"sprites\\qd6.png", kHeroW, kHeroH, 1},
    {"sprites\\qd7.png", kHeroW, kHeroH, 1},  {"sprites\\qd8.png", kHeroW, kHeroH, 1},
    {"sprites\\qd9.png", kHeroW, kHeroH, 1},  {"sprites\\qd10.png", kHeroW, kHeroH, 1},
    {"sprites\\qd11.png", kHeroW, kHeroH, 1}, {"sprites\\qd12.png", kHeroW, kHeroH, 1},
    {"sprites\\qd13.png", kHeroW, kHeroH, 1}, {"sprites\\qd14.png", kHeroW, kHeroH, 1},
    {"sprites\\qd15.png", kHeroW, kHeroH, 1}, {"sprites\\qd16.png", kHeroW, kHeroH, 1},
    {"sprites\\qd17.png", kHeroW, kHeroH, 1}, {"sprites\\qd18.png", kHeroW, kHeroH, 1},
    {"sprites\\qd19.png", kHeroW, kHeroH, 1}, {"sprites\\qd20.png", kHeroW, kHeroH, 1},
    {"sprites\\qd21.png", kHeroW, kHeroH, 1}, {"sprites\\qd22.png", kHeroW, kHeroH, 1},
    {"sprites\\qd23.png", kHeroW, kHeroH, 1}, {"sprites\\qd24.png", kHeroW, kHeroH, 1},
    {"sprites\\qd25.png", kHeroW, kHeroH, 1}, {"sprites\\qd26.png", kHeroW, kHeroH, 1},
    {"sprites\\qd27.png", kHeroW, kHeroH, 1}, {"sprites\\qd28.png", kHeroW, kHeroH, 1},
    {"sprites\\qd29.png", kHeroW, kHeroH, 1}, {"sprites\\qd30.png", kHeroW, kHeroH, 1},
    {"sprites\\qd31.png", kHeroW, kHeroH, 1}, {"sprites\\qd32.png", kHeroW, kHeroH, 1},
    {"sprites\\qd33.png", kHeroW, kHeroH, 1}, {"sprites\\qd34.png", kHeroW, kHeroH, 1},
};
// Hero picture k (1..34).
constexpr const Picture& heroPicture(int k) { return kHero[k - 1]; }

// The sheets a world loads at its title (by the world number `l`); nullptr
// keeps the sheet already loaded. Worlds not listed keep all three.
struct WorldSheets {
  int l;
  const Picture* tab;   // tiles
  const Picture* tab3;  // objects
  const Picture* tab4;  // occupants
};
inline constexpr WorldSheets kWorldSheets[] = {
    {1, &pic::tab1_2, &pic::plane2_2, &pic::tab4_2},
    {9, &pic::tab1_tovel, &pic::plane2_tovel, &pic::tab4_tovel},
    {10, &pic::tab1_brunnvak, nullptr, nullptr},
    {11, &pic::tab1_pelzo, nullptr, nullptr},
};

namespace snd {
inline constexpr const char* boom = "sounds\\boom.ogg";
inline constexpr const char* shag = "sounds\\shag.ogg";
inline constexpr const char* teleport = "sounds\\teleport.ogg";
inline constexpr const char* intro = "sounds\\intro.ogg";
inline constexpr const char* prizemlenie = "sounds\\prizemlenie.ogg";
inline constexpr const char* slowa1 = "sounds\\slowa1.ogg";
inline constexpr const char* slowa2 = "sounds\\slowa2.ogg";
inline constexpr const char* pushka1 = "sounds\\pushka1.ogg";
inline constexpr const char* sound_weapon1 = "sounds\\sound_weapon1.ogg";
inline constexpr const char* sound_weapon2 = "sounds\\sound_weapon2.ogg";
inline constexpr const char* sound_weapon3 = "sounds\\sound_weapon3.ogg";
inline constexpr const char* sound_weapon4 = "sounds\\sound_weapon4.ogg";
inline constexpr const char* sound_weapon5 = "sounds\\sound_weapon5.ogg";
inline constexpr const char* exit = "sounds\\exit.ogg";
inline constexpr const char* nogi1 = "sounds\\nogi1.ogg";
inline constexpr const char* nogi2 = "sounds\\nogi2.ogg";
inline constexpr const char* chip = "sounds\\chip.ogg";
inline constexpr const char* death = "sounds\\death.ogg";
}  // namespace snd

// Every sound file, in the order of the game's sound handles.
inline constexpr const char* kSounds[] = {
    snd::boom,          snd::shag,          snd::teleport,      snd::intro,         snd::prizemlenie,
    snd::slowa1,        snd::slowa2,        snd::pushka1,       snd::sound_weapon1, snd::sound_weapon2,
    snd::sound_weapon3, snd::sound_weapon4, snd::sound_weapon5, snd::exit,          snd::nogi1,
    snd::nogi2,         snd::chip,          snd::death,
};

// The folders assetgen makes in the game folder: the pictures' and sounds'
// folders and the empty folders of the state files and the save file. The
// room folders (level0, level1, ...) come from the repository's worlds.
inline constexpr const char* kFolders[] = {
    "sprites",        "sprites\\level",  "sprites\\monsters", "sounds",
    "level_zatichki", "level_zatichki2", "level_zatichki3",   "save",
};

}  // namespace assets
