// Tests of Ogg Vorbis decoding and of LoadSound, PlaySound and StopChannel,
// with small Ogg files encoded by the tests themselves.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/test_support.h"

namespace {

using testsupport::HeadlessRig;
using testsupport::readWholeFile;
using testsupport::writeWholeFile;

// Encodes `frames` frames of a sine tone: amplitude 0.5 on the first
// channel, 0.25 on every other one.
void writeOgg(const std::string& path, int channels, int rate, int frames) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  ASSERT_EQ(vorbis_encode_init_vbr(&vi, channels, rate, 0.3f), 0);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);

  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  ogg_page og;
  auto writePage = [&] {
    std::fwrite(og.header, 1, size_t(og.header_len), f);
    std::fwrite(og.body, 1, size_t(og.body_len), f);
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  while (ogg_stream_flush(&os, &og)) writePage();

  auto drain = [&] {
    ogg_packet op;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) writePage();
      }
    }
  };
  for (int done = 0; done < frames;) {
    const int n = std::min(1024, frames - done);
    float** buf = vorbis_analysis_buffer(&vd, n);
    for (int i = 0; i < n; ++i) {
      const float s = float(std::sin(2.0 * std::numbers::pi * 440.0 * (done + i) / rate));
      for (int c = 0; c < channels; ++c) buf[c][i] = s * (c == 0 ? 0.5f : 0.25f);
    }
    vorbis_analysis_wrote(&vd, n);
    drain();
    done += n;
  }
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &og)) writePage();
  std::fclose(f);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
}

int peak(const plat::SoundData& d, int channel) {
  int p = 0;
  for (size_t i = size_t(channel); i < d.samples.size(); i += size_t(d.channels)) {
    p = std::max(p, std::abs(int(d.samples[i])));
  }
  return p;
}

TEST(DecodeOgg, KeepsChannelsRateAndLength) {
  struct Case {
    int channels, rate, frames;
  };
  const Case cases[] = {
      {1, 22050, 11025}, {2, 44100, 30000}, {2, 48000, 500},  // shorter than one encoder block
  };
  testsupport::TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.file("tone.ogg");
    writeOgg(path, c.channels, c.rate, c.frames);
    plat::SoundData d;
    std::string why;
    ASSERT_TRUE(plat::decodeOgg(path, d, why)) << why;
    EXPECT_EQ(d.channels, c.channels);
    EXPECT_EQ(d.rate, c.rate);
    EXPECT_NEAR(double(d.frames()), c.frames, 64.0) << c.channels << " channels at " << c.rate;
    EXPECT_EQ(d.samples.size(), size_t(d.frames()) * size_t(c.channels));
    // The tone is there, and the channels are not mixed up.
    EXPECT_NEAR(peak(d, 0), 16384, 2500);
    if (c.channels == 2) {
      EXPECT_NEAR(peak(d, 1), 8192, 1500);
    }
  }
}

TEST(LoadSound, BadFilesGiveHandleZeroWithAWarning) {
  HeadlessRig rig;
  const std::string root = rig.dir.path();
  writeOgg(rig.dir.file("good.ogg"), 1, 22050, 2000);
  const std::string good = readWholeFile(rig.dir.file("good.ogg"));
  ASSERT_GT(good.size(), 200u);
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;  // makes the file at the given path
  };
  const Case cases[] = {
      {"missing.ogg", [](const std::string&) {}},
      {"empty.ogg", [](const std::string& p) { writeWholeFile(p, ""); }},
      {"garbage.ogg", [](const std::string& p) { writeWholeFile(p, std::string(5000, '\x5a')); }},
      {"picture.ogg",
       [](const std::string& p) { writeWholeFile(p, "\x89PNG\r\n\x1a\n" + std::string(100, '\0')); }},
      {"cut.ogg", [&](const std::string& p) { writeWholeFile(p, good.substr(0, 60)); }},
      {"folder.ogg", [](const std::string& p) { std::filesystem::create_directory(p); }},
  };
  for (const Case& c : cases) {
    c.make(rig.dir.file(c.name));
    testing::internal::CaptureStderr();
    const int32_t h = rig.p->LoadSound(c.name, 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(h, 0) << c.name;
    EXPECT_NE(err.find(c.name), std::string::npos) << c.name << ": " << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  // Failed loads use up no handle, and a good file still loads.
  EXPECT_EQ(rig.p->LoadSound("good.ogg", 0), 1);
}

// The Ogg page checksum: CRC-32, polynomial 0x04c11db7, not reflected, over
// the whole page with its checksum field zeroed.
uint32_t oggCrc(const std::string& page) {
  uint32_t crc = 0;
  for (const char ch : page) {
    crc ^= uint32_t(uint8_t(ch)) << 24;
    for (int b = 0; b < 8; ++b) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04c11db7u : crc << 1;
  }
  return crc;
}

// Changes one page of an Ogg file in place (page -1: the last) and fixes its
// checksum, so the change reaches the decoder instead of being skipped as
// damage. `patch` gets the page's bytes and the offset of its body.
void patchOggPage(std::string& file, int page, const std::function<void(std::string&, size_t)>& patch) {
  std::vector<size_t> starts;
  for (size_t at = 0; at + 27 <= file.size();) {
    ASSERT_EQ(file.compare(at, 4, "OggS"), 0) << "not a page at " << at;
    starts.push_back(at);
    const size_t segments = uint8_t(file[at + 26]);
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += uint8_t(file[at + 27 + i]);
    at += 27 + segments + body;
  }
  ASSERT_FALSE(starts.empty());
  const size_t index = page < 0 ? starts.size() - 1 : size_t(page);
  const size_t begin = starts[index];
  const size_t end = index + 1 < starts.size() ? starts[index + 1] : file.size();
  std::string bytes = file.substr(begin, end - begin);
  patch(bytes, 27 + size_t(uint8_t(bytes[26])));
  for (int i = 22; i < 26; ++i) bytes[size_t(i)] = 0;
  const uint32_t crc = oggCrc(bytes);
  for (int i = 0; i < 4; ++i) bytes[size_t(22 + i)] = char((crc >> (8 * i)) & 0xFF);
  file.replace(begin, end - begin, bytes);
}

void putLe(std::string& bytes, size_t at, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + size_t(i)] = char((value >> (8 * i)) & 0xFF);
}

// Lengths and rates the file states are never trusted: a forged length
// decodes as what the file really holds, a rate no device plays is refused,
// and neither ends the program (the game and the probe tool share decodeOgg).
TEST(DecodeOgg, ForgedLengthsAndRatesAreRefusedOrIgnored) {
  testsupport::TempDir dir;
  writeOgg(dir.file("good.ogg"), 1, 22050, 6000);
  const std::string good = readWholeFile(dir.file("good.ogg"));
  plat::SoundData real;
  std::string why;
  ASSERT_TRUE(plat::decodeOgg(dir.file("good.ogg"), real, why)) << why;

  struct Case {
    const char* name;
    int page;   // -1: the last
    size_t at;  // from the page start (header fields) or its body (+1000)
    uint64_t value;
    int size;
    bool loads;  // true: decodes the real samples
  };
  const Case cases[] = {
      {"granule 2^62 on the last page", -1, 6, uint64_t(1) << 62, 8, true},
      {"granule 2^40 on the last page", -1, 6, uint64_t(1) << 40, 8, true},
      {"rate 1 Hz", 0, 1000 + 12, 1, 4, false},
      {"rate 7999 Hz", 0, 1000 + 12, 7999, 4, false},
      {"rate 2^31 - 1 Hz", 0, 1000 + 12, 0x7FFFFFFF, 4, false},
      {"rate 192001 Hz", 0, 1000 + 12, 192001, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string forged = good;
    patchOggPage(forged, c.page, [&](std::string& page, size_t body) {
      putLe(page, c.at >= 1000 ? body + c.at - 1000 : c.at, c.value, c.size);
    });
    writeWholeFile(dir.file("forged.ogg"), forged);
    plat::SoundData d;
    why.clear();
    const bool ok = plat::decodeOgg(dir.file("forged.ogg"), d, why);
    EXPECT_EQ(ok, c.loads) << why;
    if (c.loads) {
      // The real samples; the forged end only stops the last block being trimmed.
      ASSERT_GE(d.samples.size(), real.samples.size());
      EXPECT_LE(d.samples.size(), real.samples.size() + 4096);
      EXPECT_TRUE(std::equal(real.samples.begin(), real.samples.end(), d.samples.begin()));
    } else {
      EXPECT_NE(why.find("sample rate"), std::string::npos) << why;
      EXPECT_TRUE(d.samples.empty());
    }
  }
}

// The samples of one plain pass through libvorbisfile, to compare with.
std::vector<int16_t> plainDecode(const std::string& path) {
  OggVorbis_File vf;
  std::vector<int16_t> samples;
  if (ov_fopen(path.c_str(), &vf) != 0) return samples;
  char buffer[8192];
  int section = 0;
  for (long got; (got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;) {
    if (got < 0) continue;
    const auto* s = reinterpret_cast<const int16_t*>(buffer);
    samples.insert(samples.end(), s, s + got / 2);
  }
  ov_clear(&vf);
  return samples;
}

// Long sounds are decoded in parts side by side; the parts join into
// exactly the samples of one pass from the start, and a file whose stated
// length is forged is decoded in one pass as before.
TEST(DecodeOgg, LongSoundsDecodedInPartsMatchOnePass) {
  struct Case {
    const char* name;
    int channels, rate, frames;
    bool forgeEnd;  // the last page states a far longer sound
  };
  const Case cases[] = {
      {"stereo, three parts and a bit", 2, 8000, 3 * 65536 + 777, false},
      {"mono, two parts", 1, 11025, 2 * 65536 + 5, false},
      {"stereo, forged length", 2, 8000, 2 * 65536 + 99, true},
  };
  testsupport::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir.file("long.ogg");
    writeOgg(path, c.channels, c.rate, c.frames);
    const std::vector<int16_t> plain = plainDecode(path);
    ASSERT_NEAR(double(plain.size()), double(c.frames) * c.channels, 64.0 * c.channels);
    if (c.forgeEnd) {
      std::string forged = readWholeFile(path);
      patchOggPage(forged, -1, [](std::string& page, size_t) { putLe(page, 6, uint64_t(1) << 22, 8); });
      writeWholeFile(path, forged);
    }
    plat::SoundData d;
    std::string why;
    ASSERT_TRUE(plat::decodeOgg(path, d, why)) << why;
    EXPECT_EQ(d.channels, c.channels);
    EXPECT_EQ(d.rate, c.rate);
    if (c.forgeEnd) {
      ASSERT_GE(d.samples.size(), plain.size());
      EXPECT_TRUE(std::equal(plain.begin(), plain.end(), d.samples.begin()));
    } else {
      EXPECT_TRUE(d.samples == plain) << d.samples.size() << " samples against " << plain.size();
    }
  }
}

TEST(LoadSound, ARateNoDevicePlaysGivesHandleZero) {
  HeadlessRig rig;
  writeOgg(rig.dir.file("good.ogg"), 2, 44100, 3000);
  std::string forged = readWholeFile(rig.dir.file("good.ogg"));
  patchOggPage(forged, 0, [](std::string& page, size_t body) { putLe(page, body + 12, 1, 4); });
  writeWholeFile(rig.dir.file("slow.ogg"), forged);
  testing::internal::CaptureStderr();
  EXPECT_EQ(rig.p->LoadSound("slow.ogg", 0), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("slow.ogg"), std::string::npos) << err;
  EXPECT_NE(rig.p->LoadSound("good.ogg", 0), 0);
}

TEST(PlaySound, EveryPlayIsANewChannelAndIsRecorded) {
  HeadlessRig rig;
  std::filesystem::create_directory(rig.dir.file("sounds"));
  writeOgg(rig.dir.file("sounds/shot.ogg"), 2, 44100, 4000);
  writeOgg(rig.dir.file("sounds/step.ogg"), 1, 22050, 1000);
  const int32_t shot = rig.p->LoadSound("sounds\\shot.ogg", 0);
  const int32_t step = rig.p->LoadSound("sounds\\step.ogg", 0);
  ASSERT_NE(shot, 0);
  ASSERT_NE(step, 0);
  EXPECT_NE(shot, step);
  EXPECT_EQ(rig.p->soundPath(shot), "sounds\\shot.ogg");
  EXPECT_EQ(rig.p->soundPath(step), "sounds\\step.ogg");

  const int32_t a = rig.p->PlaySound(shot);
  const int32_t b = rig.p->PlaySound(shot);
  const int32_t c = rig.p->PlaySound(step);
  EXPECT_NE(a, 0);
  EXPECT_NE(b, 0);
  EXPECT_NE(c, 0);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_NE(a, c);
  const auto& played = rig.backend->played();
  ASSERT_EQ(played.size(), 3u);
  EXPECT_EQ(played[0].sound, shot);
  EXPECT_EQ(played[1].sound, shot);
  EXPECT_EQ(played[2].sound, step);
  EXPECT_EQ(played[2].path, "sounds\\step.ogg");
  // Stopping a channel, even twice, is no error.
  rig.p->StopChannel(a);
  rig.p->StopChannel(a);
}

TEST(PlaySound, NullHandlesEndTheRun) {
  HeadlessRig rig;
  writeOgg(rig.dir.file("s.ogg"), 1, 22050, 500);
  ASSERT_EQ(rig.p->LoadSound("s.ogg", 0), 1);
  struct Case {
    const char* operation;
    std::function<void(plat::Platform&)> call;
  };
  const Case cases[] = {
      {"PlaySound", [](plat::Platform& p) { p.PlaySound(0); }},
      {"PlaySound", [](plat::Platform& p) { p.PlaySound(2); }},  // never loaded
      {"PlaySound", [](plat::Platform& p) { p.PlaySound(-1); }},
      {"StopChannel", [](plat::Platform& p) { p.StopChannel(0); }},
  };
  for (const Case& c : cases) testsupport::expectNullObjectExit(*rig.p, c.operation, c.call);
  EXPECT_TRUE(rig.backend->played().empty());
}

}  // namespace
