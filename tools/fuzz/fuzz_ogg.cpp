// Fuzz target: a sound decoded as LoadSound does, converted by the mixer
// and mixed for a moment.
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "platform/mixer.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::writeInput("snd.ogg", data, size);
  plat::SoundData sound;
  std::string why;
  if (!plat::decodeOgg(path, sound, why)) return 0;
  plat::Mixer mixer(44100);
  if (!mixer.addSound(1, sound)) return 0;
  mixer.play(1, 1);
  std::vector<int16_t> out(2 * 1024);
  mixer.mix(out.data(), 1024);
  return 0;
}
