// Sprite drawing against a plain reference: random sheets (empty, opaque,
// sparse, striped frames of odd sizes) drawn by random lists that cut them
// at all four edges, and tiled, must give the very pixels a per-pixel copy
// of the solid pixels gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/test_support.h"

namespace {

using testsupport::HeadlessRig;

uint16_t rgb565(const uint8_t* px) { return uint16_t((px[0] >> 3) << 11 | (px[1] >> 2) << 5 | (px[2] >> 3)); }

// A sheet as written to its PNG: frames side by side in one row.
struct Sheet {
  int w = 0, h = 0, n = 0;
  std::vector<uint8_t> rgba;  // (w * n) x h
  int32_t handle = 0;
  const uint8_t* at(int frame, int x, int y) const {
    return &rgba[(size_t(y) * size_t(w) * size_t(n) + size_t(frame) * size_t(w) + size_t(x)) * 4];
  }
};

// Frame kinds that take the different ways through the drawing.
enum class Fill { Empty, Opaque, Sparse, Dense, Stripes, HalfwayAlpha };

Sheet makeSheet(std::mt19937& rng, int w, int h, const std::vector<Fill>& fills) {
  Sheet s;
  s.w = w;
  s.h = h;
  s.n = int(fills.size());
  s.rgba.assign(size_t(w) * size_t(h) * fills.size() * 4, 0);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int f = 0; f < s.n; ++f) {
    const int stripe = 1 + byte(rng) % 9;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint8_t* px = const_cast<uint8_t*>(s.at(f, x, y));
        px[0] = uint8_t(byte(rng));
        px[1] = uint8_t(byte(rng));
        px[2] = uint8_t(byte(rng));
        bool solid = false;
        switch (fills[size_t(f)]) {
          case Fill::Empty:
            solid = false;
            break;
          case Fill::Opaque:
            solid = true;
            break;
          case Fill::Sparse:
            solid = byte(rng) < 40;
            break;
          case Fill::Dense:
            solid = byte(rng) < 220;
            break;
          case Fill::Stripes:
            solid = (x / stripe + y) % 2 == 0;
            break;
          case Fill::HalfwayAlpha:
            px[3] = uint8_t(126 + byte(rng) % 4);
            continue;
        }
        px[3] = solid ? uint8_t(128 + byte(rng) % 128) : uint8_t(byte(rng) % 128);
      }
    }
  }
  return s;
}

// The plain reference: every solid pixel of the frame that lands on the screen.
void referenceDraw(std::vector<uint16_t>& screen, const Sheet& s, int64_t x, int64_t y, int frame) {
  if (frame < 0 || frame >= s.n) return;
  for (int fy = 0; fy < s.h; ++fy) {
    for (int fx = 0; fx < s.w; ++fx) {
      const int64_t sx = x + fx, sy = y + fy;
      if (sx < 0 || sy < 0 || sx >= plat::kScreenW || sy >= plat::kScreenH) continue;
      const uint8_t* px = s.at(frame, fx, fy);
      if (px[3] >= 128) screen[size_t(sy) * plat::kScreenW + size_t(sx)] = rgb565(px);
    }
  }
}

void expectSameScreen(const plat::Platform& p, const std::vector<uint16_t>& want, const std::string& what) {
  for (int y = 0; y < plat::kScreenH; ++y) {
    for (int x = 0; x < plat::kScreenW; ++x) {
      if (p.pixel(x, y) != want[size_t(y) * plat::kScreenW + size_t(x)]) {
        ADD_FAILURE() << what << ": first difference at (" << x << ", " << y << ")";
        return;
      }
    }
  }
}

struct SheetCase {
  int w, h;
  std::vector<Fill> fills;
};

class DrawAgainstReference : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<SheetCase> cases = {
        {48, 48, {Fill::Empty, Fill::Opaque, Fill::Sparse, Fill::Dense, Fill::Stripes, Fill::HalfwayAlpha}},
        {1, 1, {Fill::Opaque, Fill::Empty}},
        {3, 70, {Fill::Sparse, Fill::Opaque, Fill::Stripes}},
        {70, 3, {Fill::Stripes, Fill::Dense, Fill::Opaque}},
        {17, 23, {Fill::Dense, Fill::Sparse, Fill::Stripes, Fill::Opaque}},
        {640, 2, {Fill::Stripes, Fill::Opaque}},  // as wide as the screen
    };
    std::mt19937 rng(1234);
    for (size_t k = 0; k < cases.size(); ++k) {
      Sheet s = makeSheet(rng, cases[k].w, cases[k].h, cases[k].fills);
      const std::string path = rig.dir.file("sheet" + std::to_string(k) + ".png");
      std::string why;
      ASSERT_TRUE(plat::writePng(path, s.w * s.n, s.h, s.rgba.data(), why)) << why;
      s.handle = rig.p->LoadAnimImage(path, s.w, s.h, 0, s.n);
      ASSERT_NE(s.handle, 0);
      sheets.push_back(std::move(s));
    }
  }

  HeadlessRig rig;
  std::vector<Sheet> sheets;
};

TEST_F(DrawAgainstReference, RandomListsCutAtEveryEdge) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    std::mt19937 rng(seed);
    std::vector<uint16_t> want(size_t(plat::kScreenW) * plat::kScreenH, 0);
    rig.p->Cls();
    for (int k = 0; k < 400; ++k) {
      const Sheet& s = sheets[rng() % sheets.size()];
      // Positions from wholly off the left/top to wholly off the right/bottom,
      // so that every edge cuts some frames and some miss the screen.
      const int x = int(rng() % uint32_t(plat::kScreenW + 2 * s.w + 4)) - s.w - 2;
      const int y = int(rng() % uint32_t(plat::kScreenH + 2 * s.h + 4)) - s.h - 2;
      const int frame = int(rng() % uint32_t(s.n + 2)) - 1;  // -1 and n draw nothing
      rig.p->DrawImage(s.handle, x, y, frame);
      referenceDraw(want, s, x, y, frame);
    }
    expectSameScreen(*rig.p, want, "seed " + std::to_string(seed));
  }
}

TEST_F(DrawAgainstReference, CornersAndEdgesOfEveryFrame) {
  // Each frame placed across each edge and corner by one pixel and by all
  // but one, over a tiled background so that see-through pixels show.
  std::vector<uint16_t> background(size_t(plat::kScreenW) * plat::kScreenH);
  for (int py = 0; py < plat::kScreenH; ++py)
    for (int px = 0; px < plat::kScreenW; ++px)
      background[size_t(py) * plat::kScreenW + size_t(px)] = rgb565(sheets[0].at(1, px % 48, py % 48));
  for (const Sheet& s : sheets) {
    for (int frame = 0; frame < s.n; ++frame) {
      const int xs[] = {-s.w + 1, -1, 0, 300, plat::kScreenW - s.w, plat::kScreenW - 1};
      const int ys[] = {-s.h + 1, -1, 0, 200, plat::kScreenH - s.h, plat::kScreenH - 1};
      for (int x : xs) {
        for (int y : ys) {
          std::vector<uint16_t> want = background;
          rig.p->TileImage(sheets[0].handle, 0, 0, 1);  // frame 1 of the first sheet is opaque
          rig.p->DrawImage(s.handle, x, y, frame);
          referenceDraw(want, s, x, y, frame);
          expectSameScreen(
              *rig.p, want,
              "frame " + std::to_string(frame) + " at " + std::to_string(x) + ", " + std::to_string(y));
          if (HasFailure()) return;
        }
      }
    }
  }
}

TEST_F(DrawAgainstReference, TilingFromAnyStart) {
  std::mt19937 rng(99);
  for (const Sheet& s : sheets) {
    for (int k = 0; k < 4; ++k) {
      const int x = int(rng() % 200) - 100, y = int(rng() % 200) - 100;
      const int frame = int(rng() % uint32_t(s.n));
      rig.p->Cls();
      rig.p->TileImage(s.handle, x, y, frame);
      std::vector<uint16_t> want(size_t(plat::kScreenW) * plat::kScreenH, 0);
      int64_t startX = x % s.w, startY = y % s.h;
      if (startX > 0) startX -= s.w;
      if (startY > 0) startY -= s.h;
      for (int64_t ty = startY; ty < plat::kScreenH; ty += s.h)
        for (int64_t tx = startX; tx < plat::kScreenW; tx += s.w) referenceDraw(want, s, tx, ty, frame);
      expectSameScreen(*rig.p, want, "tile " + std::to_string(s.w) + " x " + std::to_string(s.h));
    }
  }
}

}  // namespace
