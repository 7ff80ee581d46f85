// The materials a world's objects and occupants are drawn in, and the small
// shading helpers those pictures share.
#pragma once

#include <initializer_list>

#include "art.h"
#include "draw.h"

namespace art {

struct Look {
  Ramp metal;   // machines, frames, housings
  Ramp dark;    // undersides, shadows, screens' bezels
  Ramp accent;  // warning colour, stripes, enemy armour
  Ramp glow;    // lights, screens, energy
  Ramp warm;    // lamps, gold, flames
  Ramp plant;   // leaves, moss
  Ramp wood;    // crates, poles
  uint32_t seed;
};

// World 0, world 1 and world 9 (the worlds with their own object sheets).
const Look& lookOf(int world);

// What frame k of a world's object or occupant sheet shows, drawn into a
// blank 48 x 48 frame in that world's look.
using WorldFrameArt = void (*)(Canvas& c, const Look& l, int world);
struct WorldSheet {
  const assets::Picture& file;
  int world;
};
// Adds one 64-frame sheet for each world, frame k drawn by art[k].
void addWorldSheets(ArtSet& set, std::initializer_list<WorldSheet> sheets, const WorldFrameArt (&art)[64]);

// A shaded part with the ink outline.
inline void part(Canvas& c, const Mask& m, const Ramp& r) { c.shade(m, r); }
inline Mask box(int x, int y, int w, int h) { return Mask(48, 48).rect(x, y, w, h); }
// Dithered glow around the solid pixels of `c`, up to `radius` pixels out.
void halo(Canvas& c, Rgba col, int radius, int density);

}  // namespace art
