// Sprite drawing: the runs of solid pixels of every frame, found once at load,
// and DrawImage and TileImage, which copy those runs to the back buffer.
#include <algorithm>
#include <cstring>

#include "platform/platform.h"

namespace plat {

namespace {

bool validHandle(int32_t handle, size_t count) { return handle > 0 && size_t(handle) <= count; }

// Fixed-size copies that the compiler turns into single moves.
template <size_t kPixels>
inline void piece(uint16_t* d, const uint16_t* s) {
  std::memcpy(d, s, kPixels * sizeof(uint16_t));
}

// Copies `n` pixels (n >= 1) in pieces; the last piece may overlap the one
// before it (source and target never overlap, so it writes the same values
// again). Reads and writes nothing outside the n pixels.
inline void copyAny(uint16_t* __restrict d, const uint16_t* __restrict s, int n) {
  if (n >= 8) {
    for (int i = 0; i < n - 8; i += 8) piece<8>(d + i, s + i);
    piece<8>(d + n - 8, s + n - 8);
  } else if (n >= 4) {
    piece<4>(d, s);
    piece<4>(d + n - 4, s + n - 4);
  } else if (n >= 2) {
    piece<2>(d, s);
    piece<2>(d + n - 2, s + n - 2);
  } else {
    d[0] = s[0];
  }
}

// The run lengths of each class: 1, 2..3, 4..7, 8..15, 16 and more. The runs
// of one frame never overlap, so they can be drawn in any order: findRuns
// sorts them by class, and each class is drawn by its own loop with one
// fixed copy, so the copy never branches on the length.
int lengthClass(int n) { return n >= 16 ? 4 : n >= 8 ? 3 : n >= 4 ? 2 : n >= 2 ? 1 : 0; }

template <int kClass>
void drawClass(const Run* run, const Run* end, uint16_t* dst, const uint16_t* colour, int w) {
  for (; run < end; ++run) {
    uint16_t* d = dst + (run->y * kScreenW + run->x);
    const uint16_t* s = colour + (run->y * w + run->x);
    const int n = run->n;
    if constexpr (kClass == 0) {
      d[0] = s[0];
    } else if constexpr (kClass == 1) {
      piece<2>(d, s);
      piece<2>(d + n - 2, s + n - 2);
    } else if constexpr (kClass == 2) {
      piece<4>(d, s);
      piece<4>(d + n - 4, s + n - 4);
    } else if constexpr (kClass == 3) {
      piece<8>(d, s);
      piece<8>(d + n - 8, s + n - 8);
    } else {
      copyAny(d, s, n);
    }
  }
}

// Copies the solid pixels of one frame with its top-left pixel at (x, y),
// clipped to the screen. Positions are widened so that no sum can overflow.
void blit(const Image& im, int frame, int64_t x, int64_t y, uint16_t* dst) {
  const FrameRuns& fr = im.runs[size_t(frame)];
  if (fr.empty()) return;
  const int64_t top = std::max<int64_t>(y, 0);
  const int64_t bottom = std::min<int64_t>(y + im.height, kScreenH);
  const int64_t left = std::max<int64_t>(x, 0);
  const int64_t right = std::min<int64_t>(x + im.width, kScreenW);
  if (left >= right || top >= bottom) return;
  const uint16_t* colour = im.rgb565[size_t(frame)].data();
  const int w = im.width;
  // The frame rows top .. bottom - 1 and columns from .. to - 1 are on the screen.
  const int firstRow = int(top - y), endRow = int(bottom - y);
  const int from = int(left - x), to = int(right - x);

  if (fr.opaque) {  // whole rows, cut to the screen
    uint16_t* d = dst + top * kScreenW + left;
    const uint16_t* s = colour + size_t(firstRow) * size_t(w) + size_t(from);
    for (int r = firstRow; r < endRow; ++r, d += kScreenW, s += w) copyAny(d, s, to - from);
    return;
  }
  const Run* runs = fr.runs.data();
  if (firstRow == 0 && endRow == im.height && from == 0 && to == w) {  // nothing cut
    uint16_t* d = dst + top * kScreenW + left;
    drawClass<0>(runs, runs + fr.classEnd[0], d, colour, w);
    drawClass<1>(runs + fr.classEnd[0], runs + fr.classEnd[1], d, colour, w);
    drawClass<2>(runs + fr.classEnd[1], runs + fr.classEnd[2], d, colour, w);
    drawClass<3>(runs + fr.classEnd[2], runs + fr.classEnd[3], d, colour, w);
    drawClass<4>(runs + fr.classEnd[3], runs + fr.classEnd[4], d, colour, w);
    return;
  }
  // Cut by an edge: every run is cut to the rows and columns on the screen.
  // Screen index of the frame's top-left pixel: a frame pixel (fx, fy) goes
  // to origin + fy * kScreenW + fx, which is never below 0 where it is drawn.
  const int64_t origin = y * kScreenW + x;
  for (const Run* run = runs; run < runs + fr.classEnd[4]; ++run) {
    if (run->y < firstRow || run->y >= endRow) continue;
    const int a = std::max<int>(run->x, from);
    const int b = std::min<int>(run->x + run->n, to);
    if (a < b) copyAny(dst + (origin + run->y * kScreenW + a), colour + (run->y * w + a), b - a);
  }
}

}  // namespace

void findRuns(Image& im) {
  im.runs.assign(size_t(im.frames), FrameRuns{});
  for (size_t f = 0; f < size_t(im.frames); ++f) {
    const uint8_t* solid = im.solid[f].data();
    FrameRuns& fr = im.runs[f];
    const size_t area = size_t(im.width) * size_t(im.height);
    const size_t count = size_t(std::count(solid, solid + area, uint8_t(1)));
    if (count == area) {
      fr.opaque = true;
      continue;
    }
    if (count == 0) continue;
    std::vector<Run> byClass[5];
    for (int y = 0; y < im.height; ++y) {
      const uint8_t* row = solid + size_t(y) * size_t(im.width);
      for (int x = 0; x < im.width;) {
        if (!row[x]) {
          ++x;
          continue;
        }
        const int start = x;
        while (x < im.width && row[x]) ++x;
        byClass[lengthClass(x - start)].push_back(Run{uint16_t(start), uint16_t(y), uint16_t(x - start)});
      }
    }
    for (int k = 0; k < 5; ++k) {
      fr.runs.insert(fr.runs.end(), byClass[k].begin(), byClass[k].end());
      fr.classEnd[size_t(k)] = uint32_t(fr.runs.size());
    }
  }
}

void Platform::DrawImage(int32_t handle, int x, int y, int frame) {
  if (!validHandle(handle, images_.size())) fatal("DrawImage");
  const Image& im = images_[size_t(handle) - 1];
  // A frame the sheet does not hold (a room value above 63) draws nothing.
  if (frame < 0 || frame >= im.frames) return;
  blit(im, frame, x, y, back_.data());
}

void Platform::TileImage(int32_t handle, int x, int y, int frame) {
  if (!validHandle(handle, images_.size())) fatal("TileImage");
  const Image& im = images_[size_t(handle) - 1];
  if (frame < 0 || frame >= im.frames) return;
  // The copy at (x, y) and its neighbours, starting at or left of / above 0.
  int64_t startX = x % im.width;
  if (startX > 0) startX -= im.width;
  int64_t startY = y % im.height;
  if (startY > 0) startY -= im.height;
  for (int64_t ty = startY; ty < kScreenH; ty += im.height)
    for (int64_t tx = startX; tx < kScreenW; tx += im.width) blit(im, frame, tx, ty, back_.data());
}

}  // namespace plat
