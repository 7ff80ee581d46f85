// The game state as one JSON line.
#include "game/state_dump.h"

#include <span>
#include <sstream>

namespace game {

namespace {

class Json {
 public:
  Json() { out_ << "{"; }
  void key(const char* name) {
    if (!first_) out_ << ",";
    first_ = false;
    out_ << "\"" << name << "\":";
  }
  void num(const char* name, double v) {
    key(name);
    out_ << v;
  }
  void num(const char* name, int64_t v) {
    key(name);
    out_ << v;
  }
  void str(const char* name, const std::string& v) {
    key(name);
    quoted(v);
  }
  template <typename T>
  void array(const char* name, const T* values, int from, int to) {
    key(name);
    out_ << "[";
    for (int k = from; k <= to; ++k) out_ << (k > from ? "," : "") << values[k];
    out_ << "]";
  }
  void strings(const char* name, const std::vector<std::string>& values) {
    key(name);
    out_ << "[";
    for (size_t k = 0; k < values.size(); ++k) {
      if (k) out_ << ",";
      quoted(values[k]);
    }
    out_ << "]";
  }
  void open(const char* name) {
    key(name);
    out_ << "{";
    first_ = true;
  }
  void close() {
    out_ << "}";
    first_ = false;
  }
  void raw(const char* text) { out_ << text; }
  void restart() { first_ = true; }
  std::string done() {
    out_ << "}";
    return out_.str();
  }

 private:
  void quoted(const std::string& v) {
    out_ << "\"";
    for (char c : v) {
      if (c == '"' || c == '\\') out_ << '\\';
      out_ << c;
    }
    out_ << "\"";
  }
  std::ostringstream out_;
  bool first_ = true;
};

#define SKV_NUM(obj, m) j.num(#m, int64_t(obj.m))

void shell(Json& j, const Shell& x) {
  SKV_NUM(x, width);
  SKV_NUM(x, height);
  SKV_NUM(x, depth);
  SKV_NUM(x, intro);
  SKV_NUM(x, go);
  SKV_NUM(x, load_time);
  SKV_NUM(x, load3_time);
  SKV_NUM(x, intro_time);
  SKV_NUM(x, channel4);
  SKV_NUM(x, quit2);
  SKV_NUM(x, quit_time2);
  SKV_NUM(x, text);
  SKV_NUM(x, save_key);
  SKV_NUM(x, save_image);
  SKV_NUM(x, wait);
  SKV_NUM(x, quit);
  SKV_NUM(x, quit_time);
  SKV_NUM(x, editor);
  SKV_NUM(x, l);
  SKV_NUM(x, level_X);
  SKV_NUM(x, level_Y);
  SKV_NUM(x, level_XY);
  SKV_NUM(x, save2);
  SKV_NUM(x, load);
  SKV_NUM(x, new_xy);
  SKV_NUM(x, new_xy2);
  SKV_NUM(x, zatichka);
  SKV_NUM(x, zatichka_2);
  SKV_NUM(x, old_level_X);
  SKV_NUM(x, old_level_Y);
  SKV_NUM(x, oldX);
  SKV_NUM(x, oldY);
  SKV_NUM(x, xkr);
  SKV_NUM(x, ykr);
  SKV_NUM(x, setka);
  SKV_NUM(x, teleport_cifri);
}

void shots(Json& j, const char* name, std::span<const ShotSlot> slots) {
  j.key(name);
  j.raw("[");
  for (size_t k = 0; k < slots.size(); ++k) {
    const ShotSlot& x = slots[k];
    j.raw(k ? ",{" : "{");
    j.restart();
    SKV_NUM(x, x);
    SKV_NUM(x, y);
    SKV_NUM(x, speed);
    SKV_NUM(x, go);
    SKV_NUM(x, goR);
    SKV_NUM(x, scet);
    SKV_NUM(x, frame);
    SKV_NUM(x, pula);
    j.raw("}");
  }
  j.raw("]");
}

void hero(Json& j, const Hero& x) {
  SKV_NUM(x, xpos);
  SKV_NUM(x, ypos);
  SKV_NUM(x, playerRazworot);
  SKV_NUM(x, playerSprite_time);
  SKV_NUM(x, konec_poworota);
  SKV_NUM(x, player_sprite);
  SKV_NUM(x, player_shag);
  SKV_NUM(x, shagi);
  SKV_NUM(x, block3);
  SKV_NUM(x, block);
  SKV_NUM(x, block_left);
  SKV_NUM(x, block_right);
  SKV_NUM(x, prizhok5);
  SKV_NUM(x, pr_time);
  SKV_NUM(x, stop_prijok);
  SKV_NUM(x, xpos_prijok);
  SKV_NUM(x, ypos_sin);
  SKV_NUM(x, hotba);
  SKV_NUM(x, xp1);
  j.num("ySinus", double(x.ySinus));
  SKV_NUM(x, padenie);
  SKV_NUM(x, prizhok);
  SKV_NUM(x, uskorenie);
  SKV_NUM(x, teleport);
  SKV_NUM(x, tele_sprite);
  SKV_NUM(x, tabt_y1);
  SKV_NUM(x, tabt_y2);
  SKV_NUM(x, end_level);
  SKV_NUM(x, respaun);
  SKV_NUM(x, death);
  SKV_NUM(x, death_time);
  SKV_NUM(x, wzriw);
  SKV_NUM(x, zadershka_boom);
  j.array("boom", x.boom, 1, 20);
  j.array("Frame_boom", x.Frame_boom, 1, 20);
  j.array("xboom", x.xboom, 1, 20);
  j.array("yboom", x.yboom, 1, 20);
  SKV_NUM(x, weapon_energy);
  SKV_NUM(x, weapon);
  SKV_NUM(x, power);
  SKV_NUM(x, weapon_block);
  SKV_NUM(x, weapon1_speed);
  for (const WeaponInfo& weapon : kWeapons) shots(j, weapon.ringName, ringOf(x, weapon.number));
  j.array("weapon_go", x.weapon_go, 1, 5);
  SKV_NUM(x, weapon4_pula2);
  SKV_NUM(x, zadershka);
  SKV_NUM(x, zadershka_w3);
  SKV_NUM(x, zadershka_w4);
  SKV_NUM(x, chip);
  SKV_NUM(x, take_chip);
  SKV_NUM(x, take_weapon);
  SKV_NUM(x, indicator_chip_time);
  SKV_NUM(x, weapon_indikator);
}

void pass(Json& j, const CellPass& x) {
  j.array("a", x.a, 1, 14);
  j.array("b", x.b, 1, 9);
  SKV_NUM(x, cc);
  SKV_NUM(x, cc3);
  SKV_NUM(x, cl);
  SKV_NUM(x, cr);
  SKV_NUM(x, cu);
  SKV_NUM(x, ww);
  SKV_NUM(x, ww2);
  SKV_NUM(x, ww3);
  SKV_NUM(x, ww4);
  SKV_NUM(x, ww5);
  SKV_NUM(x, ww6);
  SKV_NUM(x, ww7);
  SKV_NUM(x, poison_max);
  SKV_NUM(x, pp_speed);
  SKV_NUM(x, pp1);
  SKV_NUM(x, pp2);
  SKV_NUM(x, pp3);
  SKV_NUM(x, pp4);
  SKV_NUM(x, exit_frame);
  SKV_NUM(x, exit_frame2);
  j.array("mig", x.mig, 1, 12);
  SKV_NUM(x, mt0);
  SKV_NUM(x, mt1);
  SKV_NUM(x, mt2);
  SKV_NUM(x, mt3);
  SKV_NUM(x, mt4);
  SKV_NUM(x, tabf3_max);
  SKV_NUM(x, maxf4_time);
  SKV_NUM(x, mm1);
  SKV_NUM(x, mm2);
  SKV_NUM(x, mm3);
  SKV_NUM(x, mm4);
  SKV_NUM(x, mm5);
  SKV_NUM(x, mm6);
  SKV_NUM(x, mm7);
  SKV_NUM(x, nps);
  SKV_NUM(x, nps2);
  SKV_NUM(x, nps3);
  SKV_NUM(x, npxb);
  SKV_NUM(x, npxc);
  SKV_NUM(x, i);
  SKV_NUM(x, i2);
}

void editor(Json& j, const Editor& x) {
  SKV_NUM(x, tt);
  SKV_NUM(x, tt2);
  SKV_NUM(x, tt3);
  SKV_NUM(x, tabf);
  SKV_NUM(x, tabf3);
  SKV_NUM(x, tabf4);
  SKV_NUM(x, tabf5);
  SKV_NUM(x, open_l);
  SKV_NUM(x, open_level_X);
  SKV_NUM(x, open_level_Y);
}

void cells(Json& j, const Room& r, const CellPass& pass) {
  j.open("cells");
  j.array("pfire", pass.pfire.data(), 1, kCells);
  j.array("tabf", r.tabf.data(), 1, kCells);
  j.array("tabf3", r.tabf3.data(), 1, kCells);
  j.array("tabf4", r.tabf4.data(), 1, kCells);
  j.array("tabt_y1", r.tabt_y1.data(), 1, kCells);
  j.array("tabt_y2", r.tabt_y2.data(), 1, kCells);
  j.array("tabf5", r.tabf5.data(), 1, kCells);
  j.array("nxs", r.nxs.data(), 1, kCells);
  j.array("tabf4_time2", r.tabf4_time2.data(), 1, kCells);
  j.array("zatichka", r.zatichka.data(), 1, kCells);
  j.array("zatichka2_", r.zatichka2_.data(), 1, kCells);
  j.array("zatichka3_", r.zatichka3_.data(), 1, kCells);
  j.array("nx", r.nx.data(), 1, kCells);
  j.array("npx", r.npx.data(), 1, kCells);
  j.array("npy", r.npy.data(), 1, kCells);
  j.array("npf", r.npf.data(), 1, kCells);
  j.array("npx_go", r.npx_go.data(), 1, kCells);
  j.array("tabf3_time", r.tabf3_time.data(), 1, kCells);
  j.array("tabf4_time", r.tabf4_time.data(), 1, kCells);
  j.array("tabf4_fire", r.tabf4_fire.data(), 1, kCells);
  j.array("poison", r.poison.data(), 1, kCells);
  j.array("tabf3_pushka", r.tabf3_pushka.data(), 1, kCells);
  j.array("ppy", r.ppy.data(), 1, kCells);
  j.close();
}

#undef SKV_NUM

// Adding a member to a state struct changes its size: add it to the dump too.
static_assert(sizeof(Shell) == 36 * sizeof(int32_t), "a Shell member is missing from the dump");
static_assert(sizeof(ShotSlot) == 8 * sizeof(int32_t), "a ShotSlot member is missing from the dump");
// The pass's constants are static and are dumped under their names all the same.
static_assert(sizeof(CellPass) == 3 * sizeof(int32_t), "a CellPass member is missing from the dump");
static_assert(sizeof(Editor) == 10 * sizeof(int32_t), "an Editor member is missing from the dump");
static_assert(sizeof(Room) == 22 * sizeof(CellTable), "a Room table is missing from the dump");
static_assert(sizeof(Hero) == (44 + 4 * 21 + 16 * 8 + 6) * sizeof(int32_t),
              "a Hero member is missing from the dump");

}  // namespace

std::string dumpState(const GameState& s, const char* screen, int64_t frame,
                      const std::vector<std::string>& sounds, bool withCells) {
  Json j;
  j.num("frame", frame);
  j.str("screen", screen);
  shell(j, s.shell);
  hero(j, s.hero);
  pass(j, s.pass);
  editor(j, s.editor);
  if (withCells) cells(j, s.room, s.pass);
  j.strings("sounds", sounds);
  return j.done();
}

}  // namespace game
