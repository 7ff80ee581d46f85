// The game's sounds, synthesised in code and written as Ogg Vorbis files.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

// Writes every sound of the asset manifest into gameDir (its folder is
// created when it is missing): 44.1 kHz Ogg Vorbis, mono effects and a stereo title
// tune, each peaking well below full scale so that several can overlap
// without clipping. The output is deterministic: the same build writes
// byte-identical files. Each file goes through a temporary file that is then
// renamed, so a failure never leaves a half-written sound. Returns false with
// `error` set (naming the file and the reason) when something cannot be written.
bool writeSounds(const std::string& gameDir, std::string& error);

namespace sounds {

// The files that writeSounds makes ("sounds/boom.ogg", ...), in the order of
// the game's sound table.
const std::vector<std::string>& soundFileNames();

// Encodes channel buffers (one per channel, equal lengths, 44.1 kHz) as an
// Ogg Vorbis stream with the given stream serial number, into `out`.
bool encodeOgg(const std::vector<const synth::Buffer*>& channels, int serial, std::string& out,
               std::string& error);

}  // namespace sounds
