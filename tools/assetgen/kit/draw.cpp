// Pixel-art drawing helpers: masks, canvas, shading, dithering, noise, text.
#include "draw.h"

#include <algorithm>
#include <cmath>

#include "platform/platform.h"

namespace art {

// ---- Mask ----

Mask& Mask::rect(int x, int y, int w, int h, bool on) {
  // Covers columns x..x+w-1 and rows y..y+h-1; a zero or negative width or height sets nothing.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) set(i, j, on);
  return *this;
}

// The box is inclusive, so each radius counts the end pixel: x0=0, x1=3 gives cx=1.5 and rx=2, and
// pixel 0 tests dx=-0.75.
Mask& Mask::ellipse(int x0, int y0, int x1, int y1, bool on) {
  const double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
  const double rx = (x1 - x0 + 1) / 2.0, ry = (y1 - y0 + 1) / 2.0;
  for (int j = y0; j <= y1; ++j)
    for (int i = x0; i <= x1; ++i) {
      const double dx = (i - cx) / rx, dy = (j - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) set(i, j, on);
    }
  return *this;
}

// A pixel is set when its integer coordinate lies within r of the centre, so cx=cy=0 with r=1 sets
// a five-pixel plus, because the corners are sqrt(2) away.
Mask& Mask::disc(double cx, double cy, double r, bool on) {
  for (int j = int(std::floor(cy - r)); j <= int(std::ceil(cy + r)); ++j)
    for (int i = int(std::floor(cx - r)); i <= int(std::ceil(cx + r)); ++i) {
      const double dx = i - cx, dy = j - cy;
      if (dx * dx + dy * dy <= r * r) set(i, j, on);
    }
  return *this;
}

// Each pixel is projected onto the segment, with t clamped to [0,1], and is set when it lies
// within r of the nearest point; when both ends coincide (len2 == 0), t stays 0 and the result is
// a disc at (x0, y0).
Mask& Mask::capsule(double x0, double y0, double x1, double y1, double r, bool on) {
  const double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
  const int ix0 = int(std::floor(std::min(x0, x1) - r)), ix1 = int(std::ceil(std::max(x0, x1) + r));
  const int iy0 = int(std::floor(std::min(y0, y1) - r)), iy1 = int(std::ceil(std::max(y0, y1) + r));
  for (int j = iy0; j <= iy1; ++j)
    for (int i = ix0; i <= ix1; ++i) {
      double t = len2 > 0 ? ((i - x0) * vx + (j - y0) * vy) / len2 : 0.0;
      t = std::clamp(t, 0.0, 1.0);
      const double dx = i - (x0 + t * vx), dy = j - (y0 + t * vy);
      if (dx * dx + dy * dy <= r * r) set(i, j, on);
    }
  return *this;
}

// Points come as flat x,y pairs, and a trailing odd value is ignored. Each row is sampled at its
// pixel centre y=j+0.5. The half-open crossing test counts a shared vertex once and skips
// horizontal edges, and sorted crossings are filled pairwise, which gives even-odd filling. Only
// rows 0..h_-1 and columns 0..w_-1 are scanned.
Mask& Mask::poly(std::initializer_list<double> pts, bool on) {
  std::vector<double> p(pts);
  const size_t n = p.size() / 2;
  if (n < 3) return *this;
  for (int j = 0; j < h_; ++j) {
    const double y = j + 0.5;
    std::vector<double> xs;
    for (size_t k = 0; k < n; ++k) {
      const double ax = p[2 * k], ay = p[2 * k + 1];
      const double bx = p[2 * ((k + 1) % n)], by = p[2 * ((k + 1) % n) + 1];
      if ((ay <= y && by > y) || (by <= y && ay > y)) xs.push_back(ax + (y - ay) / (by - ay) * (bx - ax));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      for (int i = 0; i < w_; ++i)
        if (i + 0.5 >= xs[k] && i + 0.5 < xs[k + 1]) set(i, j, on);
  }
  return *this;
}

// Like subtract and intersect, this walks this mask's own size, reads `o` at the same coordinates
// and returns *this, so calls chain as they do in drawLabel.
Mask& Mask::add(const Mask& o) {
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      if (o.get(i, j)) set(i, j);
  return *this;
}

Mask& Mask::subtract(const Mask& o) {
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      if (o.get(i, j)) set(i, j, false);
  return *this;
}

Mask& Mask::intersect(const Mask& o) {
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      if (!o.get(i, j)) set(i, j, false);
  return *this;
}

// The result keeps the original size; each set bit moves by (dx, dy).
Mask Mask::shifted(int dx, int dy) const {
  Mask m(w_, h_);
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      if (get(i, j)) m.set(i + dx, j + dy);
  return m;
}

// Column i goes to column w_-1-i.
Mask Mask::mirrored() const {
  Mask m(w_, h_);
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      if (get(i, j)) m.set(w_ - 1 - i, j);
  return m;
}

bool Mask::empty() const { return count() == 0; }

// Only entries of bits_ equal to 1 are counted.
int Mask::count() const { return int(std::count(bits_.begin(), bits_.end(), uint8_t(1))); }

// ---- Canvas ----

void Canvas::fill(Rgba c) { std::fill(px_.begin(), px_.end(), c); }

void Canvas::rect(int x, int y, int w, int h, Rgba c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) set(i, j, c);
}

// Draws a one-pixel border on the inside edge of the w by h box, painting each corner twice.
void Canvas::frame(int x, int y, int w, int h, Rgba c) {
  hline(x, x + w - 1, y, c);
  hline(x, x + w - 1, y + h - 1, c);
  vline(x, y, y + h - 1, c);
  vline(x + w - 1, y, y + h - 1, c);
}

// The ends may come in either order, and both are drawn.
void Canvas::hline(int x0, int x1, int y, Rgba c) {
  for (int i = std::min(x0, x1); i <= std::max(x0, x1); ++i) set(i, y, c);
}

void Canvas::vline(int x, int y0, int y1, Rgba c) {
  for (int j = std::min(y0, y1); j <= std::max(y0, y1); ++j) set(x, j, c);
}

// Bresenham's line with one combined error term (dy is negative), drawing both endpoints. Example:
// (0,0) to (3,1) starts with err=2 and sets (0,0), (1,0), (2,1), (3,1).
void Canvas::line(int x0, int y0, int x1, int y1, Rgba c) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void Canvas::paint(const Mask& m, Rgba c) {
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      if (m.get(i, j)) set(i, j, c);
}

// The rules are applied in order and later ones win. The interior takes r[2], bottom or right
// edges r[1], top or left edges r[3], and a top-left corner or a top edge with two clear rows
// above (not also a bottom edge) r[4]. A bottom-right corner takes r[0]. When ink is opaque, the
// 4-neighbours just outside the mask are inked.
void Canvas::shade(const Mask& m, const Ramp& r, Rgba ink) {
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i) {
      if (!m.get(i, j)) continue;
      const bool up = !m.get(i, j - 1), left = !m.get(i - 1, j);
      const bool down = !m.get(i, j + 1), right = !m.get(i + 1, j);
      Rgba c = r[2];
      if (down || right) c = r[1];
      if (up || left) c = r[3];
      if ((up && left) || (up && !m.get(i, j - 2) && !down)) c = r[4];
      if (down && right) c = r[0];
      set(i, j, c);
    }
  if (ink.a == 0) return;
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      if (!m.get(i, j) && (m.get(i - 1, j) || m.get(i + 1, j) || m.get(i, j - 1) || m.get(i, j + 1)))
        set(i, j, ink);
}

// t runs from 1 at row y0 to 0 at row y1, is clamped and scaled by hi-lo, and its fraction in
// sixteenths decides through dither whether to step one entry up. Example: lo=1, hi=4, y0=10,
// y1=20, row 15 gives t=1.5, so k=1 with frac=8, and half the cells use r[2] and half use r[3].
// When y1 <= y0, every pixel takes r[hi].
void Canvas::gradient(const Mask& m, const Ramp& r, int lo, int hi, int y0, int y1) {
  const int steps = hi - lo;
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i) {
      if (!m.get(i, j)) continue;
      double t = y1 > y0 ? double(y1 - j) / double(y1 - y0) : 1.0;  // 1 at the top
      t = std::clamp(t, 0.0, 1.0) * steps;
      int k = int(t);
      const int frac = int((t - k) * 16.0);
      if (k < steps && dither(i, j, frac)) ++k;
      set(i, j, r[std::clamp(lo + k, 0, 4)]);
    }
}

// Ring pixels are collected in a separate buffer before painting, so fresh outline pixels do not
// count as solid and the outline stays one pixel wide.
void Canvas::outline(Rgba c) {
  std::vector<uint8_t> ring(px_.size(), 0);
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      if (!solid(i, j) && (solid(i - 1, j) || solid(i + 1, j) || solid(i, j - 1) || solid(i, j + 1)))
        ring[size_t(j) * w_ + i] = 1;
  for (size_t k = 0; k < ring.size(); ++k)
    if (ring[k]) px_[k] = c;
}

// Only solid source pixels are copied, so transparent ones leave the destination unchanged.
void Canvas::blit(const Canvas& src, int x, int y) {
  for (int j = 0; j < src.h(); ++j)
    for (int i = 0; i < src.w(); ++i)
      if (src.solid(i, j)) set(x + i, y + j, src.get(i, j));
}

Canvas Canvas::crop(int x, int y, int w, int h) const {
  Canvas c(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) c.set(i, j, get(x + i, y + j));
  return c;
}

Canvas Canvas::mirrored() const {
  Canvas c(w_, h_);
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i) c.set(w_ - 1 - i, j, get(i, j));
  return c;
}

Canvas Canvas::flipped() const {
  Canvas c(w_, h_);
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i) c.set(i, h_ - 1 - j, get(i, j));
  return c;
}

// Each solid pixel takes to[k] for the first matching from[k], and the break stops it from being
// remapped again when to[k] equals a later entry of `from`.
void Canvas::recolor(const Ramp& from, const Ramp& to) {
  for (auto& p : px_)
    for (int k = 0; k < 5; ++k)
      if (p.solid() && p == from[k]) {
        p = to[k];
        break;
      }
}

// The whole value is compared, alpha included.
void Canvas::recolor(Rgba from, Rgba to) {
  for (auto& p : px_)
    if (p == from) p = to;
}

Mask Canvas::solidMask() const {
  Mask m(w_, h_);
  for (int j = 0; j < h_; ++j)
    for (int i = 0; i < w_; ++i)
      if (solid(i, j)) m.set(i, j);
  return m;
}

// ---- noise, dither, colour ----

uint32_t hash3(int x, int y, uint32_t seed) {
  // Multiply and xor-shift rounds spread the combined inputs, so neighbouring coordinates give
  // unrelated values, and the same inputs always give the same hash.
  uint32_t h = seed * 0x9E3779B1u ^ uint32_t(x) * 0x85EBCA77u ^ uint32_t(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// The low 24 bits divided by 2^24 give a value in [0, 1).
double noise01(int x, int y, uint32_t seed) { return (hash3(x, y, seed) & 0xFFFFFF) / double(0x1000000); }

// Lattice points lie every `cell` units and take noise01 values, which are blended bilinearly with
// smoothstep weights. Example: x=5 with cell=4 gives x0=1, tx=0.25 and a weight of 0.15625.
double valueNoise(double x, double y, double cell, uint32_t seed) {
  const double fx = x / cell, fy = y / cell;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const double tx = fx - x0, ty = fy - y0;
  auto s = [](double t) { return t * t * (3 - 2 * t); };
  const double a = noise01(x0, y0, seed), b = noise01(x0 + 1, y0, seed);
  const double c = noise01(x0, y0 + 1, seed), d = noise01(x0 + 1, y0 + 1, seed);
  const double top = a + (b - a) * s(tx), bottom = c + (d - c) * s(tx);
  return top + (bottom - top) * s(ty);
}

// A 4x4 Bayer matrix holds the thresholds 0..15, so `level` k is true at k of every 16 cells: 0
// gives none and 16 gives all. The mask with 3 also wraps negative coordinates into 0..3.
bool dither(int x, int y, int level) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return kBayer[y & 3][x & 3] < level;
}

// Each channel is interpolated and rounded, and alpha is always 255.
Rgba mix(Rgba a, Rgba b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto m = [t](uint8_t p, uint8_t q) { return uint8_t(std::lround(p + (q - p) * t)); };
  return Rgba{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// ---- text ----

int textWidth(std::string_view text, int scale) { return int(text.size()) * 8 * scale; }

// Each character advances 8*scale pixels, and codes outside 32..127 draw as '?'. Each set font
// bit, most significant bit leftmost, becomes a scale by scale square.
Mask textMask(int w, int h, std::string_view text, int x, int y, int scale) {
  Mask m(w, h);
  for (size_t k = 0; k < text.size(); ++k) {
    int ch = static_cast<unsigned char>(text[k]);
    if (ch < 32 || ch > 127) ch = '?';
    const uint8_t* rows = plat::kFont8x16[ch - 32];
    for (int row = 0; row < 16; ++row)
      for (int bit = 0; bit < 8; ++bit)
        if (rows[row] & (0x80 >> bit)) m.rect(x + (int(k) * 8 + bit) * scale, y + row * scale, scale, scale);
  }
  return m;
}

void drawText(Canvas& c, std::string_view text, int x, int y, Rgba col, int scale) {
  c.paint(textMask(c.w(), c.h(), text, x, y, scale), col);
}

// The ring is one pixel around the glyphs, with extra offsets down and down-right for a heavier
// lower edge. It is painted in ink first, and the text is then painted over it.
void drawLabel(Canvas& c, std::string_view text, int x, int y, Rgba col, int scale) {
  const Mask m = textMask(c.w(), c.h(), text, x, y, scale);
  Mask ring = m.shifted(1, 0);
  ring.add(m.shifted(-1, 0)).add(m.shifted(0, 1)).add(m.shifted(0, -1)).add(m.shifted(1, 1));
  ring.add(m.shifted(0, 2)).add(m.shifted(1, 2));
  c.paint(ring, pal::kInk);
  c.paint(m, col);
}

// The layers are painted in order so that later ones cover earlier ones: a drop shadow offset by
// scale, a two-pixel ink ring, then a gradient over glyph rows 3 to 13 of the 16-row cell, then
// the rim.
void drawTitleText(Canvas& c, std::string_view text, int x, int y, int scale, const Ramp& r) {
  const Mask m = textMask(c.w(), c.h(), text, x, y, scale);
  Mask shadow = m.shifted(scale, scale);
  shadow.add(m.shifted(scale / 2, scale));
  c.paint(shadow, r[0]);
  Mask ring = m.shifted(1, 0);
  ring.add(m.shifted(-1, 0)).add(m.shifted(0, 1)).add(m.shifted(0, -1));
  ring.add(m.shifted(2, 0)).add(m.shifted(0, 2)).add(m.shifted(-2, 0)).add(m.shifted(0, -2));
  ring.add(m.shifted(1, 1)).add(m.shifted(-1, -1)).add(m.shifted(1, -1)).add(m.shifted(-1, 1));
  c.paint(ring, pal::kInk);
  c.gradient(m, r, 1, 4, y + 3 * scale, y + 13 * scale);
  // A bright rim on the top pixel row of each glyph stroke.
  for (int j = 0; j < c.h(); ++j)
    for (int i = 0; i < c.w(); ++i)
      if (m.get(i, j) && !m.get(i, j - 1)) c.set(i, j, r[4]);
}

// Frames are placed row by row using the first frame's size, and the row count rounds up: 5 frames
// in 2 columns give 3 rows, with frame 4 at column 0 of row 2.
Canvas makeSheet(const std::vector<Canvas>& frames, int cols) {
  if (frames.empty()) return Canvas();
  const int fw = frames[0].w(), fh = frames[0].h();
  const int rows = (int(frames.size()) + cols - 1) / cols;
  Canvas sheet(fw * cols, fh * rows);
  for (size_t k = 0; k < frames.size(); ++k)
    for (int j = 0; j < fh; ++j)
      for (int i = 0; i < fw; ++i)
        sheet.set(int(k % cols) * fw + i, int(k / cols) * fh + j, frames[k].get(i, j));
  return sheet;
}

}  // namespace art
