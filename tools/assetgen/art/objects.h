// Object pictures that other sheets and pictures reuse.
#pragma once

#include "look.h"

namespace art::obj {

void teleporter(Canvas& c, const Look& l, int phase);
void exitDoor(Canvas& c, const Look& l, int state);  // 0, 1 open (blinking), 2 closed
void weaponPickup(Canvas& c, const Look& l, int phase);
void chip(Canvas& c, const Look& l, int phase);
void checkpoint(Canvas& c, const Look& l);
// World 1's carved block whose top the hero stands on, 18 pixels below the
// cell's top: 0 left end, 1 middle, 2 right end.
void worldBlock(Canvas& c, const Look& l, int part);
// The ending hall's plaque, three cells wide: 0 left, 1 middle, 2 right.
void endPlaque(Canvas& c, const Look& l, int part);

}  // namespace art::obj
