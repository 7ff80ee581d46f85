// The picture scaled into a window's own pixels: a colour table, one
// converted row per picture row, copied for the rest of its block.
#include "platform/scaler.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace plat {

namespace {

// An 8-bit sample in the bits of `mask`: its top bits when the mask is
// narrower, its bits repeated when wider.
uint32_t inMask(uint32_t sample8, uint32_t mask) {
  if (mask == 0) return 0;
  const int bits = std::popcount(mask);
  const int shift = std::countr_zero(mask);
  uint32_t v = 0;
  if (bits <= 8) {
    v = sample8 >> (8 - bits);
  } else {
    for (int filled = 0; filled < bits; filled += 8) v = v << 8 | sample8;
    v >>= (bits + 7) / 8 * 8 - bits;
  }
  return (v << shift) & mask;
}

// One pixel of `Bytes` bytes, the low byte first.
template <int Bytes>
inline void put(uint8_t* at, uint32_t v) {
  if constexpr (Bytes == 4) {
    std::memcpy(at, &v, 4);
  } else if constexpr (Bytes == 2) {
    const uint16_t low = uint16_t(v);
    std::memcpy(at, &low, 2);
  } else {
    at[0] = uint8_t(v);
    at[1] = uint8_t(v >> 8);
    at[2] = uint8_t(v >> 16);
  }
}

template <int Bytes>
inline uint8_t* fill(uint8_t* out, int count, uint32_t v) {
  for (int i = 0; i < count; ++i, out += Bytes) put<Bytes>(out, v);
  return out;
}

// Whole blocks of `Scale` window pixels, one a picture pixel; the common
// scales spelt out, so that each block is a few plain stores.
template <int Bytes, int Scale>
uint8_t* blocks(const uint16_t* src, const uint32_t* table, uint8_t* out, int count) {
  for (int i = 0; i < count; ++i) {
    const uint32_t v = table[src[i]];
    for (int k = 0; k < Scale; ++k, out += Bytes) put<Bytes>(out, v);
  }
  return out;
}

// `count` window pixels of one row from picture row `src`, starting `into`
// pixels into the block of its first pixel.
template <int Bytes>
void drawRow(const uint16_t* src, const uint32_t* table, uint8_t* out, int count, int into, int scale) {
  if (into > 0) {
    const int n = std::min(scale - into, count);
    out = fill<Bytes>(out, n, table[*src++]);
    count -= n;
  }
  const int whole = count / scale, rest = count % scale;
  switch (scale) {
    case 1:
      out = blocks<Bytes, 1>(src, table, out, whole);
      break;
    case 2:
      out = blocks<Bytes, 2>(src, table, out, whole);
      break;
    case 3:
      out = blocks<Bytes, 3>(src, table, out, whole);
      break;
    case 4:
      out = blocks<Bytes, 4>(src, table, out, whole);
      break;
    default:
      for (int i = 0; i < whole; ++i) out = fill<Bytes>(out, scale, table[src[i]]);
      break;
  }
  if (rest > 0) fill<Bytes>(out, rest, table[src[whole]]);
}

}  // namespace

Placement placePicture(int pictureW, int pictureH, int windowW, int windowH) {
  Placement at;
  if (pictureW > 0 && pictureH > 0) at.scale = std::max(1, std::min(windowW / pictureW, windowH / pictureH));
  // Halved toward zero: a window one pixel too narrow loses the picture's
  // last column, not its first.
  at.x = (windowW - pictureW * at.scale) / 2;
  at.y = (windowH - pictureH * at.scale) / 2;
  return at;
}

void pictureAt(const Placement& at, int pictureW, int pictureH, int wx, int wy, int& x, int& y) {
  const auto along = [&](int w, int origin, int size) {
    const int d = w - origin;
    const int p = d < 0 ? -1 : d / at.scale;
    return std::clamp(p, 0, size - 1);
  };
  x = along(wx, at.x, pictureW);
  y = along(wy, at.y, pictureH);
}

Scaler::Scaler() { setLayout(PixelLayout{}); }

void Scaler::setLayout(const PixelLayout& layout) {
  layout_ = layout;
  table_.resize(65536);
  for (uint32_t c = 0; c < 65536; ++c) {
    const uint32_t r = c >> 11, g = (c >> 5) & 63, b = c & 31;
    table_[c] = inMask(r << 3 | r >> 2, layout.red) | inMask(g << 2 | g >> 4, layout.green) |
                inMask(b << 3 | b >> 2, layout.blue) | layout.alpha;
  }
}

PixelRect Scaler::drawRows(const uint16_t* rgb565, int w, int h, const WindowPixels& window,
                           const Placement& at, int firstRow, int rowCount) const {
  const int scale = at.scale;
  firstRow = std::clamp(firstRow, 0, h);
  const int endRow = int(std::clamp<int64_t>(int64_t(firstRow) + rowCount, firstRow, h));
  PixelRect shown;
  shown.x = std::max(0, at.x);
  shown.y = int(std::max<int64_t>(0, int64_t(at.y) + int64_t(firstRow) * scale));
  const int x1 = int(std::min<int64_t>(window.width, int64_t(at.x) + int64_t(w) * scale));
  const int y1 = int(std::min<int64_t>(window.height, int64_t(at.y) + int64_t(endRow) * scale));
  if (scale < 1 || x1 <= shown.x || y1 <= shown.y) return {};
  shown.w = x1 - shown.x;
  shown.h = y1 - shown.y;

  const int firstColumn = (shown.x - at.x) / scale, into = (shown.x - at.x) % scale;
  const size_t rowBytes = size_t(shown.w) * size_t(layout_.bytes);
  const uint8_t* converted = nullptr;  // the window row last converted
  int convertedFrom = -1;              // ... from this picture row
  for (int wy = shown.y; wy < y1; ++wy) {
    uint8_t* row = window.pixels + size_t(wy) * size_t(window.pitch);
    const int sy = (wy - at.y) / scale;
    if (sy == convertedFrom) {
      std::memcpy(row + size_t(shown.x) * size_t(layout_.bytes), converted, rowBytes);
      continue;
    }
    const uint16_t* src = rgb565 + size_t(sy) * size_t(w) + firstColumn;
    uint8_t* out = row + size_t(shown.x) * size_t(layout_.bytes);
    switch (layout_.bytes) {
      case 2:
        drawRow<2>(src, table_.data(), out, shown.w, into, scale);
        break;
      case 3:
        drawRow<3>(src, table_.data(), out, shown.w, into, scale);
        break;
      default:
        drawRow<4>(src, table_.data(), out, shown.w, into, scale);
        break;
    }
    converted = out;
    convertedFrom = sy;
  }
  return shown;
}

void Scaler::clear(const WindowPixels& window) const {
  if (window.width <= 0 || window.height <= 0) return;
  uint8_t* const top = window.pixels;
  switch (layout_.bytes) {
    case 2:
      fill<2>(top, window.width, layout_.alpha);
      break;
    case 3:
      fill<3>(top, window.width, layout_.alpha);
      break;
    default:
      fill<4>(top, window.width, layout_.alpha);
      break;
  }
  const size_t rowBytes = size_t(window.width) * size_t(layout_.bytes);
  for (int y = 1; y < window.height; ++y) std::memcpy(top + size_t(y) * size_t(window.pitch), top, rowBytes);
}

}  // namespace plat
