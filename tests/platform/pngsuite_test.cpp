// Runs the image loader over the PngSuite (every colour type, bit depth,
// interlacing and tRNS, plus corrupt files): every good file decodes to the
// same pixels as ImageMagick, with the game's transparency rule on top, and
// every corrupt one gives handle 0 without a crash or a leak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;

const std::string kSuiteDir = PNGSUITE_DIR;

// The suite's pictures, sorted; corrupt ones are named x*.png.
std::vector<std::string> suiteFiles(bool corrupt) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(kSuiteDir, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".png" && (name[0] == 'x') == corrupt) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
  std::string name = fs::path(info.param).stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

bool haveConvert() {
  static const bool found = std::system("command -v convert >/dev/null 2>&1") == 0;
  return found;
}

std::string quoted(const std::string& path) {
  std::string q = "'";
  for (char c : path) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// ImageMagick's view of the file: 16-bit RGBA samples as the file stores
// them. Two things keep the comparison honest:
//  - ImageMagick tags a file whose gAMA is 1.0 (and some others) as linear
//    RGB and converts it to sRGB on output; "-set colorspace sRGB" retags it
//    without touching the samples, so no gamma enters either side.
//  - Its 8-bit output rounds (v / 257), while the loader keeps the high byte
//    of a 16-bit sample; so the samples are asked for at 16 bits and the
//    high byte taken here.
std::vector<uint8_t> imageMagickRgba(const std::string& path) {
  const std::string cmd =
      "convert " + quoted(path) + " -set colorspace sRGB -depth 16 -endian MSB RGBA:- 2>/dev/null";
  std::vector<uint8_t> out;
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return out;
  std::vector<uint8_t> raw;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) raw.insert(raw.end(), buf, buf + n);
  pclose(pipe);
  for (size_t i = 0; i + 1 < raw.size(); i += 2) out.push_back(raw[i]);
  return out;
}

// Whether the file has an alpha channel: colour type 4 or 6, or a tRNS chunk
// (read from the chunk list itself, not through the loader).
bool fileHasAlpha(const std::string& bytes) {
  if (bytes.size() < 33) return false;
  const int colourType = static_cast<unsigned char>(bytes[25]);
  if (colourType & 4) return true;
  for (size_t at = 8; at + 8 <= bytes.size();) {
    const auto u = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[i])); };
    const uint32_t len = u(at) << 24 | u(at + 1) << 16 | u(at + 2) << 8 | u(at + 3);
    const std::string type = bytes.substr(at + 4, 4);
    if (type == "tRNS") return true;
    if (type == "IDAT" || type == "IEND") return false;
    at += 12 + size_t(len);
  }
  return false;
}

TEST(PngSuite, FolderHoldsTheSuite) {
  EXPECT_GE(suiteFiles(false).size(), 150u) << "PngSuite not found in " << kSuiteDir;
  EXPECT_EQ(suiteFiles(true).size(), 14u) << "PngSuite not found in " << kSuiteDir;
}

class GoodPng : public testing::TestWithParam<std::string> {};

TEST_P(GoodPng, DecodesLikeImageMagickWithTheTransparencyRule) {
  if (!haveConvert()) FAIL() << "ImageMagick's convert is missing: install the Debian package imagemagick";
  const std::string path = kSuiteDir + "/" + GetParam();
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::string why;
  ASSERT_TRUE(plat::decodePng(path, plat::pictureBounds(), w, h, rgba, why)) << why;

  std::vector<uint8_t> expected = imageMagickRgba(path);
  ASSERT_EQ(expected.size(), size_t(w) * size_t(h) * 4) << "convert gave no picture of the same size";
  if (!fileHasAlpha(testsupport::readWholeFile(path))) {
    for (size_t i = 0; i < expected.size(); i += 4)
      if (expected[i] == 0 && expected[i + 1] == 0 && expected[i + 2] == 0) expected[i + 3] = 0;
  }
  size_t differing = 0, first = 0;
  for (size_t i = 0; i < expected.size(); i += 4)
    if (!std::equal(&rgba[i], &rgba[i] + 4, &expected[i]) && differing++ == 0) first = i / 4;
  EXPECT_EQ(differing, 0u) << "first at pixel " << first % size_t(w) << "," << first / size_t(w) << ": ours "
                           << int(rgba[first * 4]) << "," << int(rgba[first * 4 + 1]) << ","
                           << int(rgba[first * 4 + 2]) << "," << int(rgba[first * 4 + 3]) << ", ImageMagick "
                           << int(expected[first * 4]) << "," << int(expected[first * 4 + 1]) << ","
                           << int(expected[first * 4 + 2]) << "," << int(expected[first * 4 + 3]);

  testsupport::HeadlessRig rig;
  const int32_t handle = rig.p->LoadImage(path);
  ASSERT_NE(handle, 0);
  // The loaded picture keeps the 565 colours and the solid pixels of that RGBA.
  std::vector<uint16_t> colors;
  std::vector<uint8_t> solid;
  for (size_t i = 0; i < rgba.size(); i += 4) {
    colors.push_back(uint16_t((rgba[i] >> 3) << 11 | (rgba[i + 1] >> 2) << 5 | (rgba[i + 2] >> 3)));
    solid.push_back(rgba[i + 3] >= 128 ? 1 : 0);
  }
  EXPECT_EQ(rig.p->image(handle)->rgb565[0], colors);
  EXPECT_EQ(rig.p->image(handle)->solid[0], solid);
}

class CorruptPng : public testing::TestWithParam<std::string> {};

TEST_P(CorruptPng, GivesHandleZeroAndOneWarning) {
  const std::string path = kSuiteDir + "/" + GetParam();
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  std::string why;
  EXPECT_FALSE(plat::decodePng(path, plat::pictureBounds(), w, h, rgba, why));
  EXPECT_FALSE(why.empty());

  testsupport::HeadlessRig rig;
  testing::internal::CaptureStderr();
  EXPECT_EQ(rig.p->LoadImage(path), 0);
  EXPECT_EQ(rig.p->LoadAnimImage(path, 1, 1, 0, 1), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "warning: cannot load image " + path + ": " + why + "\n" + "warning: cannot load image " +
                     path + ": " + why + "\n");
}

INSTANTIATE_TEST_SUITE_P(PngSuite, GoodPng, testing::ValuesIn(suiteFiles(false)), testName);
INSTANTIATE_TEST_SUITE_P(PngSuite, CorruptPng, testing::ValuesIn(suiteFiles(true)), testName);

}  // namespace
