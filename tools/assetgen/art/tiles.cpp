// The tile sheets of every world. All worlds share one layout of the 64
// frames (so the editor's palette reads the same everywhere): 0..21 are walls
// and floors, 22..63 backdrops; each world draws them in its own materials.
// World 1's frames 20 and 21 are force curtains: the hero walks through them
// there, shots do not.
#include <cmath>
#include <iterator>

#include "art.h"
#include "tilekit.h"

namespace art {
namespace {

using namespace kit;

// Each entry of kThemes has its own style, and fill, floorTop, backMain and several table frames
// switch on it to pick a drawing routine.
enum class Style { Tech, Ruins, Ice, Well, Lava };

// One world's sheet: the picture it is stored as, its style, ten colour ramps and a base seed. The
// ramps go to the tilekit painters by role, so the worlds differ only through these values.
struct Theme {
  const assets::Picture& file;
  Style style;
  Ramp wall;    // main wall material
  Ramp wall2;   // second material
  Ramp lip;     // walkable top surfaces
  Ramp back;    // backdrop
  Ramp back2;   // second backdrop
  Ramp glow;    // lights, screens, fields
  Ramp cap;     // grass, snow, moss, crust on tops
  Ramp brick;   // bricks and stones (frames 14..16)
  Ramp rock;    // raw rock (frames 17, 18)
  Ramp liquid;  // water, lava or ice in the backdrop (43..45)
  // Base of every frame's seed: tile adds 131 per frame, fill 17 per variant, backMain 100 plus
  // the variant.
  uint32_t seed;
};

// Each ramp holds five shades from darkest (index 0) to lightest (index 4); ledge, for example,
// uses wall[0] for its dark fade.
const Ramp kSnow{{hex(0x5078a0), hex(0x8cb4d0), hex(0xc8e0f0), hex(0xe8f4fc), hex(0xffffff)}};
const Ramp kStone{{hex(0x1c2018), hex(0x343a2c), hex(0x555c44), hex(0x7c8460), hex(0xaab08a)}};
const Ramp kDeepBlue{{hex(0x0a1020), hex(0x121c34), hex(0x1c2c4c), hex(0x2c4268), hex(0x405a88)}};
const Ramp kDeepGreen{{hex(0x0c140e), hex(0x141f16), hex(0x1e2c1e), hex(0x2c3c28), hex(0x3c5034)}};
const Ramp kDeepBrown{{hex(0x140c0a), hex(0x221612), hex(0x32221a), hex(0x443024), hex(0x584030)}};
const Ramp kDeepRed{{hex(0x100606), hex(0x200c0c), hex(0x341412), hex(0x4a1e18), hex(0x602a20)}};

// The main wall fill of a world.
void fill(Canvas& c, const Theme& t, int variant) {
  // fill works from the theme seed, not the frame's, so every fill(c, t, 0) gives the same pixels:
  // frame 0, the body under non-Tech floor tops and the body of non-Tech frame 2 all match.
  const uint32_t s = t.seed + variant * 17;
  switch (t.style) {
    case Style::Tech:
      metalPlate(c, t.wall, variant, s);
      break;
    case Style::Ruins:
      stones(c, t.wall, t.back, s);
      break;
    case Style::Ice:
      // Ice alternates by variant: odd variants are crystal, even ones bricks.
      if (variant % 2)
        crystal(c, t.wall, s);
      else
        bricks(c, t.wall, t.back, s, 16);
      break;
    case Style::Well:
      // Odd variants pass 16 and even ones 12 as the last argument of bricks.
      bricks(c, t.wall, t.back, s, variant % 2 ? 16 : 12);
      break;
    case Style::Lava:
      if (variant % 2)
        lavaRock(c, t.wall, t.glow, s);
      else
        stones(c, t.wall, t.back, s);
      break;
  }
}

// A walkable top: the fill with a surface of the world's own kind.
void floorTop(Canvas& c, const Theme& t, uint32_t seed) {
  // Tech tops are a floor plate in the lip ramp; every other style caps its plain fill, with Well
  // passing 5 rather than 4 as topCap's last argument.
  if (t.style == Style::Tech) {
    floorPlate(c, t.wall, t.lip, seed);
    return;
  }
  fill(c, t, 0);
  topCap(c, t.cap, seed, t.style == Style::Well ? 5 : 4);
}

void ledge(Canvas& c, const Theme& t) {
  floorTop(c, t, t.seed + 5);
  // The bottom eight rows fade to wall[0]: the dither amount is (y - 39) * 2, so 2 at row 40
  // rising to 16 at row 47, which the ink line then replaces.
  for (int y = 40; y < 48; ++y)
    for (int x = 0; x < 48; ++x)
      if (dither(x, y, (y - 39) * 2)) c.set(x, y, t.wall[0]);
  c.hline(0, 47, 47, pal::kInk);
}

void backMain(Canvas& c, const Theme& t, int variant) {
  // Seeds differ per variant, so frames 22..27 show six different patterns of the same backdrop
  // kind.
  const uint32_t s = t.seed + 100 + variant;
  switch (t.style) {
    case Style::Tech:
      backPanel(c, t.back, variant, s);
      break;
    case Style::Ruins:
      // In Ruins, variants 2 and 5 are leaves and the rest rock.
      if (variant % 3 == 2)
        backLeaves(c, t.back, t.cap, s);
      else
        backRock(c, t.back, s);
      break;
    case Style::Ice:
      backRock(c, t.back, s);
      break;
    case Style::Well:
      backBricks(c, t.back, s);
      break;
    case Style::Lava:
      backRock(c, t.back, s);
      break;
  }
  // Only variant 4 outside Tech gets the niche: frame 26 and, through moreBackdrop, frames 54 and
  // 60.
  if (t.style != Style::Tech && variant == 4) {
    // An arched niche with a small light in it.
    Mask niche(kT, kT);
    // An ellipse over a rectangle gives the arch; the line at row 30 is its sill.
    niche.ellipse(16, 8, 31, 22).rect(16, 15, 16, 15);
    c.paint(niche, t.back[0]);
    c.hline(16, 31, 30, t.back[3]);
    Mask flame(kT, kT);
    flame.ellipse(22, 19, 25, 27);
    c.paint(flame, t.glow[3]);
    c.set(23, 22, t.glow[4]);
    c.set(23, 23, t.glow[4]);
    // A dithered glow around the flame, kept inside a diamond of radius 7 about (23.5, 23) and to
    // niche pixels outside the flame.
    for (int y = 12; y < 30; ++y)
      for (int x = 17; x < 31; ++x)
        if (niche.get(x, y) && !flame.get(x, y) && std::abs(x - 23.5) + std::abs(y - 23) < 7 &&
            dither(x, y, 5))
          c.set(x, y, t.glow[1]);
  }
}

// What frames 0..49 of a tile sheet show in a world's theme: entry k draws
// frame k with the frame's seed `s`.
using TileArt = void (*)(Canvas& c, const Theme& t, uint32_t s);
// Captureless lambdas convert to plain function pointers, which lets the table be constexpr. The
// index is the frame number: adding or removing an entry shifts every later frame and moves where
// moreBackdrop begins.
constexpr TileArt kTileFrames[] = {
    [](Canvas& c, const Theme& t, uint32_t) { fill(c, t, 0); },        // 0
    [](Canvas& c, const Theme& t, uint32_t s) { floorTop(c, t, s); },  // 1
    [](Canvas& c, const Theme& t, uint32_t s) {                        // 2
      if (t.style == Style::Tech)
        ceilingPlate(c, t.wall, t.glow, s);
      else {
        fill(c, t, 0);
        // Non-Tech ceilings: a dark band over the bottom four rows with drips every 7 pixels, each
        // 0..3 pixels longer by hash.
        c.paint(Mask(kT, kT).rect(0, 44, kT, 4), t.wall[0]);
        for (int x = 3; x < 48; x += 7) c.vline(x, 44, 44 + int(hash3(x, 2, s) % 4), t.wall[1]);
      }
    },
    [](Canvas& c, const Theme& t, uint32_t) { ledge(c, t); },                           // 3
    [](Canvas& c, const Theme& t, uint32_t) { fill(c, t, 1); },                         // 4
    [](Canvas& c, const Theme& t, uint32_t) { fill(c, t, 2); },                         // 5
    [](Canvas& c, const Theme& t, uint32_t) { fill(c, t, 3); },                         // 6
    [](Canvas& c, const Theme& t, uint32_t) { fill(c, t, 4); },                         // 7
    [](Canvas& c, const Theme& t, uint32_t) { girderBlock(c, t.wall, t.back); },        // 8
    [](Canvas& c, const Theme& t, uint32_t) { pipeBlock(c, t.wall2, t.wall, false); },  // 9
    [](Canvas& c, const Theme& t, uint32_t) { pipeBlock(c, t.wall2, t.wall, true); },   // 10
    [](Canvas& c, const Theme& t, uint32_t) {                                           // 11
      // Tech crates use brown; other worlds use their second material.
      crate(c, t.style == Style::Tech ? pal::kBrown : t.wall2);
    },
    [](Canvas& c, const Theme&, uint32_t) {  // 12
      // Frame 12 ignores the theme, so its yellow and dark hazard stripes look the same in every
      // world.
      stripes(c, pal::kYellow,
              Ramp{{pal::kInk, pal::kSlate[0], pal::kSlate[1], pal::kSlate[2], pal::kSlate[3]}});
    },
    [](Canvas& c, const Theme& t, uint32_t s) { techPanel(c, t.wall, t.glow, s); },    // 13
    [](Canvas& c, const Theme& t, uint32_t s) { bricks(c, t.brick, t.back, s, 12); },  // 14
    [](Canvas& c, const Theme& t, uint32_t s) {                                        // 15
      bricks(c, t.brick, t.back, s, 12);
      topCap(c, t.cap, s, 4);
    },
    [](Canvas& c, const Theme& t, uint32_t s) { stones(c, t.brick, t.back, s); },  // 16
    [](Canvas& c, const Theme& t, uint32_t s) { rock(c, t.rock, s); },             // 17
    [](Canvas& c, const Theme& t, uint32_t s) {                                    // 18
      rock(c, t.rock, s);
      topCap(c, t.cap, s, 5);
    },
    [](Canvas& c, const Theme& t, uint32_t) {  // 19
      backMachine(c, t.wall, t.glow, 0);
      // The top four rows get a bevel in the wall ramp.
      bevel(c, 0, 0, kT, 4, t.wall, 1);
    },
    [](Canvas& c, const Theme& t, uint32_t s) {  // 20
      // Only the Ruins style draws a force field here; the others draw a grille. The argument 0
      // here and 1 in frame 21 tells the pair apart.
      if (t.style == Style::Ruins)
        forceField(c, t.back, t.glow, 0, s);
      else
        grille(c, t.wall, t.back, t.glow, 0);
    },
    [](Canvas& c, const Theme& t, uint32_t s) {  // 21
      if (t.style == Style::Ruins)
        forceField(c, t.back, t.glow, 1, s);
      else
        grille(c, t.wall, t.back, t.glow, 1);
    },
    // ---- backdrops ----
    [](Canvas& c, const Theme& t, uint32_t) { backMain(c, t, 0); },                    // 22
    [](Canvas& c, const Theme& t, uint32_t) { backMain(c, t, 1); },                    // 23
    [](Canvas& c, const Theme& t, uint32_t) { backMain(c, t, 2); },                    // 24
    [](Canvas& c, const Theme& t, uint32_t) { backMain(c, t, 3); },                    // 25
    [](Canvas& c, const Theme& t, uint32_t) { backMain(c, t, 4); },                    // 26
    [](Canvas& c, const Theme& t, uint32_t) { backMain(c, t, 5); },                    // 27
    [](Canvas& c, const Theme& t, uint32_t) { backPipes(c, t.back, t.back2, 0); },     // 28
    [](Canvas& c, const Theme& t, uint32_t) { backPipes(c, t.back, t.back2, 1); },     // 29
    [](Canvas& c, const Theme& t, uint32_t) { backPipes(c, t.back, t.back2, 2); },     // 30
    [](Canvas& c, const Theme& t, uint32_t) { backPipes(c, t.back, t.back2, 3); },     // 31
    [](Canvas& c, const Theme& t, uint32_t s) { backCables(c, t.back, t.back2, s); },  // 32
    [](Canvas& c, const Theme& t, uint32_t s) {                                        // 33
      // Windows show red in the Lava world and blue in all others.
      backWindow(c, t.wall, t.style == Style::Lava ? pal::kRed : pal::kBlue, 0, s);
    },
    [](Canvas& c, const Theme& t, uint32_t s) {  // 34
      backWindow(c, t.wall, t.style == Style::Lava ? pal::kRed : pal::kBlue, 1, s);
    },
    [](Canvas& c, const Theme& t, uint32_t) { backMesh(c, t.back, t.back2); },       // 35
    [](Canvas& c, const Theme& t, uint32_t) { backTruss(c, t.back, t.back2); },      // 36
    [](Canvas& c, const Theme& t, uint32_t) { backColumn(c, t.back, t.back2); },     // 37
    [](Canvas& c, const Theme& t, uint32_t) { backMachine(c, t.back, t.glow, 0); },  // 38
    [](Canvas& c, const Theme& t, uint32_t) { backMachine(c, t.back, t.glow, 1); },  // 39
    [](Canvas& c, const Theme& t, uint32_t s) { backBricks(c, t.back2, s); },        // 40
    [](Canvas& c, const Theme& t, uint32_t s) { backRock(c, t.back2, s); },          // 41
    [](Canvas& c, const Theme& t, uint32_t s) {                                      // 42
      backLeaves(c, t.back, t.style == Style::Tech ? pal::kMoss : t.cap, s);
    },
    [](Canvas& c, const Theme& t, uint32_t s) { backWater(c, t.back2, t.liquid, 0, s); },  // 43
    [](Canvas& c, const Theme& t, uint32_t s) { backWater(c, t.back2, t.liquid, 1, s); },  // 44
    [](Canvas& c, const Theme& t, uint32_t s) { backWater(c, t.back2, t.liquid, 2, s); },  // 45
    [](Canvas& c, const Theme& t, uint32_t) {                                              // 46
      // Frames 46..49 repeat backdrops with shadowTop laid over their top; title2 places frame 46
      // in the row just below its ceiling tiles.
      backMain(c, t, 0);
      shadowTop(c, 16);
    },
    [](Canvas& c, const Theme& t, uint32_t) {  // 47
      backMain(c, t, 1);
      shadowTop(c, 16);
    },
    [](Canvas& c, const Theme& t, uint32_t s) {  // 48
      backBricks(c, t.back2, s);
      shadowTop(c, 16);
    },
    [](Canvas& c, const Theme& t, uint32_t s) {  // 49
      backRock(c, t.back2, s);
      shadowTop(c, 16);
    },
};
// Fifty entries; frames from this index up to 63 fall through to moreBackdrop.
constexpr int kTabled = int(std::size(kTileFrames));

// Frames 50..63: more of the main backdrop, each a little different.
void moreBackdrop(Canvas& c, const Theme& t, uint32_t s, int k) {
  // v cycles through backMain's six variants: frames 50..55 give 0..5, 56..61 again 0..5 with a
  // back2 panel laid over, 62 and 63 give 0 and 1; from 60 on a shadow is added too. Frame 57,
  // say, is variant 1 plus the panel.
  const int v = (k - 50) % 6;
  backMain(c, t, v);
  if (k >= 56) backPanel(c, t.back2, v, s);
  if (k >= 60) shadowTop(c, 12);
}

Canvas tile(int k, const Theme& t) {
  Canvas c(kT, kT);
  // Each frame gets its own seed: in the Ice theme (seed 3000) frame 14 uses 3000 + 14 * 131 =
  // 4834.
  const uint32_t s = t.seed + k * 131;
  if (k < kTabled)
    kTileFrames[k](c, t, s);
  else
    moreBackdrop(c, t, s, k);
  return c;
}

// Fields are positional and follow Theme's order: file, style, wall, wall2, lip, back, back2,
// glow, cap, brick, rock, liquid, seed.
const Theme kThemes[] = {
    {assets::pic::tab1, Style::Tech, pal::kSteel, pal::kBlue, pal::kYellow, pal::kSlate, kDeepBlue,
     pal::kCyan, pal::kMoss, pal::kBrick, pal::kBrown, pal::kWater, 1000},
    {assets::pic::tab1_2, Style::Ruins, kStone, pal::kBrown, pal::kGreen, kDeepGreen, kDeepBrown, pal::kCyan,
     pal::kGreen, pal::kSand, pal::kBrown, pal::kWater, 2000},
    {assets::pic::tab1_tovel, Style::Ice, pal::kIce, pal::kSteel, kSnow, kDeepBlue, pal::kSlate, pal::kCyan,
     kSnow, pal::kSteel, pal::kSlate, pal::kIce, 3000},
    {assets::pic::tab1_brunnvak, Style::Well, pal::kBrick, pal::kBrown, pal::kSand, kDeepBrown, pal::kSlate,
     pal::kYellow, pal::kMoss, pal::kSand, pal::kBrown, pal::kWater, 4000},
    {assets::pic::tab1_pelzo, Style::Lava, pal::kBasalt, pal::kSteel, pal::kLava, kDeepRed, pal::kBasalt,
     pal::kLava, pal::kLava, pal::kSteel, pal::kBasalt, pal::kLava, 5000},
};

}  // namespace

void addTiles(ArtSet& set) {
  for (const Theme& t : kThemes) {
    std::vector<Canvas> frames;
    // All 64 frames are drawn for every theme, matching the shared layout, and handed to addSheet
    // as one sheet under the theme's picture.
    for (int k = 0; k < 64; ++k) frames.push_back(tile(k, t));
    addSheet(set, t.file, frames);
  }
}

}  // namespace art
