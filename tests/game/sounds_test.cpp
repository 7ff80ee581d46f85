// Tests of the game's generated sounds: every file is in the built game
// folder, decodes as the game decodes it, has a sensible length and level,
// and the generator writes the same bytes every time.
#include "sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "assets/asset_manifest.h"
#include "platform/platform.h"
#include "support/test_support.h"
#include "tune.h"

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

struct Expected {
  const char* file;  // as the manifest names it
  double minSeconds;
  double maxSeconds;
  double maxPeak;  // fraction of full scale the loudest sample may reach
};

// Effects stay near -6 dBFS (a little over it after lossy coding) so that
// two of them can overlap without clipping; the title tune sits lower.
constexpr Expected kSounds[] = {
    {assets::snd::boom, 0.2, 1.5, 0.6},           {assets::snd::shag, 0.04, 0.4, 0.6},
    {assets::snd::teleport, 1.0, 1.6, 0.6},       {assets::snd::intro, 20.0, 40.0, 0.5},
    {assets::snd::prizemlenie, 0.1, 1.0, 0.6},    {assets::snd::slowa1, 0.3, 1.5, 0.6},
    {assets::snd::slowa2, 0.3, 1.5, 0.6},         {assets::snd::pushka1, 0.2, 2.0, 0.6},
    {assets::snd::sound_weapon1, 0.05, 1.0, 0.6}, {assets::snd::sound_weapon2, 0.05, 1.0, 0.6},
    {assets::snd::sound_weapon3, 0.05, 1.5, 0.6}, {assets::snd::sound_weapon4, 0.1, 2.0, 0.6},
    {assets::snd::sound_weapon5, 0.1, 2.5, 0.6},  {assets::snd::exit, 0.2, 2.0, 0.6},
    {assets::snd::nogi1, 0.1, 1.0, 0.6},          {assets::snd::nogi2, 0.1, 1.0, 0.6},
    {assets::snd::chip, 0.1, 1.5, 0.6},           {assets::snd::death, 0.5, 3.0, 0.6},
};

struct Level {
  double peak = 0.0;  // fraction of full scale
  double rms = 0.0;
};

Level levelOf(const plat::SoundData& d) {
  Level l;
  double sum = 0.0;
  for (int16_t s : d.samples) {
    const double v = s / 32768.0;
    l.peak = std::max(l.peak, std::fabs(v));
    sum += v * v;
  }
  if (!d.samples.empty()) l.rms = std::sqrt(sum / double(d.samples.size()));
  return l;
}

// The generator makes the manifest's sounds in the game's order, and this
// file's table gives a length and level for each of them.
TEST(Sounds, GeneratorMakesExactlyTheManifestsSounds) {
  std::vector<std::string> listed, tabled;
  for (const char* sound : assets::kSounds) listed.push_back(assets::fileName(sound));
  for (const Expected& e : kSounds) tabled.push_back(assets::fileName(e.file));
  EXPECT_EQ(sounds::soundFileNames(), listed);
  EXPECT_EQ(tabled, listed);
}

class BuiltSound : public ::testing::TestWithParam<Expected> {};

TEST_P(BuiltSound, DecodesWithSensibleLengthAndLevel) {
  const Expected& e = GetParam();
  const std::string path = testsupport::builtGameDir() + "/" + assets::fileName(e.file);
  plat::SoundData d;
  std::string why;
  ASSERT_TRUE(plat::decodeOgg(path, d, why)) << path << ": " << why;
  EXPECT_EQ(d.rate, 44100);
  EXPECT_TRUE(d.channels == 1 || d.channels == 2) << d.channels;
  const double seconds = double(d.frames()) / d.rate;
  EXPECT_GE(seconds, e.minSeconds);
  EXPECT_LE(seconds, e.maxSeconds);
  const Level l = levelOf(d);
  EXPECT_LE(l.peak, e.maxPeak) << "too loud to overlap without clipping";
  EXPECT_GE(l.peak, 0.2) << "barely audible";
  EXPECT_GE(l.rms, 0.01) << "mostly silence";
}

INSTANTIATE_TEST_SUITE_P(EveryFile, BuiltSound, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<Expected>& info) {
                           std::string name = fs::path(assets::fileName(info.param.file)).stem().string();
                           return name;
                         });

TEST(Sounds, TitleTuneIsStereoAndBothSidesCarrySound) {
  plat::SoundData d;
  std::string why;
  ASSERT_TRUE(
      plat::decodeOgg(testsupport::builtGameDir() + "/" + assets::fileName(assets::snd::intro), d, why))
      << why;
  ASSERT_EQ(d.channels, 2);
  // The tune plays from its first second to near its end: no long silent
  // stretch anywhere but the final fade.
  const int64_t window = d.rate;
  for (int64_t start = 0; start + window <= d.frames() - 2 * d.rate; start += window) {
    double sum = 0.0;
    for (int64_t i = start; i < start + window; ++i) {
      const double v = (d.samples[size_t(2 * i)] + d.samples[size_t(2 * i + 1)]) / 65536.0;
      sum += v * v;
    }
    EXPECT_GE(std::sqrt(sum / double(window)), 0.01) << "quiet second at " << start / d.rate << " s";
  }
}

TEST(Sounds, WritingTwiceGivesIdenticalFiles) {
  TempDir a, b;
  std::string error;
  ASSERT_TRUE(writeSounds(a.path(), error)) << error;
  ASSERT_TRUE(writeSounds(b.path(), error)) << error;
  for (const std::string& name : sounds::soundFileNames()) {
    const std::string first = testsupport::readWholeFile(a.file(name));
    ASSERT_FALSE(first.empty()) << name;
    EXPECT_TRUE(first == testsupport::readWholeFile(b.file(name))) << name << " differs";
  }
  // Nothing but the sounds is left behind (no temporary files).
  EXPECT_EQ(size_t(std::distance(fs::directory_iterator(a.file("sounds")), fs::directory_iterator())),
            sounds::soundFileNames().size());
}

TEST(Sounds, UnwritableFolderIsReportedNotCrashed) {
  TempDir dir;
  // The game folder is a plain file, so no sounds folder can be made in it.
  testsupport::writeWholeFile(dir.file("game"), "not a folder");
  std::string error;
  EXPECT_FALSE(writeSounds(dir.file("game"), error));
  EXPECT_NE(error.find(dir.file("game")), std::string::npos) << error;
  EXPECT_EQ(testsupport::readWholeFile(dir.file("game")), "not a folder");

  // A sound's name taken by a folder: the writer stops with a message.
  TempDir game;
  const std::string chip = assets::fileName(assets::snd::chip);
  fs::create_directories(game.file(chip + "/inside"));
  EXPECT_FALSE(writeSounds(game.path(), error));
  EXPECT_NE(error.find("chip.ogg"), std::string::npos) << error;
}

TEST(Sounds, EncoderRejectsBadChannelLayouts) {
  const synth::Buffer one(100, 0.1f), other(50, 0.1f);
  std::string out, error;
  EXPECT_FALSE(sounds::encodeOgg({}, 1, out, error));
  EXPECT_FALSE(sounds::encodeOgg({&one, &other}, 1, out, error));
  EXPECT_FALSE(sounds::encodeOgg({&one, &one, &one}, 1, out, error));
  EXPECT_TRUE(sounds::encodeOgg({&one, &one}, 1, out, error)) << error;
  EXPECT_EQ(out.substr(0, 4), "OggS");
}

TEST(Sounds, TuneSequenceReading) {
  struct Case {
    const char* text;
    std::vector<tune::Note> notes;
  };
  const Case cases[] = {
      {"C4:1", {{0, 1, 60}}},
      {"A4:2 G#5:3", {{0, 2, 69}, {2, 3, 80}}},
      {"Bb3:1 r:2 E5:4", {{0, 1, 58}, {3, 4, 76}}},
      {"  C4:1   D4:1 ", {{0, 1, 60}, {1, 1, 62}}},
      {"X4:1 C:2 C4 C4:0 D4:1", {{0, 1, 62}}},  // unreadable words are skipped
      {"", {}},
  };
  for (const Case& c : cases) {
    const std::vector<tune::Note> got = tune::parseSequence(c.text);
    ASSERT_EQ(got.size(), c.notes.size()) << c.text;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].start, c.notes[i].start) << c.text << " note " << i;
      EXPECT_EQ(got[i].length, c.notes[i].length) << c.text << " note " << i;
      EXPECT_EQ(got[i].pitch, c.notes[i].pitch) << c.text << " note " << i;
    }
  }
  EXPECT_EQ(tune::parseSequence("C4:1", 16)[0].start, 16);
}

}  // namespace
