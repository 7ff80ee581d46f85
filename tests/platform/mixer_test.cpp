// Tests of the software mixer: summing, saturation, stopping, finished
// voices and the conversion to stereo at the device rate.
#include "platform/mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A sound of `frames` frames holding `value` in every sample.
plat::SoundData constant(int channels, int rate, int frames, int16_t value) {
  plat::SoundData d;
  d.channels = channels;
  d.rate = rate;
  d.samples.assign(size_t(frames) * size_t(channels), value);
  return d;
}

// Mixes `frames` frames and returns them interleaved.
std::vector<int16_t> mix(plat::Mixer& m, int frames) {
  std::vector<int16_t> out(size_t(frames) * 2, 12345);  // garbage that mix must overwrite
  m.mix(out.data(), frames);
  return out;
}

// The left sample of frame i; checks that the right one is the same.
int16_t at(const std::vector<int16_t>& out, int i) {
  EXPECT_EQ(out[size_t(i) * 2], out[size_t(i) * 2 + 1]) << "frame " << i;
  return out[size_t(i) * 2];
}

TEST(Mixer, SilenceWhenNothingPlays) {
  plat::Mixer m(kRate);
  const auto out = mix(m, 700);  // more than one internal chunk
  for (int16_t s : out) ASSERT_EQ(s, 0);
}

TEST(Mixer, OverlappingVoicesSum) {
  plat::Mixer m(kRate);
  m.addSound(1, constant(2, kRate, 1000, 1000));
  m.addSound(2, constant(2, kRate, 300, 2000));
  ASSERT_TRUE(m.play(1, 1));
  const auto first = mix(m, 100);
  EXPECT_EQ(at(first, 0), 1000);
  // The second voice starts 100 frames into the first; the same sound can
  // also play on two voices at once.
  ASSERT_TRUE(m.play(2, 2));
  ASSERT_TRUE(m.play(1, 3));
  const auto out = mix(m, 1000);
  EXPECT_EQ(m.voiceCount(), 0);
  struct Case {
    int frame;
    int16_t expect;
  };
  const Case cases[] = {
      {0, 4000},    // all three
      {299, 4000},  // last frame of sound 2
      {300, 2000},  // sound 1 twice
      {899, 2000},  // last frame of the first voice
      {900, 1000},  // only the voice started second
      {999, 1000},  // its last frame
  };
  for (const Case& c : cases) EXPECT_EQ(at(out, c.frame), c.expect) << "frame " << c.frame;
}

TEST(Mixer, SumsSaturateInsteadOfWrapping) {
  struct Case {
    int16_t a, b, expect;
  };
  const Case cases[] = {
      {30000, 30000, 32767},
      {-30000, -30000, -32768},
      {32767, -32768, -1},
      {20000, 12767, 32767},
  };
  for (const Case& c : cases) {
    plat::Mixer m(kRate);
    m.addSound(1, constant(1, kRate, 10, c.a));
    m.addSound(2, constant(1, kRate, 10, c.b));
    m.play(1, 1);
    m.play(2, 2);
    EXPECT_EQ(at(mix(m, 10), 5), c.expect) << c.a << " + " << c.b;
  }
}

TEST(Mixer, StoppedVoiceStopsAndOthersPlayOn) {
  plat::Mixer m(kRate);
  m.addSound(1, constant(2, kRate, 10000, 100));
  m.addSound(2, constant(2, kRate, 10000, 7));
  m.play(1, 1);
  m.play(2, 2);
  EXPECT_EQ(at(mix(m, 50), 49), 107);
  ASSERT_TRUE(m.stop(1));
  const auto out = mix(m, 50);
  EXPECT_EQ(at(out, 0), 7);
  EXPECT_EQ(m.voiceCount(), 1);
  // Stopping an unknown channel, or one already stopped, changes nothing.
  m.stop(1);
  m.stop(99);
  EXPECT_EQ(at(mix(m, 10), 0), 7);
  EXPECT_EQ(m.voiceCount(), 1);
}

TEST(Mixer, PlayThenStopBeforeMixingIsSilent) {
  plat::Mixer m(kRate);
  m.addSound(1, constant(2, kRate, 100, 500));
  m.play(1, 5);
  m.stop(5);
  EXPECT_EQ(at(mix(m, 10), 0), 0);
  EXPECT_EQ(m.voiceCount(), 0);
}

TEST(Mixer, FinishedVoiceIsRemovedAndItsChannelStopIsHarmless) {
  plat::Mixer m(kRate);
  m.addSound(1, constant(2, kRate, 10, 300));
  m.addSound(2, constant(2, kRate, 1000, 1));
  m.play(1, 1);
  const auto out = mix(m, 20);
  EXPECT_EQ(at(out, 9), 300);
  EXPECT_EQ(at(out, 10), 0);
  EXPECT_EQ(m.voiceCount(), 0);
  m.play(2, 2);
  m.stop(1);  // finished long ago
  EXPECT_EQ(at(mix(m, 5), 4), 1);
  EXPECT_EQ(m.voiceCount(), 1);
}

TEST(Mixer, UnknownSoundIsNotPlayed) {
  plat::Mixer m(kRate);
  EXPECT_FALSE(m.play(3, 1));
  EXPECT_EQ(m.voiceCount(), 0);
}

TEST(Mixer, TooManyRequestsAreDroppedNotCorrupted) {
  plat::Mixer m(kRate);
  m.addSound(1, constant(2, kRate, 100, 1));
  int accepted = 0;
  for (int i = 1; i <= int(plat::Mixer::kRingSize) + 10; ++i) accepted += m.play(1, i) ? 1 : 0;
  EXPECT_EQ(accepted, int(plat::Mixer::kRingSize));
  // Only kMaxVoices of them get a voice; the sum saturates nowhere near.
  const auto out = mix(m, 1);
  EXPECT_EQ(m.voiceCount(), plat::Mixer::kMaxVoices);
  EXPECT_EQ(at(out, 0), plat::Mixer::kMaxVoices);
  // The ring is free again after the mix.
  EXPECT_TRUE(m.stop(1));
}

TEST(Mixer, ConversionKeepsTheLength) {
  struct Case {
    int channels, rate, frames;
  };
  const Case cases[] = {
      {1, 22050, 1000},  // mono at half rate: twice as many frames, both sides
      {2, 48000, 4800},  // 0.1 s at 48 kHz
      {2, kRate, 441},   // already in the device format
      {1, 11025, 3},     // very short
      {6, kRate, 100},   // 5.1 mixed down to both sides
  };
  for (const Case& c : cases) {
    plat::Mixer m(kRate);
    m.addSound(1, constant(c.channels, c.rate, c.frames, 5000));
    m.play(1, 1);
    const int expect = int((int64_t(c.frames) * kRate + c.rate - 1) / c.rate);
    const auto out = mix(m, expect + 100);
    int loud = 0;
    for (int i = 0; i < expect + 100; ++i) loud += at(out, i) == 5000 ? 1 : 0;
    EXPECT_EQ(loud, expect) << c.channels << " channels at " << c.rate;
    EXPECT_EQ(at(out, expect - 1), 5000);
    EXPECT_EQ(at(out, expect), 0);
  }
}

TEST(Mixer, ResamplingInterpolatesBetweenSourceFrames) {
  plat::SoundData ramp;
  ramp.channels = 2;
  ramp.rate = kRate / 2;
  ramp.samples = {0, 1000, 100, -1000, 200, 0};  // left rises, right falls then rises
  plat::Mixer m(kRate);
  m.addSound(1, ramp);
  m.play(1, 1);
  std::vector<int16_t> out(12);
  m.mix(out.data(), 6);
  const std::vector<int16_t> expect = {0, 1000, 50, 0, 100, -1000, 150, -500, 200, 0, 200, 0};
  EXPECT_EQ(out, expect);
}

}  // namespace

// A sound the decoder would never pass on still cannot make the mixer ask
// for more memory than a sound may take: it is refused, and plays nothing.
TEST(Mixer, RefusesRatesNoDevicePlaysAndOverlongSounds) {
  struct Case {
    const char* name;
    int rate;
    int frames;
  };
  const Case cases[] = {
      {"1 Hz", 1, 100000},
      {"7999 Hz", 7999, 100},
      {"one frame past the longest sound at 8 kHz", 8000, plat::kMaxSoundSeconds * 8000 + 1},
  };
  for (const Case& c : cases) {
    plat::Mixer m(kRate);
    EXPECT_FALSE(m.addSound(1, constant(1, c.rate, c.frames, 100))) << c.name;
    EXPECT_FALSE(m.play(1, 1)) << c.name;
  }
  plat::Mixer m(kRate);
  EXPECT_TRUE(m.addSound(1, constant(1, 8000, plat::kMaxSoundSeconds * 8000, 100)));
}
