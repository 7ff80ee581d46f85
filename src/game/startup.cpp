// Start-up: every sound and picture loaded into its handle, the start values.
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_manifest.h"
#include "game/game.h"
#include "game/shell_steps.h"
#include "roomfile/room_file.h"

namespace game {

namespace {

// Pairs a pointer to an Assets handle with a sound path, so one loop can fill every named handle.
// The same table feeds both the prefetch list and the load loop, which keeps the two in the same
// order.
struct SoundEntry {
  int32_t Assets::*handle;
  const char* path;
};

// In load order.
constexpr SoundEntry kSounds[] = {
    {&Assets::sound1, assets::snd::boom},           {&Assets::sound2, assets::snd::shag},
    {&Assets::sound2b, assets::snd::shag},          {&Assets::sound3, assets::snd::teleport},
    {&Assets::sound4, assets::snd::intro},          {&Assets::sound5, assets::snd::prizemlenie},
    {&Assets::sound6, assets::snd::slowa1},         {&Assets::sound7, assets::snd::slowa2},
    {&Assets::sound8, assets::snd::pushka1},        {&Assets::sound9, assets::snd::sound_weapon1},
    {&Assets::sound10, assets::snd::sound_weapon2}, {&Assets::sound11, assets::snd::sound_weapon3},
    {&Assets::sound12, assets::snd::sound_weapon4}, {&Assets::sound13, assets::snd::sound_weapon5},
    {&Assets::sound14, assets::snd::exit},          {&Assets::sound15, assets::snd::nogi1},
    {&Assets::sound16, assets::snd::nogi2},         {&Assets::sound17, assets::snd::chip},
    {&Assets::sound18, assets::snd::death},
};

// `file` refers to a manifest picture, whose path and frame grid are read by pictureRequest and
// loadPicture.
struct PictureEntry {
  int32_t Assets::*handle;
  const assets::Picture& file;
};

// In load order.
constexpr PictureEntry kPictures[] = {
    {&Assets::skarvonel, assets::pic::skarvonel},
    {&Assets::skarvonel2, assets::pic::skarvonel2},
    {&Assets::setka2, assets::pic::tile_setka},
    {&Assets::exit_exit, assets::pic::exit},
    {&Assets::exit_exit2, assets::pic::exit2},
    {&Assets::load1, assets::pic::load1},
    {&Assets::load2, assets::pic::load2},
    {&Assets::load3, assets::pic::load3},
    {&Assets::tile_black, assets::pic::tile_black},
    {&Assets::chip3, assets::pic::qd_chip},
    {&Assets::player_weapon1, assets::pic::weapon1},
    {&Assets::player_weapon2, assets::pic::weapon2},
    {&Assets::player_weapon3, assets::pic::weapon3},
    {&Assets::player_weapon3r, assets::pic::weapon3r},
    {&Assets::player_weapon4, assets::pic::weapon4},
    {&Assets::player_weapon4r, assets::pic::weapon4r},
    {&Assets::player_weapon5, assets::pic::weapon5},
    {&Assets::player_weapon5r, assets::pic::weapon5r},
    {&Assets::player_boom, assets::pic::qd_boom},
    {&Assets::indikator1, assets::pic::qd_indicator},
    {&Assets::indikator2, assets::pic::qd_indicator_red},
    {&Assets::indikator3, assets::pic::qd_indicator_yellow},
    {&Assets::indikator4, assets::pic::qd_indicator_green},
    {&Assets::pulya_pushka, assets::pic::qd_pucha1_puli},
    {&Assets::nogi_pulya, assets::pic::nogi_pulya},
    {&Assets::tab, assets::pic::tab1},
    {&Assets::tab2, assets::pic::tab2},
    {&Assets::tab3, assets::pic::plane2},
    {&Assets::tab4, assets::pic::tab4},
    {&Assets::tab5, assets::pic::tab5},
    {&Assets::ukazka, assets::pic::cursors},
    {&Assets::r, assets::pic::reshotka1},
    {&Assets::krestik, assets::pic::qdsave},
};

// The files the game writes: room files (the editor), room state files and
// the save file. The start-up sweep removes temporaries beside these only.
bool isWrittenByTheGame(std::string_view folder, std::string_view name) {
  // The save path is split at its first backslash into folder and file name: "save\\sk.txt" gives
  // folder "save" and name "sk.txt", and only that exact pair matches here.
  const std::string_view save = kSaveFile;  // "<folder>\\<name>"
  const size_t split = save.find('\\');
  if (folder == save.substr(0, split) && name == save.substr(split + 1)) return true;
  // Any other file counts only if the room-file code recognises it as a room or state file.
  return roomfile::isRoomOrStateFile(folder, name);
}

}  // namespace

// Every hero picture the game draws is in the manifest, and fits the handles.
static_assert(assets::kHeroPictures == kHeroPictures);
// `player` is indexed from 1 to kHeroPictures, so it needs one slot more than there are hero
// pictures; index 0 stays unused.
static_assert(std::size(Assets{}.player) == kHeroPictures + 1);

// A single-frame picture is asked for by path alone, and a sheet also carries its frame width,
// height and count. This is the same split loadPicture makes between LoadImage and LoadAnimImage.
plat::Platform::PictureRequest pictureRequest(const assets::Picture& file) {
  if (file.frames == 1) return {file.path};
  return {file.path, file.frameW, file.frameH, file.frames};
}

int32_t loadPicture(plat::Platform& p, const assets::Picture& file) {
  // A sheet is cut from frame 0 for `frames` frames of frameW by frameH.
  if (file.frames == 1) return p.LoadImage(file.path, -1);
  return p.LoadAnimImage(file.path, file.frameW, file.frameH, 0, file.frames, -1);
}

Screen startUp(GameState& s, plat::Platform& p) {
  // Resetting the whole state first means the values set below are the only start values that
  // differ from the defaults.
  s = GameState{};
  // Every sound and picture below starts decoding on worker threads now,
  // while the display opens; each load then takes its file in order.
  {
    // The lists follow the load loops below (kSounds, then kPictures, then hero pictures 1 to
    // kHeroPictures), so decoding starts in the order the files are taken.
    std::vector<std::string> sounds;
    for (const SoundEntry& e : kSounds) sounds.emplace_back(e.path);
    std::vector<plat::Platform::PictureRequest> pictures;
    for (const PictureEntry& e : kPictures) pictures.push_back(pictureRequest(e.file));
    for (int k = 1; k <= assets::kHeroPictures; ++k)
      pictures.push_back(pictureRequest(assets::heroPicture(k)));
    p.Prefetch(sounds, pictures);
  }
  Shell& sh = s.shell;
  sh.width = 640;
  sh.height = 480;
  sh.depth = 16;
  p.Graphics(sh.width, sh.height, sh.depth, 60, 0);
  p.HideMouse();
  // Temporaries left behind by writes killed part-way in an earlier run.
  p.sweepTemporaries(isWrittenByTheGame);

  Assets& a = s.assets;
  // Sounds load in table order; sound2 and sound2b load the same file into two separate handles.
  for (const SoundEntry& e : kSounds) a.*e.handle = p.LoadSound(e.path, 0);
  for (const PictureEntry& e : kPictures) a.*e.handle = loadPicture(p, e.file);
  // Hero pictures fill player[1] to player[kHeroPictures]; player[0] keeps its default.
  for (int k = 1; k <= assets::kHeroPictures; ++k) a.player[k] = loadPicture(p, assets::heroPicture(k));

  sh.intro = 1;
  sh.text = 1;
  sh.load = 1;
  sh.setka = 1;
  sh.teleport_cifri = 1;
  s.hero.chip = 0;
  // zatichka 1 is the same request the end of a death makes: wipe the first and third state-file
  // sets.
  sh.zatichka = 1;
  // hotba 1 selects the fine jump profile.
  s.hero.hotba = 1;

  // Both are already zero after the reset. The first frame after start-up is the loading screen.
  sh.load_time = 0;
  sh.go = 0;
  return Screen::Loading;
}

}  // namespace game
