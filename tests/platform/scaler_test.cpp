// Tests of the picture scaled into a window's own pixels: the colour table
// of each pixel layout a window may have, the placement, nearest-neighbour
// blocks, black borders, and the window's bytes outside its rows untouched.
#include "platform/scaler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using plat::PixelLayout;
using plat::PixelRect;
using plat::Placement;
using plat::Scaler;

struct NamedLayout {
  const char* name;
  PixelLayout layout;
};

// The layouts SDL gives a window: 32-bit with and without alpha in either
// byte order, 16-bit 565 and 555 in either order, and packed 24-bit.
const NamedLayout kLayouts[] = {
    {"XRGB8888", {4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0}},
    {"ARGB8888", {4, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}},
    {"ABGR8888", {4, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}},
    {"RGB565", {2, 0xF800, 0x07E0, 0x001F, 0}},
    {"BGR565", {2, 0x001F, 0x07E0, 0xF800, 0}},
    {"RGB555", {2, 0x7C00, 0x03E0, 0x001F, 0}},
    {"RGB24", {3, 0x0000FF, 0x00FF00, 0xFF0000, 0}},
    {"ARGB2101010", {4, 0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}},
};

const PixelLayout& layoutNamed(const std::string& name) {
  for (const NamedLayout& l : kLayouts)
    if (name == l.name) return l.layout;
  ADD_FAILURE() << "no layout " << name;
  return kLayouts[0].layout;
}

TEST(Scaler, ColoursInEachWindowLayout) {
  // 0x8410 is red 16, green 32, blue 16: widened to 132, 130, 132.
  struct Case {
    const char* layout;
    uint16_t rgb565;
    uint32_t pixel;
  };
  const Case cases[] = {
      {"XRGB8888", 0x0000, 0x00000000},    {"XRGB8888", 0xFFFF, 0x00FFFFFF},
      {"XRGB8888", 0xF800, 0x00FF0000},    {"XRGB8888", 0x07E0, 0x0000FF00},
      {"XRGB8888", 0x001F, 0x000000FF},    {"XRGB8888", 0x8410, 0x00848284},
      {"XRGB8888", 0x0821, 0x00080408},    {"ARGB8888", 0x0000, 0xFF000000},
      {"ARGB8888", 0x8410, 0xFF848284},    {"ABGR8888", 0xF800, 0xFF0000FF},
      {"ABGR8888", 0x001F, 0xFFFF0000},    {"RGB565", 0x8410, 0x8410},
      {"RGB565", 0x1234, 0x1234},          {"BGR565", 0xF800, 0x001F},
      {"BGR565", 0x07FF, 0xFFE0},          {"RGB555", 0xFFFF, 0x7FFF},
      {"RGB555", 0x8410, 0x4210},          {"RGB555", 0x07E0, 0x03E0},
      {"RGB24", 0xF800, 0x0000FF},         {"RGB24", 0x001F, 0xFF0000},
      {"RGB24", 0x8410, 0x848284},         {"ARGB2101010", 0xF800, 0xFFF00000},
      {"ARGB2101010", 0x8410, 0xE1282A12},
  };
  for (const Case& c : cases) {
    Scaler s;
    s.setLayout(layoutNamed(c.layout));
    EXPECT_EQ(s.pixel(c.rgb565), c.pixel) << c.layout << " " << std::hex << c.rgb565;
  }
}

TEST(Scaler, PlacementIsTheLargestWholeScaleCentred) {
  struct Case {
    int windowW, windowH;
    Placement at;
  };
  const Case cases[] = {
      {640, 480, {1, 0, 0}},      {1024, 768, {1, 192, 144}},  {1920, 1080, {2, 320, 60}},
      {2560, 1440, {3, 320, 0}},  {2560, 1600, {3, 320, 80}},  {3840, 2160, {4, 640, 120}},
      {1279, 959, {1, 319, 239}}, {1280, 959, {1, 320, 239}},  {600, 400, {1, -20, -40}},
      {639, 480, {1, 0, 0}},      {100, 1000, {1, -270, 260}}, {0, 0, {1, -320, -240}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::placePicture(640, 480, c.windowW, c.windowH), c.at) << c.windowW << " x " << c.windowH;
  }
}

TEST(Scaler, PointerPositionsInPicturePixels) {
  struct Case {
    Placement at;
    int wx, wy, x, y;
  };
  const Case cases[] = {
      {{2, 320, 60}, 320, 60, 0, 0},        {{2, 320, 60}, 321, 61, 0, 0},
      {{2, 320, 60}, 322, 62, 1, 1},        {{2, 320, 60}, 1599, 1019, 639, 479},
      {{2, 320, 60}, 0, 0, 0, 0},           {{2, 320, 60}, 319, 59, 0, 0},
      {{2, 320, 60}, 1919, 1079, 639, 479}, {{3, 320, 0}, 322, 2, 0, 0},
      {{3, 320, 0}, 323, 3, 1, 1},          {{1, -20, -40}, 0, 0, 20, 40},
      {{1, -20, -40}, 599, 399, 619, 439},
  };
  for (const Case& c : cases) {
    int x = -1, y = -1;
    plat::pictureAt(c.at, 640, 480, c.wx, c.wy, x, y);
    EXPECT_EQ(x, c.x) << "window x " << c.wx << " at scale " << c.at.scale;
    EXPECT_EQ(y, c.y) << "window y " << c.wy << " at scale " << c.at.scale;
  }
}

// A window of `w` x `h` pixels in `layout`, each row padded by a few bytes
// that the scaler must never write, filled with a pattern no pixel has.
struct Window {
  static constexpr int kPad = 5;
  static constexpr uint8_t kUntouched = 0xA5;
  int w, h, bytes, pitch;
  std::vector<uint8_t> mem;
  Window(int w_, int h_, int bytes_)
      : w(w_),
        h(h_),
        bytes(bytes_),
        pitch(w_ * bytes_ + kPad),
        mem(size_t(pitch) * size_t(h_) + 1, kUntouched) {}
  plat::WindowPixels pixels() { return {mem.data(), pitch, w, h}; }
  uint32_t at(int x, int y) const {
    uint32_t v = 0;
    std::memcpy(&v, mem.data() + size_t(y) * size_t(pitch) + size_t(x) * size_t(bytes), size_t(bytes));
    return v;
  }
  uint32_t untouchedPixel() const {
    uint32_t v = 0;
    std::memset(&v, kUntouched, size_t(bytes));
    return v;
  }
  // True when no padding byte (nor the byte past the last row) was written.
  bool paddingUntouched() const {
    for (int y = 0; y < h; ++y)
      for (int i = w * bytes; i < pitch; ++i)
        if (mem[size_t(y) * size_t(pitch) + size_t(i)] != kUntouched) return false;
    return mem.back() == kUntouched;
  }
};

// Six distinct colours, a 3 x 2 picture.
constexpr uint16_t kPicture[6] = {0xF800, 0x07E0, 0x001F, 0xFFFF, 0x8410, 0x0821};

// Draws kPicture at `at` into a window of `w` x `h` in each layout and
// checks: the rectangle drawn is `shown`, each of its pixels the picture
// pixel under it; a draw writes nothing else; after a clear, everything
// else is black; no padding byte is ever written.
void expectDrawn(int w, int h, const Placement& at, const PixelRect& shown) {
  for (const NamedLayout& named : kLayouts) {
    const std::string where = std::string(named.name) + " " + std::to_string(w) + " x " + std::to_string(h) +
                              " at scale " + std::to_string(at.scale) + ", " + std::to_string(at.x) + "," +
                              std::to_string(at.y);
    Scaler s;
    s.setLayout(named.layout);
    Window win(w, h, named.layout.bytes);
    EXPECT_EQ(s.draw(kPicture, 3, 2, win.pixels(), at), shown) << where;
    const auto inside = [&](int x, int y) {
      return x >= shown.x && x < shown.x + shown.w && y >= shown.y && y < shown.y + shown.h;
    };
    for (int pass = 0; pass < 2; ++pass) {
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          uint32_t want = pass == 0 ? win.untouchedPixel() : s.pixel(0);
          if (inside(x, y)) want = s.pixel(kPicture[(y - at.y) / at.scale * 3 + (x - at.x) / at.scale]);
          ASSERT_EQ(win.at(x, y), want) << where << " pass " << pass << " pixel " << x << "," << y;
        }
      }
      ASSERT_TRUE(win.paddingUntouched()) << where;
      s.clear(win.pixels());
      s.draw(kPicture, 3, 2, win.pixels(), at);
    }
  }
}

TEST(Scaler, NearestNeighbourBlocksCentredWithBlackBorders) {
  struct Case {
    int w, h;
    Placement at;
    PixelRect shown;
  };
  const Case cases[] = {
      {3, 2, {1, 0, 0}, {0, 0, 3, 2}},      // the picture's own size
      {7, 5, {2, 0, 0}, {0, 0, 6, 4}},      // one spare column and row: right and bottom
      {10, 9, {3, 0, 1}, {0, 1, 9, 6}},     // odd sizes both ways
      {13, 6, {3, 2, 0}, {2, 0, 9, 6}},     // borders left and right
      {17, 11, {5, 1, 0}, {1, 0, 15, 10}},  // a scale beyond the spelt-out ones
      {12, 8, {4, 0, 0}, {0, 0, 12, 8}},    // scale 4, no border
      {2, 1, {1, 0, 0}, {0, 0, 2, 1}},      // smaller than the picture: cut
      {1, 1, {1, -1, 0}, {0, 0, 1, 1}},     // one pixel: the middle column
      {5, 1, {1, 1, 0}, {1, 0, 3, 1}},      // wide but too low: bordered, cut below
  };
  for (const Case& c : cases) {
    const Placement at = plat::placePicture(3, 2, c.w, c.h);
    ASSERT_EQ(at, c.at) << c.w << " x " << c.h;
    expectDrawn(c.w, c.h, at, c.shown);
  }
}

TEST(Scaler, BlocksCutByTheWindowsEdges) {
  // Placements the game never makes, for the scaler's own sake: blocks
  // that the window's edges cut part way.
  struct Case {
    int w, h;
    Placement at;
    PixelRect shown;
  };
  const Case cases[] = {
      {4, 3, {2, -1, -1}, {0, 0, 4, 3}},  // half a block at each edge
      {5, 4, {3, -2, 0}, {0, 0, 5, 4}},   // a third of the first block and of the last
      {6, 3, {4, 1, 1}, {1, 1, 5, 2}},    // cut right and below
      {2, 2, {5, -6, -4}, {0, 0, 2, 2}},  // inside one block
  };
  for (const Case& c : cases) expectDrawn(c.w, c.h, c.at, c.shown);
}

TEST(Scaler, RowsDrawOnlyTheirBlocks) {
  struct Case {
    int w, h;
    Placement at;
    int firstRow, rowCount;
    PixelRect shown;
  };
  const Case cases[] = {
      {7, 5, {2, 0, 0}, 1, 1, {0, 2, 6, 2}},    // the second row's block
      {7, 5, {2, 0, 0}, 0, 1, {0, 0, 6, 2}},    // the first row's
      {7, 5, {2, 0, 0}, 1, 99, {0, 2, 6, 2}},   // held to the picture's rows
      {7, 5, {2, 0, 0}, 2, 1, {}},              // no such row
      {7, 5, {2, 0, 0}, 0, 0, {}},              // no rows
      {4, 3, {2, -1, -1}, 0, 1, {0, 0, 4, 1}},  // half a block cut by the top edge
      {4, 3, {2, -1, -1}, 1, 1, {0, 1, 4, 2}},
  };
  for (const NamedLayout& named : kLayouts) {
    Scaler s;
    s.setLayout(named.layout);
    for (const Case& c : cases) {
      const std::string where = std::string(named.name) + " rows " + std::to_string(c.firstRow) + "+" +
                                std::to_string(c.rowCount) + " in " + std::to_string(c.w) + " x " +
                                std::to_string(c.h);
      Window win(c.w, c.h, named.layout.bytes);
      EXPECT_EQ(s.drawRows(kPicture, 3, 2, win.pixels(), c.at, c.firstRow, c.rowCount), c.shown) << where;
      for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < c.w; ++x) {
          const bool inside =
              x >= c.shown.x && x < c.shown.x + c.shown.w && y >= c.shown.y && y < c.shown.y + c.shown.h;
          const uint32_t want =
              inside ? s.pixel(kPicture[(y - c.at.y) / c.at.scale * 3 + (x - c.at.x) / c.at.scale])
                     : win.untouchedPixel();
          ASSERT_EQ(win.at(x, y), want) << where << " pixel " << x << "," << y;
        }
      }
      ASSERT_TRUE(win.paddingUntouched()) << where;
    }
  }
}

TEST(Scaler, APictureOutsideTheWindowDrawsNothing) {
  Scaler s;
  Window win(4, 4, 4);
  for (const Placement at :
       {Placement{1, 4, 0}, Placement{1, 0, 4}, Placement{2, -6, 0}, Placement{1, -3, -2}}) {
    EXPECT_EQ(s.draw(kPicture, 3, 2, win.pixels(), at), PixelRect{}) << at.x << "," << at.y;
  }
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(win.at(x, y), win.untouchedPixel());
}

}  // namespace
