// The screens around the game loop: loading screen, play start, title
// screen and next-world title, with the titles' quit question and its wait.
#include <cstdio>
#include <vector>

#include "game/game.h"
#include "game/shell_steps.h"
#include "platform/keys.h"

namespace game {

namespace {

// The checkpoint of a new game and of a new world: room 1,1 at x 144. A new
// game's y is one pixel lower than a new world's, as the game always had it.
constexpr int32_t kStartRoom = 1;
constexpr int32_t kStartX = 144;
constexpr int32_t kNewGameY = 253;
constexpr int32_t kNewWorldY = 252;

// The title pictures: the first for 450 frames, then the second, in a cycle
// of 1001 frames.
constexpr int32_t kFirstPictureLast = 450;
constexpr int32_t kTitleCycleLast = 1000;

// One round of the titles' quit question: N, Y, the question drawn over the
// picture, its frame count. True when the frame goes on to be shown (the
// question's first frame, or the frame finished after N); false while the
// question waits: from its second frame on it only asks N and Y, the screen
// keeps its first frame and the title pictures stand still.
bool titleQuestionRound(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  if (p.KeyHit(plat::key::N) >= 1) {
    sh.quit2 = 0;
    sh.quit_time2 = -1;
  }
  if (p.KeyHit(plat::key::Y) >= 1) p.EndProgram();
  p.TileImage(s.assets.setka2, 0, 0, 0);
  p.DrawImage(s.assets.exit_exit2, 30, 200, 0);
  sh.quit_time2 = sh.quit_time2 + 1;
  return sh.quit_time2 <= 1;
}

// The head of both title frames: the picture clock, the picture, the music.
void titlePicture(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  sh.intro_time = sh.intro_time + 1;
  if (sh.intro_time <= kFirstPictureLast) p.DrawImage(s.assets.skarvonel, 0, 0, 0);
  if (sh.intro_time > kFirstPictureLast) p.DrawImage(s.assets.skarvonel2, 0, 0, 0);
  if (sh.intro_time > kTitleCycleLast) sh.intro_time = 0;
  if (sh.channel4 == 0) sh.channel4 = p.PlaySound(s.assets.sound4);
}

// Space at either title: the loading screen that starts play, with the
// chips cleared and the second state-file set wiped.
void startPlayLoading(GameState& s, plat::Platform& p) {
  s.shell.load_time = plat::FloatToInt(p.Rnd(50));
  s.shell.go = 1;
  s.shell.zatichka_2 = 1;
  s.hero.chip = 0;
  s.hero.indicator_chip_time = 0;
}

// Esc at either title raises the quit question, whose first round runs in
// the title frame. False when the question now waits.
bool titleEsc(GameState& s, plat::Platform& p) {
  if (p.KeyHit(plat::key::Esc) >= 1) s.shell.quit2 = 1;
  return s.shell.quit2 != 1 || titleQuestionRound(s, p);
}

// F3 at the title. False when the title goes on (the save file exists
// but cannot be read).
bool loadSaveFile(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  const int32_t file = p.ReadFile(kSaveFile);
  if (p.FileType(kSaveFile) == 0) p.EndProgram();
  if (file == 0) {
    std::fprintf(stderr, "warning: cannot read the save file %s\n", p.resolve(kSaveFile).c_str());
    return false;
  }
  sh.old_level_X = plat::StringToInt(p.ReadLine(file));
  sh.old_level_Y = plat::StringToInt(p.ReadLine(file));
  sh.oldX = plat::StringToInt(p.ReadLine(file));
  sh.oldY = plat::StringToInt(p.ReadLine(file));
  p.CloseFile(file);
  return true;
}

// The sheets of the world table's row for world `l`, or null.
const assets::WorldSheets* worldSheets(int32_t l) {
  for (const assets::WorldSheets& w : assets::kWorldSheets) {
    if (w.l == l) return &w;
  }
  return nullptr;
}

// The tile sheets and checkpoint of a new world, by the world table.
void enterWorld(GameState& s, plat::Platform& p) {
  const assets::WorldSheets* w = worldSheets(s.shell.l);
  if (!w) return;
  Assets& a = s.assets;
  a.tab = loadPicture(p, *w->tab);
  if (w->tab3) a.tab3 = loadPicture(p, *w->tab3);
  if (w->tab4) a.tab4 = loadPicture(p, *w->tab4);
  s.shell.old_level_X = kStartRoom;
  s.shell.old_level_Y = kStartRoom;
  s.shell.oldX = kStartX;
  s.shell.oldY = kNewWorldY;
}

}  // namespace

void decodeWorldSheetsAhead(const GameState& s, plat::Platform& p) {
  const assets::WorldSheets* w = worldSheets(s.shell.l);
  if (!w) return;
  std::vector<plat::Platform::PictureRequest> sheets;
  for (const assets::Picture* sheet : {w->tab, w->tab3, w->tab4}) {
    if (sheet) sheets.push_back(pictureRequest(*sheet));
  }
  p.Prefetch({}, sheets);
}

Screen loadingFrame(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  p.TileImage(s.assets.tile_black, 0, 0, 0);
  p.DrawImage(s.assets.load1, 0, 320, 0);
  sh.load3_time = plat::FloatToInt(p.Rnd(50));
  if (sh.load3_time > 6) p.DrawImage(s.assets.load3, 523, 321, 0);
  sh.load_time = sh.load_time + 1;
  p.Flip(-1);
  p.Cls();
  if (sh.load_time == 99 && sh.go == 1) {
    s.hero.end_level = 0;
    sh.intro = 0;
    p.PlaySound(s.assets.sound6);
    sh.go = 0;
    return Screen::PlayStart;
  }
  if (sh.load_time >= 100) return Screen::PlayStart;
  return Screen::Loading;
}

// Default occupant steps `nxs` until the first room read replaces them: each
// row covers the cells after the row before it, up to and including `last`.
struct DefaultSteps {
  int last;
  int32_t step;
};
constexpr DefaultSteps kDefaultSteps[] = {
    {1, 1}, {2, 2}, {3, 3}, {20, 1}, {32, 3}, {34, 2}, {35, 1}, {40, 3}, {kCells, 1},
};

static int32_t defaultStep(int cell) {
  for (const DefaultSteps& row : kDefaultSteps) {
    if (cell <= row.last) return row.step;
  }
  return 1;
}

Screen playStart(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  Hero& h = s.hero;
  sh.level_X = sh.old_level_X;
  sh.level_Y = sh.old_level_Y;
  h.tabt_y1 = 1;
  h.tabt_y2 = 252;
  h.weapon_energy = 0;
  h.weapon = 0;
  h.block_right = 0;
  h.block_left = 0;
  sh.load = 1;
  sh.new_xy = 1;
  h.player_sprite = kHiddenPicture;
  // Hidden above the screen until the arrival places it: where the hero
  // died it may stand inside the checkpoint room's walls, and the cell pass
  // would push it about, change rooms at an edge or touch a pickup.
  h.ypos = kHiddenY;
  h.playerSprite_time = 2;
  h.playerRazworot = 2;
  h.ySinus = 9.0f;
  parkShots(h);
  for (int c = 1; c <= kCells; ++c) s.room.nxs[c] = defaultStep(c);
  h.teleport = 1;
  h.tele_sprite = 26;
  h.respaun = 1;
  if (sh.intro == 1) {
    sh.channel4 = p.PlaySound(s.assets.sound4);
    return Screen::Title;
  }
  return Screen::Game;
}

namespace {

// The rest of a title frame after its quit question: the save-file load
// (F3), then the picture shown.
Screen titleEnd(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  if (p.KeyHit(plat::key::F3) == 1 && loadSaveFile(s, p)) {  // save-file load keeps the chips
    sh.load_time = plat::FloatToInt(p.Rnd(50));
    sh.go = 1;
    p.StopChannel(sh.channel4);
    return Screen::Loading;
  }
  return showPicture(p, Screen::Title);
}

}  // namespace

Screen titleFrame(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  titlePicture(s, p);
  if (p.KeyDown(plat::key::Space)) {  // new game
    startPlayLoading(s, p);
    sh.old_level_X = kStartRoom;
    sh.old_level_Y = kStartRoom;
    sh.oldX = kStartX;
    sh.oldY = kNewGameY;
    p.StopChannel(sh.channel4);
    return Screen::Loading;
  }
  if (!titleEsc(s, p)) return Screen::TitleQuestion;
  return titleEnd(s, p);
}

Screen nextWorldFrame(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  titlePicture(s, p);
  if (p.KeyDown(plat::key::Space)) {  // next world
    startPlayLoading(s, p);
    enterWorld(s, p);
    p.StopChannel(sh.channel4);
    return Screen::Loading;
  }
  if (!titleEsc(s, p)) return Screen::NextWorldQuestion;
  return showPicture(p, Screen::NextWorldTitle);
}

// Keys pressed while the question waits stay counted (an Esc reopens it in
// the next title frame, an F3 loads the save file in the frame that N
// finishes).
Screen titleQuestion(GameState& s, plat::Platform& p, Screen screen) {
  p.WaitInput();
  if (!titleQuestionRound(s, p)) return screen;
  return screen == Screen::TitleQuestion ? titleEnd(s, p) : showPicture(p, Screen::NextWorldTitle);
}

}  // namespace game
