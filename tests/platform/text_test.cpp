// Tests of DrawText and the built-in font: glyph placement, clipping at the
// screen edges, and characters outside the font.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/test_support.h"

namespace {

using plat::kFont8x16;
using plat::kScreenH;
using plat::kScreenW;
using testsupport::HeadlessRig;

// The screen as DrawText should leave it: each character's glyph at
// x + 8 * index, white where it lies on the screen, black elsewhere.
std::vector<uint16_t> expectedScreen(const std::string& text, int x, int y) {
  std::vector<uint16_t> screen(size_t(kScreenW) * kScreenH, 0);
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 32 || c > 127) continue;
    for (int row = 0; row < 16; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        const int px = x + 8 * int(i) + bit, py = y + row;
        if ((kFont8x16[c - 32][row] & (0x80 >> bit)) && px >= 0 && px < kScreenW && py >= 0 && py < kScreenH)
          screen[size_t(py) * kScreenW + size_t(px)] = 0xFFFF;
      }
    }
  }
  return screen;
}

TEST(Text, GlyphsLandAtTheirPlaceAndClipAtEveryEdge) {
  struct Case {
    std::string text;
    int x, y;
  };
  const Case cases[] = {
      {"A", 10, 20},
      {"Level 7 x1y1.txt", 0, 0},
      {"-_.", 632, 464},      // bottom right corner
      {"WEAPON", -13, 100},   // left edge, mid-glyph
      {"WEAPON", 600, 100},   // right edge
      {"MW", 627, 200},       // right edge, mid-glyph
      {"MW", 627, 470},       // bottom right, mid-glyph
      {"chip", 300, -9},      // top edge
      {"chip", 300, 470},     // bottom edge
      {"far", -5000, -5000},  // wholly off the screen
      {"far", 5000, 5000},
      {"A\x01"
       "B\xff"
       "C\x7f",
       40, 40},  // outside 32..127: blank, but the pen moves on
  };
  for (const Case& c : cases) {
    HeadlessRig rig;
    rig.p->DrawText(c.text, c.x, c.y);
    const std::vector<uint16_t> want = expectedScreen(c.text, c.x, c.y);
    const std::vector<uint16_t> got(rig.p->backBuffer(), rig.p->backBuffer() + want.size());
    EXPECT_TRUE(got == want) << '"' << c.text << "\" at " << c.x << ", " << c.y;
  }
}

TEST(Text, PixelsOfOneGlyph) {
  HeadlessRig rig;
  rig.p->DrawText("T", 100, 50);
  // The bar of T on its top line, the stem down to the base line, nothing beside it.
  for (int x = 100; x < 106; ++x) EXPECT_EQ(rig.p->pixel(x, 53), 0xFFFF) << x;
  for (int y = 53; y <= 62; ++y) EXPECT_EQ(rig.p->pixel(102, y), 0xFFFF) << y;
  EXPECT_EQ(rig.p->pixel(100, 52), 0);
  EXPECT_EQ(rig.p->pixel(99, 53), 0);
  EXPECT_EQ(rig.p->pixel(107, 53), 0);
  EXPECT_EQ(rig.p->pixel(100, 54), 0);
}

TEST(Font, EveryPrintableCharacterHasItsOwnGlyph) {
  std::set<std::vector<uint8_t>> seen;
  for (int c = 33; c <= 127; ++c) {
    const std::vector<uint8_t> glyph(kFont8x16[c - 32], kFont8x16[c - 32] + 16);
    EXPECT_NE(glyph, std::vector<uint8_t>(16, 0)) << "character " << c << " is blank";
    EXPECT_TRUE(seen.insert(glyph).second) << "character " << c << " repeats another";
  }
  for (uint8_t row : kFont8x16[0]) EXPECT_EQ(row, 0) << "the blank has ink";
}

}  // namespace
