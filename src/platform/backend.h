// The narrow interface below the platform layer: present a frame, pace,
// pump events into the input state, play and stop voices.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

struct InputState;
struct SoundData;

// When the last frame went out, in milliseconds on a steady clock:
// `handedMs` on the frame's beat (the paced wait's end, or the vertical
// blank the display waited for), `shownMs` once the display had taken it.
// Both 0 for a backend that does not pace.
struct FlipTimes {
  double handedMs = 0;
  double shownMs = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Opens the display (640 x 480) and the audio device. False with a message
  // when there is no display; a missing audio device only warns.
  virtual bool open(std::string& error) = 0;
  virtual void hideCursor() = 0;
  // Shows the RGB565 back buffer and paces the caller to 60 frames a second.
  virtual void present(const uint16_t* rgb565) = 0;
  // Moves pending events into `in`. Never blocks.
  virtual void pumpEvents(InputState& in) = 0;
  // Blocks until at least one more event has been moved into `in`, asleep
  // meanwhile. The headless backend takes the next event of its script, and
  // throws InputExhausted when the script has nothing more.
  virtual void waitEvents(InputState& in) = 0;
  // Registers a decoded sound under `sound` (converted to the device format
  // here, never while playing). False when it cannot be held (no memory for
  // the conversion, a rate no device plays): the load is refused.
  virtual bool addSound(int32_t sound, const SoundData& data, const std::string& path) = 0;
  virtual void playVoice(int32_t sound, int32_t channel) = 0;
  virtual void stopVoice(int32_t channel) = 0;
  virtual FlipTimes lastFlip() const { return {}; }
  // Called once as the program ends (EndProgram or a fatal error).
  virtual void shutdown() {}
};

}  // namespace plat
