// Scenery pictures for the object sheets: things on walls and floors that
// play does not act on. Each draws into a clear 48 x 48 frame.
#pragma once

#include <string_view>

#include "look.h"

namespace art::scenery {

void wallLamp(Canvas& c, const Look& l);
void monitor(Canvas& c, const Look& l, int variant);
void sign(Canvas& c, const Look& l, std::string_view text, const Ramp& plate);
void arrowSign(Canvas& c, const Look& l, bool right);
void valve(Canvas& c, const Look& l);
void fan(Canvas& c, const Look& l, int phase);
void plant(Canvas& c, const Look& l, int variant);
void boxes(Canvas& c, const Look& l);
void barrels(Canvas& c, const Look& l);
void locker(Canvas& c, const Look& l);
void rack(Canvas& c, const Look& l, uint32_t seed);
void antenna(Canvas& c, const Look& l);
void chain(Canvas& c, const Look& l);
void ladder(Canvas& c, const Look& l);
void console(Canvas& c, const Look& l);
void extinguisher(Canvas& c, const Look& l);
void railing(Canvas& c, const Look& l, int part);  // 0 left end, 1 middle, 2 right end
void bones(Canvas& c, const Look& l);
void cables(Canvas& c, const Look& l);
void pipeRun(Canvas& c, const Look& l, int variant);
void poster(Canvas& c, const Look& l, int variant);
void torch(Canvas& c, const Look& l, int phase);
void crystalCluster(Canvas& c, const Look& l, bool lit);
void icicles(Canvas& c, const Look& l, uint32_t seed);
void mushrooms(Canvas& c, const Look& l, bool lit);
void vines(Canvas& c, const Look& l, uint32_t seed);

}  // namespace art::scenery
