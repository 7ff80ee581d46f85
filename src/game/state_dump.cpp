// The game state as one JSON line.
#include "game/state_dump.h"

#include <span>
#include <sstream>

namespace game {

namespace {

// Builds one JSON object as text. The constructor opens the outer brace, and key puts a comma
// before every key but the first at its level. done closes the outer brace and returns the text.
class Json {
 public:
  Json() { out_ << "{"; }
  // first_ is a single flag, not a stack, so open, close and restart set it by hand for nested
  // objects.
  void key(const char* name) {
    if (!first_) out_ << ",";
    first_ = false;
    out_ << "\"" << name << "\":";
  }
  // Reals use the stream's default formatting, which keeps six significant digits.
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
  // Writes values[from] through values[to] inclusive. With from 1 and to 20 that is 20 values,
  // with index 0 left out. `to` must be a valid index of the table.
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
  // Sets first_ so the nested object's first member gets no comma.
  void open(const char* name) {
    key(name);
    out_ << "{";
    first_ = true;
  }
  // Clearing first_ gives the next member at the outer level its comma.
  void close() {
    out_ << "}";
    first_ = false;
  }
  // raw writes text with no key or comma. shotRings pairs it with restart to build arrays of
  // objects, which key alone cannot do.
  void raw(const char* text) { out_ << text; }
  void restart() { first_ = true; }
  std::string done() {
    out_ << "}";
    return out_.str();
  }

 private:
  // Only double quotes and backslashes get a backslash before them; every other character is
  // written unchanged.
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

// One member of a dump, in dump order: its name and how to read it. The
// dump of a struct is its table of members, written in order.
template <typename S>
struct Field {
  // write uses the first non-null of number, real and list, and otherwise calls own.
  const char* name;
  int64_t (*number)(const S&) = nullptr;                 // a number
  double (*real)(const S&) = nullptr;                    // a real
  std::span<const int32_t> (*list)(const S&) = nullptr;  // a table, written from index `from` to `to`
  int from = 0, to = 0;
  void (*own)(Json&, const S&) = nullptr;  // written by its own function
};

// The designated initializers leave every other reader nullptr, which is what write tests.
template <typename S>
constexpr Field<S> numberField(const char* name, int64_t (*read)(const S&)) {
  return {.name = name, .number = read};
}
template <typename S>
constexpr Field<S> realField(const char* name, double (*read)(const S&)) {
  return {.name = name, .real = read};
}
template <typename S>
constexpr Field<S> listField(const char* name, std::span<const int32_t> (*read)(const S&), int from, int to) {
  return {.name = name, .list = read, .from = from, .to = to};
}
template <typename S>
constexpr Field<S> ownField(void (*write)(Json&, const S&)) {
  // The name stays empty because the own function writes its keys itself.
  return {.name = "", .own = write};
}

// The key is the member's own name. Static constants of a struct are read
// (and dumped) like its members.
// clang-format off
#define NUMBER(S, m) numberField<S>(#m, [](const S& x) { return int64_t(x.m); })
// The member name is stringized as the key, and the captureless lambda converts to the plain
// function pointer that Field holds. LIST wraps the member array in a span of int32_t.
#define REAL(S, m) realField<S>(#m, [](const S& x) { return double(x.m); })
#define LIST(S, m, from, to) listField<S>(#m, [](const S& x) { return std::span<const int32_t>(x.m); }, from, to)
// clang-format on

template <typename S, size_t N>
void write(Json& j, const S& x, const Field<S> (&fields)[N]) {
  // Members are written in table order, which is the order of their keys in the dump.
  for (const Field<S>& f : fields) {
    if (f.number) {
      j.num(f.name, f.number(x));
    } else if (f.real) {
      j.num(f.name, f.real(x));
    } else if (f.list) {
      j.array(f.name, f.list(x).data(), f.from, f.to);
    } else {
      f.own(j, x);
    }
  }
}

// Each Shell member is dumped as a number under its own name.
constexpr Field<Shell> kShellFields[] = {
    NUMBER(Shell, width),      NUMBER(Shell, height),      NUMBER(Shell, depth),
    NUMBER(Shell, intro),      NUMBER(Shell, go),          NUMBER(Shell, load_time),
    NUMBER(Shell, load3_time), NUMBER(Shell, intro_time),  NUMBER(Shell, channel4),
    NUMBER(Shell, quit2),      NUMBER(Shell, quit_time2),  NUMBER(Shell, text),
    NUMBER(Shell, save_key),   NUMBER(Shell, save_image),  NUMBER(Shell, wait),
    NUMBER(Shell, quit),       NUMBER(Shell, quit_time),   NUMBER(Shell, editor),
    NUMBER(Shell, l),          NUMBER(Shell, level_X),     NUMBER(Shell, level_Y),
    NUMBER(Shell, level_XY),   NUMBER(Shell, save2),       NUMBER(Shell, load),
    NUMBER(Shell, new_xy),     NUMBER(Shell, new_xy2),     NUMBER(Shell, zatichka),
    NUMBER(Shell, zatichka_2), NUMBER(Shell, old_level_X), NUMBER(Shell, old_level_Y),
    NUMBER(Shell, oldX),       NUMBER(Shell, oldY),        NUMBER(Shell, xkr),
    NUMBER(Shell, ykr),        NUMBER(Shell, setka),       NUMBER(Shell, teleport_cifri),
};

constexpr Field<ShotSlot> kShotSlotFields[] = {
    NUMBER(ShotSlot, x),   NUMBER(ShotSlot, y),    NUMBER(ShotSlot, speed), NUMBER(ShotSlot, go),
    NUMBER(ShotSlot, goR), NUMBER(ShotSlot, scet), NUMBER(ShotSlot, frame), NUMBER(ShotSlot, pula),
};

// Every weapon's ring under its name in the weapon table, each slot an object.
void shotRings(Json& j, const Hero& h) {
  // Each weapon adds a key, its ringName, whose value is an array with one object per slot.
  // restart clears the comma flag before each slot's first key. Afterwards first_ is false from
  // the last key, so the next hero field gets its comma. An empty ring gives "[]".
  for (const WeaponInfo& weapon : kWeapons) {
    j.key(weapon.ringName);
    j.raw("[");
    const std::span<const ShotSlot> ring = ringOf(h, weapon.number);
    for (size_t k = 0; k < ring.size(); ++k) {
      j.raw(k ? ",{" : "{");
      j.restart();
      write(j, ring[k], kShotSlotFields);
      j.raw("}");
    }
    j.raw("]");
  }
}

// The ring keys land where shotRings sits, between weapon1_speed and weapon_go.
constexpr Field<Hero> kHeroFields[] = {
    NUMBER(Hero, xpos),
    NUMBER(Hero, ypos),
    NUMBER(Hero, playerRazworot),
    NUMBER(Hero, playerSprite_time),
    NUMBER(Hero, konec_poworota),
    NUMBER(Hero, player_sprite),
    NUMBER(Hero, player_shag),
    NUMBER(Hero, shagi),
    NUMBER(Hero, block3),
    NUMBER(Hero, block),
    NUMBER(Hero, block_left),
    NUMBER(Hero, block_right),
    NUMBER(Hero, prizhok5),
    NUMBER(Hero, pr_time),
    NUMBER(Hero, stop_prijok),
    NUMBER(Hero, xpos_prijok),
    NUMBER(Hero, ypos_sin),
    NUMBER(Hero, hotba),
    NUMBER(Hero, xp1),
    REAL(Hero, ySinus),
    NUMBER(Hero, padenie),
    NUMBER(Hero, prizhok),
    NUMBER(Hero, uskorenie),
    NUMBER(Hero, teleport),
    NUMBER(Hero, tele_sprite),
    NUMBER(Hero, tabt_y1),
    NUMBER(Hero, tabt_y2),
    NUMBER(Hero, end_level),
    NUMBER(Hero, respaun),
    NUMBER(Hero, death),
    NUMBER(Hero, death_time),
    NUMBER(Hero, wzriw),
    NUMBER(Hero, zadershka_boom),
    LIST(Hero, boom, 1, 20),
    LIST(Hero, Frame_boom, 1, 20),
    LIST(Hero, xboom, 1, 20),
    LIST(Hero, yboom, 1, 20),
    NUMBER(Hero, weapon_energy),
    NUMBER(Hero, weapon),
    NUMBER(Hero, power),
    NUMBER(Hero, weapon_block),
    NUMBER(Hero, weapon1_speed),
    ownField<Hero>(shotRings),
    LIST(Hero, weapon_go, 1, 5),
    NUMBER(Hero, weapon4_pula2),
    NUMBER(Hero, zadershka),
    NUMBER(Hero, zadershka_w3),
    NUMBER(Hero, zadershka_w4),
    NUMBER(Hero, chip),
    NUMBER(Hero, take_chip),
    NUMBER(Hero, take_weapon),
    NUMBER(Hero, indicator_chip_time),
    NUMBER(Hero, weapon_indikator),
};

// Per the size check below, CellPass holds only three int32_t of storage; the other names are
// static constants, read through the object like members.
constexpr Field<CellPass> kPassFields[] = {
    LIST(CellPass, a, 1, 14),      LIST(CellPass, b, 1, 9),     NUMBER(CellPass, cc),
    NUMBER(CellPass, cc3),         NUMBER(CellPass, cl),        NUMBER(CellPass, cr),
    NUMBER(CellPass, cu),          NUMBER(CellPass, ww),        NUMBER(CellPass, ww2),
    NUMBER(CellPass, ww3),         NUMBER(CellPass, ww4),       NUMBER(CellPass, ww5),
    NUMBER(CellPass, ww6),         NUMBER(CellPass, ww7),       NUMBER(CellPass, poison_max),
    NUMBER(CellPass, pp_speed),    NUMBER(CellPass, pp1),       NUMBER(CellPass, pp2),
    NUMBER(CellPass, pp3),         NUMBER(CellPass, pp4),       NUMBER(CellPass, exit_frame),
    NUMBER(CellPass, exit_frame2), LIST(CellPass, mig, 1, 12),  NUMBER(CellPass, mt0),
    NUMBER(CellPass, mt1),         NUMBER(CellPass, mt2),       NUMBER(CellPass, mt3),
    NUMBER(CellPass, mt4),         NUMBER(CellPass, tabf3_max), NUMBER(CellPass, maxf4_time),
    NUMBER(CellPass, mm1),         NUMBER(CellPass, mm2),       NUMBER(CellPass, mm3),
    NUMBER(CellPass, mm4),         NUMBER(CellPass, mm5),       NUMBER(CellPass, mm6),
    NUMBER(CellPass, mm7),         NUMBER(CellPass, nps),       NUMBER(CellPass, nps2),
    NUMBER(CellPass, nps3),        NUMBER(CellPass, npxb),      NUMBER(CellPass, npxc),
    NUMBER(CellPass, i),           NUMBER(CellPass, i2),
};

// Each Editor member is dumped as a number under its own name.
constexpr Field<Editor> kEditorFields[] = {
    NUMBER(Editor, tt),           NUMBER(Editor, tt2),         NUMBER(Editor, tt3),
    NUMBER(Editor, tabf),         NUMBER(Editor, tabf3),       NUMBER(Editor, tabf4),
    NUMBER(Editor, tabf5),        NUMBER(Editor, open_l),      NUMBER(Editor, open_level_X),
    NUMBER(Editor, open_level_Y), NUMBER(Editor, arrow_spent),
};

// The cells: the cannon fire times of the pass, then the room's tables.
constexpr Field<Room> kRoomFields[] = {
    LIST(Room, tabf, 1, kCells),         LIST(Room, tabf3, 1, kCells),
    LIST(Room, tabf4, 1, kCells),        LIST(Room, tabt_y1, 1, kCells),
    LIST(Room, tabt_y2, 1, kCells),      LIST(Room, tabf5, 1, kCells),
    LIST(Room, nxs, 1, kCells),          LIST(Room, tabf4_time2, 1, kCells),
    LIST(Room, zatichka, 1, kCells),     LIST(Room, zatichka2_, 1, kCells),
    LIST(Room, zatichka3_, 1, kCells),   LIST(Room, nx, 1, kCells),
    LIST(Room, npx, 1, kCells),          LIST(Room, npy, 1, kCells),
    LIST(Room, npf, 1, kCells),          LIST(Room, npx_go, 1, kCells),
    LIST(Room, tabf3_time, 1, kCells),   LIST(Room, tabf4_time, 1, kCells),
    LIST(Room, tabf4_fire, 1, kCells),   LIST(Room, poison, 1, kCells),
    LIST(Room, tabf3_pushka, 1, kCells), LIST(Room, ppy, 1, kCells),
};

#undef NUMBER
#undef REAL
#undef LIST

// Writes a nested "cells" object: the pass's pfire first, then every room table, each from cell 1
// to kCells with index 0 left out.
void cells(Json& j, const Room& r, const CellPass& pass) {
  j.open("cells");
  j.array("pfire", pass.pfire.data(), 1, kCells);
  write(j, r, kRoomFields);
  j.close();
}

// Adding a member to a state struct changes its size: add it to its table too.
static_assert(sizeof(Shell) == std::size(kShellFields) * sizeof(int32_t),
              "a Shell member is missing from the dump");
// These checks compare the struct's size with its field count times one element. They hold only
// while every member is one int32_t (or one CellTable for Room).
static_assert(sizeof(ShotSlot) == std::size(kShotSlotFields) * sizeof(int32_t),
              "a ShotSlot member is missing from the dump");
// The pass's constants are static and are dumped under their names all the same.
static_assert(sizeof(CellPass) == 3 * sizeof(int32_t), "a CellPass member is missing from the dump");
static_assert(sizeof(Editor) == std::size(kEditorFields) * sizeof(int32_t),
              "an Editor member is missing from the dump");
static_assert(sizeof(Room) == std::size(kRoomFields) * sizeof(CellTable),
              "a Room table is missing from the dump");
// This check is a fixed sum, not derived from kHeroFields, so it has to change by hand whenever
// the Hero table does.
static_assert(sizeof(Hero) == (44 + 4 * 21 + kShotSlots * 8 + 6) * sizeof(int32_t),
              "a Hero member is missing from the dump");

}  // namespace

// Shell, Hero, CellPass and Editor members all go into the one top-level object, with no nesting.
// A name shared by two of them would appear twice as a key.
std::string dumpState(const GameState& s, const char* screen, int64_t frame,
                      const std::vector<std::string>& sounds, bool withCells) {
  Json j;
  j.num("frame", frame);
  j.str("screen", screen);
  write(j, s.shell, kShellFields);
  write(j, s.hero, kHeroFields);
  write(j, s.pass, kPassFields);
  write(j, s.editor, kEditorFields);
  // With withCells false the "cells" key is left out entirely.
  if (withCells) cells(j, s.room, s.pass);
  // "sounds" always comes last, as "sounds":[] when the list is empty.
  j.strings("sounds", sounds);
  // done appends a closing brace on every call, so it is called once per dump.
  return j.done();
}

}  // namespace game
