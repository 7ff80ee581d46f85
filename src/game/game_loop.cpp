// One pass of the game loop, its frame end (hot keys, saved-game blink,
// debug overlay, wait mode, quit question) with its waits, and the save file.
#include <cstdio>
#include <span>

#include "cellpass/cellpass.h"
#include "editor/editor.h"
#include "game/shell_steps.h"
#include "hero/hero.h"
#include "platform/keys.h"
#include "rooms/rooms.h"

namespace game {

namespace {

// F2: the checkpoint, four lines. A save file that cannot be created gets
// one warning and play goes on.
void writeSaveFile(const Shell& sh, plat::Platform& p) {
  const int32_t fileout = p.WriteFile(kSaveFile);
  if (fileout == 0) {
    std::fprintf(stderr, "warning: cannot write the save file %s\n", p.resolve(kSaveFile).c_str());
    return;
  }
  p.WriteLine(fileout, plat::IntToString(sh.old_level_X));
  p.WriteLine(fileout, plat::IntToString(sh.old_level_Y));
  p.WriteLine(fileout, plat::IntToString(sh.oldX));
  p.WriteLine(fileout, plat::IntToString(sh.oldY));
  p.CloseFile(fileout);
}

// The saved-game note shows for nine frames, then three times ten.
constexpr bool saveBlinkShows(int32_t frame) {
  return (frame >= 2 && frame <= 10) || (frame >= 21 && frame <= 30) || (frame >= 41 && frame <= 50) ||
         (frame >= 61 && frame <= 70);
}

// How a round of the quit question in play ends.
enum class Question {
  Shown,    // the frame goes on to be shown (the first frame, or after N)
  Waits,    // the question waits, nothing shown
  Leaving,  // Y: to the loading screen, the pass is cut
};

// One round of the quit question during play: N, Y, the question drawn over
// the pass, its frame count. From its second frame on the question only asks
// N and Y, and the screen keeps its first frame.
Question playQuestionRound(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  if (p.KeyHit(plat::key::N) == 1) {
    sh.quit = 0;
    sh.quit_time = -1;
  }
  if (p.KeyHit(plat::key::Y) == 1) {
    sh.quit = 0;
    sh.quit_time = -1;
    sh.load_time = plat::FloatToInt(p.Rnd(40));
    sh.intro = 1;
    sh.intro_time = 0;
    return Question::Leaving;
  }
  p.TileImage(s.assets.setka2, 0, 0, 0);
  p.DrawImage(s.assets.exit_exit, 150, 200, 0);
  sh.quit_time = sh.quit_time + 1;
  return sh.quit_time <= 1 ? Question::Shown : Question::Waits;
}

// Where the frame goes after a round of the quit question.
Screen afterRound(Question round, plat::Platform& p) {
  switch (round) {
    case Question::Leaving:
      return Screen::Loading;
    case Question::Waits:
      return Screen::PlayQuestion;
    case Question::Shown:
      break;
  }
  return showPicture(p, Screen::Game);
}

// The frame end from Enter on (after wait mode, when it waited): Enter, Esc,
// the quit question's round of this frame, then the picture shown.
Screen frameClose(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  if (p.KeyHit(plat::key::Enter) == 1) s.hero.death = 1;  // Enter
  if (p.KeyHit(plat::key::Esc) == 1) {                    // Esc
    sh.quit = 1;
    p.PlaySound(s.assets.sound14);
  }
  if (sh.quit == 1) return afterRound(playQuestionRound(s, p), p);
  return showPicture(p, Screen::Game);
}

}  // namespace

Screen showPicture(plat::Platform& p, Screen next) {
  p.Flip(-1);
  p.Cls();
  return next;
}

// One pass of the game loop in its fixed order. The cell pass runs before
// the hero: the hero reacts in this frame to what the pass found, and the
// pass sees the hero's moves in the next.
Screen gamePass(GameState& s, plat::Platform& p) {
  roomChanges(s, p);
  rooms::roomStep(s, p);
  cellpass::cellPass(s, p);
  cellpass::monsterStep(s);
  hero::weaponsStep(s, p);
  switch (hero::heroSteps(s, p)) {
    case Flow::PlayStart:
      return Screen::PlayStart;
    case Flow::NextWorldTitle:
      decodeWorldSheetsAhead(s, p);
      return Screen::NextWorldTitle;
    default:
      break;
  }
  hero::pickupsAndHudStep(s, p);
  rooms::drawForeground(s, p);
  if (s.shell.editor == 1) {  // the frame waits for the editor
    editor::openEditor(s, p);
    return Screen::Editor;
  }
  return frameEnd(s, p);
}

Screen editorFrame(GameState& s, plat::Platform& p) {
  switch (editor::editorPass(s, p)) {
    case Flow::EditorClose:
      return Screen::EditorClose;
    case Flow::Palette:
      return Screen::Palette1;
    default:
      return Screen::Editor;
  }
}

Screen paletteFrame(GameState& s, plat::Platform& p, Screen screen) {
  constexpr Screen kScreens[] = {Screen::Editor, Screen::Palette1, Screen::Palette2, Screen::Palette3,
                                 Screen::Palette4};
  const int number = int(screen) - int(Screen::Palette1) + 1;
  return kScreens[editor::palettePass(s, p, number)];
}

Screen editorClose(GameState& s, plat::Platform& p) { return frameEnd(s, p); }

// Keys pressed while the question waits stay counted: an Esc reopens it in
// the next pass (with its sound again), an Enter kills the hero after N.
Screen playQuestion(GameState& s, plat::Platform& p) {
  p.WaitInput();
  return afterRound(playQuestionRound(s, p), p);
}

// The press that ends the wait is consumed; keys pressed after it count at
// the frame end's own tests.
Screen waitMode(GameState& s, plat::Platform& p) {
  if (p.WaitKeyStep() == 0) return Screen::WaitMode;
  return frameClose(s, p);
}

Screen frameEnd(GameState& s, plat::Platform& p) {
  Shell& sh = s.shell;
  if (p.KeyHit(plat::key::F1) == 1) sh.text = sh.text + 1;  // F1
  if (p.KeyHit(plat::key::F2) == 1) {                       // F2
    sh.save_key = 1;
    writeSaveFile(sh, p);
  }
  if (sh.save_key == 1) sh.save_image = sh.save_image + 1;
  if (saveBlinkShows(sh.save_image)) p.DrawImage(s.assets.load2, 10, 48, 0);
  if (sh.save_image == 80) {
    sh.save_image = 0;
    sh.save_key = 0;
  }
  // Left Shift + F4; the F4 count is asked only while Left Shift is held.
  if (p.KeyDown(plat::key::LShift) == 1 && p.KeyHit(plat::key::F4) == 1) sh.editor = 1;
  if (p.KeyHit(plat::key::F12) == 1) p.EndProgram();  // F12
  if (p.KeyHit(plat::key::F5) == 1) {                 // F5
    sh.wait = sh.wait + 1;
    if (sh.wait > 1) sh.wait = 0;
  }
  if (p.KeyHit(plat::key::F6) == 1) {  // F6
    s.hero.hotba = s.hero.hotba + 1;
    if (s.hero.hotba > 1) s.hero.hotba = 0;
  }
  if (sh.text > 1) sh.text = 0;
  if (sh.text == 0) drawOverlay(s, p);
  if (sh.wait == 1) {  // the frame waits for a key before it is shown
    p.BeginWaitKey();
    return Screen::WaitMode;
  }
  return frameClose(s, p);
}

void drawOverlay(const GameState& s, plat::Platform& p) {
  const Shell& sh = s.shell;
  const Hero& h = s.hero;
  auto num = [&](int32_t value, int x, int y) { p.DrawText(plat::IntToString(value), x, y); };
  num(h.xpos, 600, 0);
  num(h.ypos, 600, 10);
  p.DrawText("level_X", 0, 0);
  num(sh.level_X, 55, 0);
  num(sh.old_level_X, 65, 0);
  p.DrawText("level_Y", 0, 10);
  num(sh.level_Y, 55, 10);
  num(sh.old_level_Y, 65, 10);
  p.DrawText("weapon", 500, 0);
  num(h.weapon, 560, 0);
  num(h.weapon_energy, 560, 10);
  p.DrawText("level", 0, 20);
  num(sh.l, 55, 20);
  num(h.prizhok, 80, 0);
  p.DrawText(plat::FloatToString(h.ySinus), 110, 0);
  num(h.uskorenie, 140, 10);
  p.DrawText("player_sprite", 20, 40);
  num(h.player_sprite, 10, 40);
  num(h.playerSprite_time, 10, 50);
  p.DrawText("shagi", 200, 0);
  num(h.shagi, 240, 0);
  num(h.playerRazworot, 400, 410);
  num(h.xpos_prijok, 300, 0);
  num(h.padenie, 500, 30);
  // The weapon rows: ring positions, weapon-1 ages, launch counters.
  const std::span<const ShotSlot> darts = ringOf(h, 1);
  const int32_t launch[5] = {darts[0].pula, darts[1].pula, darts[2].pula, ringOf(h, 4)[0].pula,
                             h.weapon4_pula2};
  for (int row = 0; row < 5; ++row) {
    const int y = 10 * row;
    num(h.weapon_go[row + 1], 400, y);
    num(darts[size_t(row)].scet, 420, y);
    num(launch[row], 440, y);
  }
  num(h.power, 530, 70);
  num(s.room.tabf4_time[1], 540, 90);
  num(h.pr_time, 100, 100);
  num(h.prizhok5, 100, 120);
  num(h.stop_prijok, 100, 140);
}

}  // namespace game
