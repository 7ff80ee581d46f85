// Tests of image loading (sheets, transparency), drawing with clipping,
// tiling, the overlap test and writing PNG files, with small PNG fixtures
// made by the tests themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/test_support.h"

namespace {

using testsupport::HeadlessRig;
using testsupport::readWholeFile;
using testsupport::writeWholeFile;

// ---- fixtures ----

uint32_t crc32(const std::string& bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    // The reflected CRC-32 is computed bit by bit without branching: 0u - (c & 1u) is all ones
    // when the low bit is set and zero otherwise, so the polynomial is XORed in only for set bits.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return c ^ 0xFFFFFFFFu;
}

// Four bytes, most significant first; each char cast keeps only the low byte of its shifted value.
std::string be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

std::string chunk(const std::string& type, const std::string& data) {
  // The CRC covers the chunk type and data but not the length, so the length comes first and the
  // CRC is taken over type + data.
  return be32(uint32_t(data.size())) + type + data + be32(crc32(type + data));
}

// A PNG built byte by byte (zlib stream of stored blocks), so that fixtures of
// every colour type can be made without the decoder's own library. `rows`
// holds the packed samples of each row, without the filter byte.
std::string rawPng(int w, int h, int colourType, int depth, const std::vector<std::string>& rows,
                   const std::string& plte = "", const std::string& trns = "") {
  std::string raw;
  // Every row gets a leading zero filter byte (PNG filter type None), so the packed samples in
  // `rows` go into the stream unchanged.
  for (const std::string& row : rows) raw += '\0' + row;
  std::string z = "\x78\x01";
  // The `at == 0` clause forces one block even when `raw` is empty. Stored blocks hold at most
  // 65535 bytes, so 70000 raw bytes become a block of 65535 at 0 and a last block of 4465 at
  // 65535.
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::string part = raw.substr(at, 65535);
    // The first header byte of a block is 1 only on the final block; all other blocks get 0.
    const bool last = at + 65535 >= raw.size();
    const uint16_t len = uint16_t(part.size());
    z += char(last ? 1 : 0);
    // LEN is written little-endian, followed by its ones' complement NLEN, as stored deflate
    // blocks require.
    z += {char(len & 0xFF), char(len >> 8), char(~len & 0xFF), char((~len >> 8) & 0xFF)};
    z += part;
  }
  // The Adler-32 running sums are kept modulo 65521 after every byte, so neither sum can overflow
  // for any input size.
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  // The zlib trailer is big-endian, with the second sum in the high half.
  z += be32(b << 16 | a);
  std::string ihdr = be32(uint32_t(w)) + be32(uint32_t(h));
  // After depth and colour type come compression, filter and interlace, all zero.
  ihdr += {char(depth), char(colourType), 0, 0, 0};
  std::string png = "\x89PNG\r\n\x1a\n";
  png += chunk("IHDR", ihdr);
  // PLTE and tRNS go between IHDR and IDAT, in that order, and only when given; the empty default
  // means the chunk is left out.
  if (!plte.empty()) png += chunk("PLTE", plte);
  if (!trns.empty()) png += chunk("tRNS", trns);
  return png + chunk("IDAT", z) + chunk("IEND", "");
}

// Each int is narrowed to a char, so byte values from 128 to 255 can be written as plain numbers.
std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += char(v);
  return s;
}

struct Rgba {
  uint8_t r, g, b, a;
};

// Writes an RGBA picture where pixel (x, y) is colourAt(x, y).
void writeRgba(const std::string& path, int w, int h, const std::function<Rgba(int, int)>& colourAt) {
  // Samples are packed row by row, four bytes per pixel, which is the layout writePng is given.
  std::vector<uint8_t> px;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba c = colourAt(x, y);
      px.insert(px.end(), {c.r, c.g, c.b, c.a});
    }
  std::string why;
  ASSERT_TRUE(plat::writePng(path, w, h, px.data(), why)) << why;
}

// Keeps the top 5, 6 and 5 bits of red, green and blue; for example, (255, 0, 0) gives 31 << 11 =
// 0xF800.
uint16_t rgb565(int r, int g, int b) { return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)); }

// Copies the whole back buffer, kScreenW * kScreenH pixels, so a test can compare all of it in one
// expectation.
std::vector<uint16_t> screen(const plat::Platform& p) {
  return {p.backBuffer(), p.backBuffer() + plat::kScreenW * plat::kScreenH};
}

// ---- loading ----

struct TransparencyCase {
  const char* name;
  std::string png;
  std::vector<uint8_t> rgba;  // the decoded pixels of the one row
};

TEST(ImageLoad, TransparencyRuleByKindOfFile) {
  const std::string noTrns;
  // The cases set out the rule: in a file with neither an alpha channel nor tRNS, pure black
  // decodes as alpha 0. With tRNS, black stays opaque and only the tRNS colour gets alpha 0. Files
  // with an alpha channel keep it as stored. In the 1-bit grey case, 0x40 holds the bits 0 then 1,
  // giving black (transparent) and then white. In the 16-bit case, the second pixel 0x00FF, 0, 0
  // keeps only its high bytes 0, 0, 0 and so becomes transparent.
  const std::vector<TransparencyCase> cases = {
      {"rgb: pure black only is transparent",
       rawPng(3, 1, 2, 8, {bytes({0, 0, 0, 0, 0, 1, 255, 255, 255})}),
       {0, 0, 0, 0, 0, 0, 1, 255, 255, 255, 255, 255}},
      {"grey: black transparent",
       rawPng(3, 1, 0, 8, {bytes({0, 1, 255})}),
       {0, 0, 0, 0, 1, 1, 1, 255, 255, 255, 255, 255}},
      {"grey 1-bit expanded", rawPng(2, 1, 0, 1, {bytes({0x40})}), {0, 0, 0, 0, 255, 255, 255, 255}},
      {"palette without tRNS: black transparent",
       rawPng(2, 1, 3, 8, {bytes({0, 1})}, bytes({0, 0, 0, 9, 8, 7})),
       {0, 0, 0, 0, 9, 8, 7, 255}},
      {"palette with tRNS: black stays solid",
       rawPng(2, 1, 3, 8, {bytes({0, 1})}, bytes({0, 0, 0, 9, 8, 7}), bytes({255, 0})),
       {0, 0, 0, 255, 9, 8, 7, 0}},
      {"grey with tRNS: black stays solid",
       rawPng(2, 1, 0, 8, {bytes({0, 255})}, noTrns, bytes({0, 255})),
       {0, 0, 0, 255, 255, 255, 255, 0}},
      {"rgb with tRNS: black stays solid",
       rawPng(2, 1, 2, 8, {bytes({0, 0, 0, 10, 20, 30})}, noTrns, bytes({0, 10, 0, 20, 0, 30})),
       {0, 0, 0, 255, 10, 20, 30, 0}},
      {"grey with alpha keeps its alpha",
       rawPng(2, 1, 4, 8, {bytes({0, 255, 0, 127})}),
       {0, 0, 0, 255, 0, 0, 0, 127}},
      // 16-bit samples keep their high byte; a near-black that becomes 0,0,0 is transparent.
      {"16-bit rgb",
       rawPng(2, 1, 2, 16, {bytes({0x12, 0xFF, 0x34, 0x00, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0, 0})}),
       {0x12, 0x34, 0xFF, 255, 0, 0, 0, 0}},
      {"rgba keeps its alpha",
       rawPng(4, 1, 6, 8, {bytes({0, 0, 0, 255, 5, 5, 5, 127, 5, 5, 5, 128, 0, 0, 0, 0})}),
       {0, 0, 0, 255, 5, 5, 5, 127, 5, 5, 5, 128, 0, 0, 0, 0}},
  };
  // Each case gets a fresh rig, so the file and the handle from one case cannot affect the next.
  for (const TransparencyCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessRig rig;
    writeWholeFile(rig.dir.file("pic.png"), c.png);
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    std::string why;
    // The raw decode is checked first. LoadImage is then expected to derive its per-pixel tables
    // from those same decoded bytes.
    ASSERT_TRUE(plat::decodePng(rig.dir.file("pic.png"), plat::pictureBounds(), w, h, rgba, why)) << why;
    EXPECT_EQ(h, 1);
    EXPECT_EQ(rgba, c.rgba);

    const int32_t handle = rig.p->LoadImage("pic.png");
    ASSERT_NE(handle, 0);
    const plat::Image* im = rig.p->image(handle);
    ASSERT_EQ(im->width, w);
    for (int x = 0; x < w; ++x) {
      const uint8_t* px = &c.rgba[size_t(x) * 4];
      // A pixel counts as solid at alpha 128 or more, so 127 is see-through and 128 is drawn.
      EXPECT_EQ(im->solid[0][size_t(x)], px[3] >= 128 ? 1 : 0) << "pixel " << x;
      EXPECT_EQ(im->rgb565[0][size_t(x)], rgb565(px[0], px[1], px[2])) << "pixel " << x;
    }
  }
}

// The four alphas sit on both sides of the 128 threshold. The last pixel is pure black but opaque
// in a file with an alpha channel, so it has to overwrite the white.
TEST(ImageLoad, AlphaHalfwayDecidesWhatIsDrawn) {
  HeadlessRig rig;
  writeRgba(rig.dir.file("a.png"), 4, 1, [](int x, int) {
    constexpr Rgba px[] = {{8, 8, 8, 0}, {8, 8, 8, 127}, {8, 8, 8, 128}, {0, 0, 0, 255}};
    return px[x];
  });
  const int32_t a = rig.p->LoadImage("a.png");
  ASSERT_NE(a, 0);
  // Draw a white picture first so that a drawn black pixel shows.
  writeRgba(rig.dir.file("white.png"), 4, 1, [](int, int) { return Rgba{255, 255, 255, 255}; });
  rig.p->DrawImage(rig.p->LoadImage("white.png"), 10, 10);
  rig.p->DrawImage(a, 10, 10);
  EXPECT_EQ(rig.p->pixel(10, 10), 0xFFFF);  // alpha 0
  EXPECT_EQ(rig.p->pixel(11, 10), 0xFFFF);  // alpha 127
  EXPECT_EQ(rig.p->pixel(12, 10), rgb565(8, 8, 8));
  EXPECT_EQ(rig.p->pixel(13, 10), 0);  // black with alpha stays solid
}

TEST(ImageLoad, SheetsAreCutRowByRowFromTheTopLeft) {
  HeadlessRig rig;
  // 96 x 48: left half red, right half blue.
  writeRgba(rig.dir.file("two.png"), 96, 48, [](int x, int) {
    return x < 48 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
  });
  testing::internal::CaptureStderr();
  // A 96 x 48 sheet holds only two 48 x 48 frames, so asking for three returns handle 0 and prints
  // exactly one warning line.
  EXPECT_EQ(rig.p->LoadAnimImage("two.png", 48, 48, 0, 3), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "warning: cannot load image two.png: sheet holds fewer than 3 whole frames\n");
  const int32_t two = rig.p->LoadAnimImage("two.png", 48, 48, 0, 2);
  ASSERT_NE(two, 0);
  const plat::Image* im = rig.p->image(two);
  ASSERT_EQ(im->frames, 2);
  EXPECT_EQ(im->width, 48);
  EXPECT_EQ(im->height, 48);
  EXPECT_EQ(im->rgb565[0], std::vector<uint16_t>(48 * 48, rgb565(255, 0, 0)));
  EXPECT_EQ(im->rgb565[1], std::vector<uint16_t>(48 * 48, rgb565(0, 0, 255)));

  // 7 x 5 pixels of 2 x 2 cells: three whole cells across, two down; the
  // odd column and row are left over. Each cell's red is 10 x its number.
  writeRgba(rig.dir.file("grid.png"), 7, 5, [](int x, int y) {
    // Cells are numbered across and then down. For example, pixel (2, 2) lies in cell 1 * 3 + 1 =
    // 4, so frame 4 has red 50. The leftover seventh column and fifth row get red 1, which no
    // frame should ever show.
    const int cell = (y / 2) * 3 + x / 2;
    return Rgba{uint8_t(x < 6 && y < 4 ? 10 * cell + 10 : 1), 0, 0, 255};
  });
  const int32_t grid = rig.p->LoadAnimImage("grid.png", 2, 2, 0, 6);
  ASSERT_NE(grid, 0);
  for (int f = 0; f < 6; ++f)
    EXPECT_EQ(rig.p->image(grid)->rgb565[size_t(f)][0], rgb565(10 * f + 10, 0, 0)) << "frame " << f;
  testing::internal::CaptureStderr();
  // Seven frames need one more whole cell than the grid has, so the load fails. The warning is
  // captured only to keep it out of the test output.
  EXPECT_EQ(rig.p->LoadAnimImage("grid.png", 2, 2, 0, 7), 0);
  testing::internal::GetCapturedStderr();

  // Loading the same file as a single picture yields a new handle at the full 7 x 5 size, separate
  // from the sheet.
  const int32_t whole = rig.p->LoadImage("grid.png");
  ASSERT_NE(whole, 0);
  EXPECT_EQ(rig.p->image(whole)->frames, 1);
  EXPECT_EQ(rig.p->image(whole)->width, 7);
  EXPECT_EQ(rig.p->image(whole)->height, 5);
  EXPECT_NE(whole, grid);
}

TEST(ImageLoad, BadFilesGiveHandleZeroAndOneWarning) {
  HeadlessRig rig;
  writeRgba(rig.dir.file("good.png"), 64, 64, [](int x, int y) {
    return Rgba{uint8_t(x * 4), uint8_t(y), 7, 255};
  });
  const std::string good = readWholeFile(rig.dir.file("good.png"));
  // Cutting 20 bytes from the end leaves a file with a valid start that stops partway through, so
  // a decoder cannot reject it from the header alone.
  writeWholeFile(rig.dir.file("cut.png"), good.substr(0, good.size() - 20));  // ends inside the pixel data
  writeWholeFile(rig.dir.file("text.png"), "not a picture at all\n");
  writeWholeFile(rig.dir.file("empty.png"), "");
  std::filesystem::create_directory(rig.dir.file("folder.png"));

  struct Case {
    const char* path;
    bool sheet;  // LoadAnimImage(path, w, h, 0, n), else LoadImage(path)
    int w, h, n;
    const char* warning;  // the exact line, when it is worth fixing
  };
  const Case cases[] = {
      {"sprites\\missing.png", false, 0, 0, 0,
       "warning: cannot load image sprites/missing.png: file not found\n"},
      {"cut.png", false, 0, 0, 0, nullptr},
      {"text.png", false, 0, 0, 0, nullptr},
      {"empty.png", false, 0, 0, 0, nullptr},
      {"folder.png", false, 0, 0, 0, nullptr},
      {"cut.png", true, 16, 16, 4, nullptr},
      {"good.png", true, 0, 48, 1, nullptr},
      {"good.png", true, 48, -1, 1, nullptr},
      {"good.png", true, 16, 16, 0, nullptr},
      {"good.png", true, 16, 16, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) + " n " +
                 std::to_string(c.n));
    testing::internal::CaptureStderr();
    const int32_t handle =
        c.sheet ? rig.p->LoadAnimImage(c.path, c.w, c.h, 0, c.n) : rig.p->LoadImage(c.path);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(handle, 0);
    if (c.warning) {
      EXPECT_EQ(err, c.warning);
    } else {
      // rfind with start position 0 returns 0 only when err begins with this prefix; the next
      // check requires exactly one newline, meaning one warning line per failure.
      EXPECT_EQ(err.rfind("warning: cannot load image ", 0), 0u) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
  }
  // After all the failed loads, loading a good file must still succeed.
  EXPECT_NE(rig.p->LoadImage("good.png"), 0);
}

// ---- drawing ----

// A 4 x 4 frame, every pixel its own colour, pixel (1, 2) transparent.
Rgba patternPixel(int x, int y) {
  // Red grows by 16 per column and green by 40 per row, so all 16 pixels differ and stay at or
  // below 255. Only pixel (1, 2) has alpha 0.
  return Rgba{uint8_t(8 + 16 * x), uint8_t(4 + 40 * y), 200, uint8_t(x == 1 && y == 2 ? 0 : 255)};
}

TEST(ImageDraw, ClipsAtEveryEdge) {
  HeadlessRig rig;
  writeRgba(rig.dir.file("p.png"), 4, 4, patternPixel);
  const int32_t img = rig.p->LoadImage("p.png");
  ASSERT_NE(img, 0);
  // Each entry is the top-left corner of the 4 x 4 frame. For example, at (638, 100) only frame
  // columns 0 and 1 land on screen, at x 638 and 639. The extreme values check that clipping
  // cannot overflow.
  const int positions[][2] = {
      {-2, 100},
      {638, 100},
      {100, -2},
      {100, 478},  // half off each edge
      {-2, -2},
      {638, -3},
      {-1, 479},
      {637, 477},  // corners
      {-4, 100},
      {640, 100},
      {100, -4},
      {100, 480},  // just off each edge
      {0, 0},
      {636, 476},  // just inside
      {INT_MIN, INT_MIN},
      {INT_MAX, INT_MAX},
      {INT_MAX - 1, 5},
      {-1000000, 7},
  };
  for (const auto& pos : positions) {
    const int x = pos[0], y = pos[1];
    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
    // Cls runs before every draw, so each expected screen starts all zero, with no leftovers from
    // the previous position.
    rig.p->Cls();
    rig.p->DrawImage(img, x, y, 0);
    std::vector<uint16_t> expected(size_t(plat::kScreenW) * plat::kScreenH, 0);
    for (int fy = 0; fy < 4; ++fy)
      for (int fx = 0; fx < 4; ++fx) {
        // Positions are summed in 64 bits because INT_MAX + fx would overflow an int.
        const int64_t sx = int64_t(x) + fx, sy = int64_t(y) + fy;
        const Rgba c = patternPixel(fx, fy);
        // Pixels off screen and the one transparent pixel stay zero in the expected screen.
        if (sx >= 0 && sx < plat::kScreenW && sy >= 0 && sy < plat::kScreenH && c.a)
          expected[size_t(sy) * plat::kScreenW + size_t(sx)] = rgb565(c.r, c.g, c.b);
      }
    EXPECT_EQ(screen(*rig.p), expected);
  }
}

TEST(ImageDraw, FrameOutsideTheSheetDrawsNothing) {
  HeadlessRig rig;
  writeRgba(rig.dir.file("p.png"), 8, 4, patternPixel);
  const int32_t img = rig.p->LoadAnimImage("p.png", 4, 4, 0, 2);
  ASSERT_NE(img, 0);
  const std::vector<uint16_t> black(size_t(plat::kScreenW) * plat::kScreenH, 0);
  // The sheet has frames 0 and 1 only. Each listed frame must draw nothing, tile nothing and never
  // collide, even with the same image at the same spot.
  for (int frame : {-1, 2, 63, 64, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(frame);
    rig.p->DrawImage(img, 10, 10, frame);
    rig.p->TileImage(img, 0, 0, frame);
    EXPECT_EQ(screen(*rig.p), black);
    EXPECT_FALSE(rig.p->ImagesCollide(img, 10, 10, frame, img, 10, 10, 0));
    EXPECT_FALSE(rig.p->ImagesCollide(img, 10, 10, 0, img, 10, 10, frame));
  }
}

TEST(ImageDraw, TileCoversTheScreenFromTheTopLeft) {
  HeadlessRig rig;
  // 7 x 11 does not divide 640 x 480, so the last copies are clipped.
  writeRgba(rig.dir.file("t.png"), 7, 11, [](int x, int y) {
    return Rgba{uint8_t(30 * x + 8), uint8_t(20 * y + 4), 1, 255};
  });
  const int32_t img = rig.p->LoadImage("t.png");
  ASSERT_NE(img, 0);
  rig.p->TileImage(img, 0, 0, 0);
  for (int y = 0; y < plat::kScreenH; ++y)
    for (int x = 0; x < plat::kScreenW; ++x)
      ASSERT_EQ(rig.p->pixel(x, y), rgb565(30 * (x % 7) + 8, 20 * (y % 11) + 4, 1)) << x << "," << y;
}

// ---- overlap ----

TEST(ImageOverlap, SharedSolidPixelOnly) {
  HeadlessRig rig;
  writeRgba(rig.dir.file("full.png"), 4, 4, [](int, int) { return Rgba{9, 9, 9, 255}; });
  writeRgba(rig.dir.file("edge.png"), 4, 4, [](int x, int) {
    return Rgba{9, 9, 9, uint8_t(x == 0 ? 255 : 0)};
  });
  // Two frames of checks: frame 0 solid where x + y is even, frame 1 where it is odd.
  writeRgba(rig.dir.file("checks.png"), 8, 4, [](int x, int y) {
    // The x / 4 term flips the parity for the second frame. For local x' = x - 4, the solid test
    // becomes (x' + y + 1) % 2 == 0, which means x' + y is odd.
    return Rgba{9, 9, 9, uint8_t((x + y + x / 4) % 2 == 0 ? 255 : 0)};
  });
  const int32_t full = rig.p->LoadImage("full.png");
  const int32_t edge = rig.p->LoadImage("edge.png");
  const int32_t checks = rig.p->LoadAnimImage("checks.png", 4, 4, 0, 2);
  ASSERT_TRUE(full && edge && checks);

  struct Case {
    const char* name;
    int32_t a;
    int ax, ay, af;
    int32_t b;
    int bx, by, bf;
    bool hit;
  };
  // The 4-wide images overlap only when their starts differ by 3 or less; a difference of 4 means
  // they merely touch. In "checks shifted by one", frame 1 drawn at x = 1 is solid at screen x
  // where (x - 1) + y is odd, which is the same set frame 0 covers at x = 0, so they hit. In
  // "solid column over solid", full at -3 covers columns -3 to 0, reaching edge's one solid
  // column.
  const Case cases[] = {
      {"one column shared", full, 0, 0, 0, full, 3, 0, 0, true},
      {"side by side", full, 0, 0, 0, full, 4, 0, 0, false},
      {"one row shared", full, 0, 0, 0, full, 0, 3, 0, true},
      {"one above the other", full, 0, 0, 0, full, 0, 4, 0, false},
      {"left, one column shared", full, 10, 10, 0, full, 7, 10, 0, true},
      {"left, side by side", full, 10, 10, 0, full, 6, 10, 0, false},
      {"above, one row shared", full, 10, 10, 0, full, 10, 7, 0, true},
      {"above, touching", full, 10, 10, 0, full, 10, 6, 0, false},
      {"corner pixel shared", full, 0, 0, 0, full, 3, 3, 0, true},
      {"corners touching", full, 0, 0, 0, full, 4, 4, 0, false},
      {"off the screen", full, -100, -100, 0, full, -97, -97, 0, true},
      {"far off, no overflow", full, INT_MAX, INT_MAX, 0, full, INT_MAX - 3, INT_MAX, 0, true},
      {"far apart", full, INT_MIN, 0, 0, full, INT_MAX, 0, 0, false},
      {"transparent part over solid", edge, 0, 0, 0, full, 1, 0, 0, false},
      {"solid column over solid", edge, 0, 0, 0, full, -3, 0, 0, true},
      {"even checks over odd checks", checks, 0, 0, 0, checks, 0, 0, 1, false},
      {"even checks over even checks", checks, 0, 0, 0, checks, 0, 0, 0, true},
      {"checks shifted by one", checks, 0, 0, 0, checks, 1, 0, 1, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rig.p->ImagesCollide(c.a, c.ax, c.ay, c.af, c.b, c.bx, c.by, c.bf), c.hit) << c.name;
    // Each case also runs with the two images swapped, so the result must not depend on argument
    // order.
    EXPECT_EQ(rig.p->ImagesCollide(c.b, c.bx, c.by, c.bf, c.a, c.ax, c.ay, c.af), c.hit)
        << c.name << ", swapped";
  }
}

// ---- handle 0 ----

TEST(ImageHandles, NoImageEndsTheRunNamingTheOperation) {
  HeadlessRig rig;
  writeRgba(rig.dir.file("p.png"), 4, 4, patternPixel);
  const int32_t img = rig.p->LoadImage("p.png");
  // The first image loaded in a fresh rig gets handle 1, so 0, 2, -1 and 7 below are not images.
  ASSERT_EQ(img, 1);
  EXPECT_EQ(rig.p->image(0), nullptr);
  EXPECT_EQ(rig.p->image(2), nullptr);
  struct Case {
    const char* operation;
    std::function<void(plat::Platform&)> call;
  };
  const Case cases[] = {
      {"DrawImage", [](plat::Platform& p) { p.DrawImage(0, 0, 0, 0); }},
      {"DrawImage", [](plat::Platform& p) { p.DrawImage(2, 0, 0, 0); }},
      {"DrawImage", [](plat::Platform& p) { p.DrawImage(-1, 0, 0, 0); }},
      {"TileImage", [](plat::Platform& p) { p.TileImage(0, 0, 0, 0); }},
      {"ImagesCollide", [img](plat::Platform& p) { p.ImagesCollide(0, 0, 0, 0, img, 0, 0, 0); }},
      {"ImagesCollide", [img](plat::Platform& p) { p.ImagesCollide(img, 0, 0, 0, 7, 0, 0, 0); }},
  };
  // Each call goes to testsupport::expectNullObjectExit together with its operation name.
  // ImagesCollide is covered with a bad first handle and with a bad second handle.
  for (const Case& c : cases) testsupport::expectNullObjectExit(*rig.p, c.operation, c.call);
}

// ---- writing ----

TEST(ImageWrite, RoundTripsAndIsDeterministic) {
  HeadlessRig rig;
  // Six RGBA pixels, three per row for two rows. They include transparent black (0, 0, 0, 0),
  // opaque black and alpha values of 1 and 4, so the round trip must keep alpha exactly and must
  // not turn black transparent.
  const std::vector<uint8_t> px = {1, 2, 3, 255, 0, 0, 0, 0, 250, 251, 252, 128,
                                   0, 0, 0, 255, 9, 9, 9, 1, 7,   6,   5,   4};
  std::string why;
  ASSERT_TRUE(plat::writePng(rig.dir.file("a.png"), 3, 2, px.data(), why)) << why;
  ASSERT_TRUE(plat::writePng(rig.dir.file("b.png"), 3, 2, px.data(), why)) << why;
  const std::string a = readWholeFile(rig.dir.file("a.png"));
  EXPECT_EQ(a, readWholeFile(rig.dir.file("b.png")));
  // Writing twice must give identical bytes, and the output has no tIME chunk.
  EXPECT_EQ(a.find("tIME"), std::string::npos);
  int w = 0, h = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(plat::decodePng(rig.dir.file("a.png"), plat::pictureBounds(), w, h, back, why)) << why;
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(back, px);

  EXPECT_FALSE(plat::writePng(rig.dir.file("no/such/folder/c.png"), 3, 2, px.data(), why));
  EXPECT_FALSE(why.empty());
  // A zero width is refused, and no file is left behind.
  EXPECT_FALSE(plat::writePng(rig.dir.file("d.png"), 0, 2, px.data(), why));
  EXPECT_FALSE(std::filesystem::exists(rig.dir.file("d.png")));
}

}  // namespace
