// A small software mixer for overlapping one-shot voices, with no SDL in it:
// the SDL backend's audio callback calls mix(), tests call it directly.
//
// Threads: addSound, play and stop run on the game thread; mix runs on the
// audio thread. They meet only through a fixed-size single-producer,
// single-consumer ring of commands with atomic head and tail indices, so the
// audio thread never locks and never allocates: mix() first takes the pending
// play and stop commands in the order they were given, then adds every voice.
// A play command carries a pointer to the sound's converted samples, which
// are made once by addSound and live as long as the mixer, so the audio
// thread never looks into the sound table that addSound grows.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/platform.h"

namespace plat {

class Mixer {
 public:
  static constexpr int kMaxVoices = 64;       // a play beyond this many voices is dropped
  static constexpr uint32_t kRingSize = 256;  // pending commands; a power of two

  // The output format: interleaved stereo int16 at `deviceRate` frames a second.
  explicit Mixer(int deviceRate = 44100);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int deviceRate() const { return rate_; }

  // Game thread. Converts the sound once to the output format: mono goes to
  // both sides, stereo stays, more channels are mixed down to both sides;
  // the rate is changed by linear interpolation. A sound id given twice gets
  // the new data; voices already playing keep the old samples. False (and
  // nothing kept) when the rate lies outside what a device plays, the result
  // would be longer than a sound may be, or there is no memory for it.
  bool addSound(int32_t sound, const SoundData& data);
  // Game thread. Asks for a new voice `channel` playing `sound` from its
  // start. False (and nothing asked) when the sound is unknown or the ring of
  // pending commands is full.
  bool play(int32_t sound, int32_t channel);
  // Game thread. Asks for voice `channel` to stop; a voice that has already
  // finished, or was never started, is unaffected. False when the ring is full.
  bool stop(int32_t channel);

  // Audio thread. Takes the pending commands, then writes `frames` stereo
  // frames to `out`: the sum of every voice, saturated to the int16 range
  // (silence when nothing plays). A voice that reaches its end is removed.
  void mix(int16_t* out, int frames);

  // Audio thread (or a test with no audio thread): the voices playing now.
  int voiceCount() const { return voiceCount_; }

 private:
  struct Samples {
    std::vector<int16_t> lr;  // interleaved stereo at the device rate
    int64_t frames() const { return int64_t(lr.size()) / 2; }
  };
  struct Command {
    enum Kind : uint8_t { Play, Stop } kind = Play;
    int32_t channel = 0;
    const Samples* samples = nullptr;
  };
  struct Voice {
    int32_t channel = 0;
    const Samples* samples = nullptr;
    int64_t pos = 0;  // next frame to play
  };
  static constexpr int kChunk = 512;  // frames summed per pass of mix()

  // The sound in the output format; null when it would be too long.
  static std::unique_ptr<Samples> convert(const SoundData& data, int deviceRate);
  bool push(const Command& c);
  void takeCommands();

  int rate_;
  // Game thread only.
  std::vector<std::unique_ptr<Samples>> store_;
  std::unordered_map<int32_t, const Samples*> sounds_;
  // Shared: the game thread writes commands at head_, the audio thread reads at tail_.
  std::array<Command, kRingSize> ring_{};
  std::atomic<uint32_t> head_{0};
  std::atomic<uint32_t> tail_{0};
  // Audio thread only.
  std::array<Voice, kMaxVoices> voices_{};
  int voiceCount_ = 0;
  std::array<int32_t, kChunk * 2> acc_{};
};

}  // namespace plat
