// The recipes of the game's sound effects: each returns a mono 44.1 kHz
// buffer, not yet normalised (writeSounds sets every sound's level).
#pragma once

#include "synth.h"

namespace effects {

synth::Buffer boom();                  // a shot hits: a short punchy explosion
synth::Buffer footstep();              // a soft step on stone
synth::Buffer teleport();              // a rising shimmering sweep of about 1.2 s
synth::Buffer landing();               // a dull thud
synth::Buffer voiceGo();               // "ya-hoo": play begins, back after death
synth::Buffer voiceWeapon();           // "wa-oh": a weapon picked up
synth::Buffer cannon();                // cannon and vertical turret fire
synth::Buffer weaponShot(int weapon);  // weapons 1 (light) .. 5 (heavy)
synth::Buffer quitChime();             // the quit question
synth::Buffer monsterAnnounce();       // a monster about to fire
synth::Buffer monsterFire();           // a monster fires
synth::Buffer chip();                  // a chip taken
synth::Buffer death();                 // the hero dies

}  // namespace effects
