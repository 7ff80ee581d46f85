// Building blocks for 48 x 48 tiles: bevelled blocks, bricks, stone, rock,
// pipes, grilles and backdrops, each drawn from a ramp and a seed. Every
// function here paints every pixel of its area, so tiles come out opaque.
#pragma once

#include <cstdint>

#include "draw.h"

namespace art::kit {

constexpr int kT = 48;  // tile size

// A raised block: base colour, lit top and left edges, shaded bottom and right.
void bevel(Canvas& c, int x, int y, int w, int h, const Ramp& r, int depth = 2);
// A sunken panel: the reverse light of bevel().
void inset(Canvas& c, int x, int y, int w, int h, const Ramp& r);
// Light and dark noise pixels over an area, `amount` 0..1.
void speckle(Canvas& c, int x, int y, int w, int h, const Ramp& r, uint32_t seed, double amount);
void rivet(Canvas& c, int x, int y, const Ramp& r);

// Solid blocks.
void metalPlate(Canvas& c, const Ramp& r, int variant, uint32_t seed);
void floorPlate(Canvas& c, const Ramp& r, const Ramp& lip, uint32_t seed);
void ceilingPlate(Canvas& c, const Ramp& r, const Ramp& lamp, uint32_t seed);
void girderBlock(Canvas& c, const Ramp& r, const Ramp& back);
void pipeBlock(Canvas& c, const Ramp& r, const Ramp& back, bool vertical);
void crate(Canvas& c, const Ramp& r);
void stripes(Canvas& c, const Ramp& a, const Ramp& b);
void techPanel(Canvas& c, const Ramp& r, const Ramp& lights, uint32_t seed);
void bricks(Canvas& c, const Ramp& r, const Ramp& mortar, uint32_t seed, int rowH = 12);
void stones(Canvas& c, const Ramp& r, const Ramp& mortar, uint32_t seed);
void rock(Canvas& c, const Ramp& r, uint32_t seed);
// Rock or bricks already drawn get a cap along the top: grass, snow, moss or a glowing crust.
void topCap(Canvas& c, const Ramp& r, uint32_t seed, int thick);
void crystal(Canvas& c, const Ramp& r, uint32_t seed);
void lavaRock(Canvas& c, const Ramp& rock, const Ramp& glow, uint32_t seed);
// Bars over a dark backdrop: a grille the eye reads as something to pass.
void grille(Canvas& c, const Ramp& bars, const Ramp& back, const Ramp& glow, int variant);
// A shimmering curtain of light between two emitters (passable for the hero).
void forceField(Canvas& c, const Ramp& back, const Ramp& glow, int variant, uint32_t seed);

// Backdrops (darker, low contrast).
void backPanel(Canvas& c, const Ramp& r, int variant, uint32_t seed);
void backPipes(Canvas& c, const Ramp& back, const Ramp& pipe, int variant);
void backCables(Canvas& c, const Ramp& back, const Ramp& cable, uint32_t seed);
void backWindow(Canvas& c, const Ramp& frame, const Ramp& sky, int variant, uint32_t seed);
void backMesh(Canvas& c, const Ramp& back, const Ramp& mesh);
void backTruss(Canvas& c, const Ramp& back, const Ramp& beam);
void backColumn(Canvas& c, const Ramp& back, const Ramp& col);
void backMachine(Canvas& c, const Ramp& back, const Ramp& lights, int variant);
void backRock(Canvas& c, const Ramp& r, uint32_t seed);
void backBricks(Canvas& c, const Ramp& r, uint32_t seed);
void backLeaves(Canvas& c, const Ramp& back, const Ramp& leaf, uint32_t seed);
void backWater(Canvas& c, const Ramp& stone, const Ramp& water, int variant, uint32_t seed);
// Dark band across the top of any backdrop: the shadow under a ceiling.
void shadowTop(Canvas& c, int rows);

}  // namespace art::kit
