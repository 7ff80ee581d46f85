// The title tune: a small arrangement (lead, bass, arpeggio, pad, drums)
// played by a tiny sequencer into a stereo pair of buffers.
#pragma once

#include <string_view>
#include <vector>

#include "synth.h"

namespace tune {

// One note of a sequence: its start and length in eighth notes and its MIDI
// pitch. A rest is not stored.
struct Note {
  int start;
  int length;
  int pitch;
};

// Reads a sequence like "E5:2 A5:2 r:1 G#5:3" (pitch or r for a rest, then
// its length in eighth notes), starting at eighth `start`. Unreadable words
// are skipped. Sharps (#) and flats (b) are understood.
std::vector<Note> parseSequence(std::string_view text, int start = 0);

// Renders the whole title tune (about 36 seconds, reverb tail included)
// into `left` and `right`, of equal length, not yet normalised.
void render(synth::Buffer& left, synth::Buffer& right);

}  // namespace tune
