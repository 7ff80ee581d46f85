// The software mixer: sounds converted once, voices summed with saturation,
// play and stop handed to the audio thread through a lock-free ring.
#include "platform/mixer.h"

#include <algorithm>
#include <new>

namespace plat {

namespace {

// One source frame as a left and right sample: mono to both sides, more than
// two channels averaged to both sides.
void sourceFrame(const SoundData& d, int64_t frame, int32_t& left, int32_t& right) {
  const int16_t* s = d.samples.data() + frame * d.channels;
  if (d.channels == 1) {
    left = right = s[0];
  } else if (d.channels == 2) {
    left = s[0];
    right = s[1];
  } else {
    int32_t sum = 0;
    for (int c = 0; c < d.channels; ++c) sum += s[c];
    // The division truncates, so channels of 1, 1 and 2 give 1 on both sides.
    left = right = sum / d.channels;
  }
}

}  // namespace

// A nonpositive rate falls back to 44100, so convert never divides by zero.
Mixer::Mixer(int deviceRate) : rate_(deviceRate > 0 ? deviceRate : 44100) {}

bool Mixer::addSound(int32_t sound, const SoundData& data) {
  // A sound with no channels skips this check and converts to empty samples, which takeCommands
  // never plays.
  if (data.channels > 0 && (data.rate < kMinSoundRate || data.rate > kMaxSoundRate)) return false;
  std::unique_ptr<Samples> samples;
  try {
    samples = convert(data, rate_);
    if (!samples) return false;
    sounds_[sound] = samples.get();
    store_.push_back(std::move(samples));
  } catch (const std::bad_alloc&) {
    // If conversion or the store's growth throws, the id is removed, so play no longer finds it.
    sounds_.erase(sound);
    return false;
  }
  return true;
}

std::unique_ptr<Mixer::Samples> Mixer::convert(const SoundData& data, int deviceRate) {
  auto samples = std::make_unique<Samples>();
  const int64_t srcFrames = data.frames();
  if (data.channels > 0 && data.rate > 0 && srcFrames > 0) {
    // Output frame j sits at source position j * rate / deviceRate; the last
    // one still lies inside the source, so the count is rounded up.
    const int64_t src = data.rate;
    const int64_t dst = deviceRate;
    // Converting 3 source frames from 22050 to 44100 Hz gives (3 * 44100 + 22049) / 22050 = 6
    // output frames.
    const int64_t outFrames = (srcFrames * dst + src - 1) / src;
    if (outFrames > int64_t(kMaxSoundSeconds) * dst) return nullptr;
    samples->lr.resize(size_t(outFrames) * 2);
    for (int64_t j = 0; j < outFrames; ++j) {
      const int64_t num = j * src;
      const int64_t i0 = num / dst;
      const int64_t frac = num % dst;
      // The last source frame pairs with itself: at j = 5 above, i0 = 2, frac = 22050 and i1 stays
      // 2.
      const int64_t i1 = std::min(i0 + 1, srcFrames - 1);
      int32_t l0, r0, l1, r1;
      sourceFrame(data, i0, l0, r0);
      sourceFrame(data, i1, l1, r1);
      // The value lies between the two source samples, so it fits int16; the int64 product cannot
      // overflow.
      samples->lr[size_t(j) * 2] = int16_t(l0 + (int64_t(l1) - l0) * frac / dst);
      samples->lr[size_t(j) * 2 + 1] = int16_t(r0 + (int64_t(r1) - r0) * frac / dst);
    }
  }
  return samples;
}

bool Mixer::push(const Command& c) {
  const uint32_t head = head_.load(std::memory_order_relaxed);
  const uint32_t tail = tail_.load(std::memory_order_acquire);
  // Unsigned subtraction counts pending commands across the 2^32 wrap, and the power-of-two size
  // keeps head % kRingSize continuous there.
  if (head - tail >= kRingSize) return false;
  ring_[head % kRingSize] = c;
  // The release store publishes the slot to takeCommands' acquire load of head_.
  head_.store(head + 1, std::memory_order_release);
  return true;
}

bool Mixer::play(int32_t sound, int32_t channel) {
  const auto it = sounds_.find(sound);
  if (it == sounds_.end()) return false;
  return push(Command{Command::Play, channel, it->second});
}

bool Mixer::stop(int32_t channel) { return push(Command{Command::Stop, channel, nullptr}); }

void Mixer::takeCommands() {
  // The acquire load pairs with push's release, so every slot below head is fully written.
  const uint32_t head = head_.load(std::memory_order_acquire);
  uint32_t tail = tail_.load(std::memory_order_relaxed);
  for (; tail != head; ++tail) {
    const Command c = ring_[tail % kRingSize];
    if (c.kind == Command::Play) {
      // A play is dropped when all voices are busy or the sound is empty.
      if (voiceCount_ < kMaxVoices && c.samples->frames() > 0) {
        voices_[size_t(voiceCount_++)] = Voice{c.channel, c.samples, 0};
      }
    } else {
      for (int v = 0; v < voiceCount_; ++v) {
        if (voices_[size_t(v)].channel == c.channel) {
          // Only the first voice on that channel stops; the last voice fills its place, so the
          // order of voices is not kept.
          voices_[size_t(v)] = voices_[size_t(--voiceCount_)];
          break;
        }
      }
    }
  }
  tail_.store(tail, std::memory_order_release);
}

void Mixer::mix(int16_t* out, int frames) {
  takeCommands();
  for (int done = 0; done < frames;) {
    // acc_ holds one chunk, so 1200 frames go in passes of 512, 512 and 176.
    const int n = std::min(kChunk, frames - done);
    std::fill(acc_.begin(), acc_.begin() + n * 2, 0);
    for (int v = 0; v < voiceCount_;) {
      Voice& voice = voices_[size_t(v)];
      const int64_t left = voice.samples->frames() - voice.pos;
      const int count = int(std::min<int64_t>(n, left));
      const int16_t* src = voice.samples->lr.data() + voice.pos * 2;
      // int32 sums of 64 int16 voices cannot overflow before the clamp below.
      for (int i = 0; i < count * 2; ++i) acc_[size_t(i)] += src[i];
      voice.pos += count;
      if (voice.pos >= voice.samples->frames()) {
        voice = voices_[size_t(--voiceCount_)];  // finished: the last voice takes its place
      } else {
        // v does not advance after a removal, so the voice moved into slot v is mixed in this pass
        // too.
        ++v;
      }
    }
    int16_t* dst = out + size_t(done) * 2;
    for (int i = 0; i < n * 2; ++i) dst[i] = int16_t(std::clamp<int32_t>(acc_[size_t(i)], -32768, 32767));
    done += n;
  }
}

}  // namespace plat
