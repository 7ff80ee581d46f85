// Small pixel-art drawing helpers: an RGBA canvas, shape masks, ramp shading
// with a light from the top left, outlines, ordered dithering, seeded noise
// and text in the game's own 8 x 16 font.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "palette.h"

namespace art {

// A set of pixels to paint, built from shapes. Coordinates outside are ignored.
class Mask {
 public:
  Mask(int w, int h) : w_(w), h_(h), bits_(size_t(w) * h, 0) {}
  int w() const { return w_; }
  int h() const { return h_; }
  bool get(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_ && bits_[size_t(y) * w_ + x]; }
  void set(int x, int y, bool on = true) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) bits_[size_t(y) * w_ + x] = on;
  }
  Mask& rect(int x, int y, int w, int h, bool on = true);
  // Filled ellipse inside the box x0..x1, y0..y1 (inclusive).
  Mask& ellipse(int x0, int y0, int x1, int y1, bool on = true);
  Mask& disc(double cx, double cy, double r, bool on = true);
  // Every pixel whose centre lies within r of the segment (a thick line, round ends).
  Mask& capsule(double x0, double y0, double x1, double y1, double r, bool on = true);
  // Filled polygon (pixel centres inside), points as x0, y0, x1, y1, ...
  Mask& poly(std::initializer_list<double> pts, bool on = true);
  Mask& add(const Mask& o);
  Mask& subtract(const Mask& o);
  Mask& intersect(const Mask& o);
  Mask shifted(int dx, int dy) const;
  Mask mirrored() const;
  bool empty() const;
  int count() const;

 private:
  int w_, h_;
  std::vector<uint8_t> bits_;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int w, int h, Rgba fill = kClear) : w_(w), h_(h), px_(size_t(w) * h, fill) {}
  int w() const { return w_; }
  int h() const { return h_; }
  Rgba get(int x, int y) const {
    return (x >= 0 && y >= 0 && x < w_ && y < h_) ? px_[size_t(y) * w_ + x] : kClear;
  }
  void set(int x, int y, Rgba c) {
    if (x >= 0 && y >= 0 && x < w_ && y < h_) px_[size_t(y) * w_ + x] = c;
  }
  bool solid(int x, int y) const { return get(x, y).solid(); }
  const std::vector<Rgba>& pixels() const { return px_; }

  void fill(Rgba c);
  void rect(int x, int y, int w, int h, Rgba c);
  void frame(int x, int y, int w, int h, Rgba c);  // 1-pixel rectangle outline
  void hline(int x0, int x1, int y, Rgba c);
  void vline(int x, int y0, int y1, Rgba c);
  void line(int x0, int y0, int x1, int y1, Rgba c);
  void paint(const Mask& m, Rgba c);
  // Paints the mask shaded with the ramp: lit edges up and left, shadowed
  // edges down and right, base inside; `ink` ring around it unless clear.
  void shade(const Mask& m, const Ramp& r, Rgba ink = pal::kInk);
  // Vertical gradient over the mask through ramp steps lo..hi (top = hi),
  // blended with a 4 x 4 ordered dither.
  void gradient(const Mask& m, const Ramp& r, int lo, int hi, int y0, int y1);
  // A 1-pixel ring of `c` around every solid pixel (4-neighbours), outside it.
  void outline(Rgba c);
  void blit(const Canvas& src, int x, int y);  // solid pixels only
  Canvas crop(int x, int y, int w, int h) const;
  Canvas mirrored() const;
  Canvas flipped() const;  // upside down
  // Replaces each solid pixel colour found in `from` with the same step of `to`.
  void recolor(const Ramp& from, const Ramp& to);
  void recolor(Rgba from, Rgba to);
  Mask solidMask() const;

 private:
  int w_ = 0, h_ = 0;
  std::vector<Rgba> px_;
};

// Seeded integer hash of a point: the artwork's only source of "randomness".
uint32_t hash3(int x, int y, uint32_t seed);
// 0..1 from the hash.
double noise01(int x, int y, uint32_t seed);
// Smooth value noise 0..1 with the given cell size.
double valueNoise(double x, double y, double cell, uint32_t seed);
// True where a 4 x 4 ordered dither of `level` / 16 coverage sets a pixel.
bool dither(int x, int y, int level);
// Colour mix t = 0..1 (for glows drawn in code; quantised when written).
Rgba mix(Rgba a, Rgba b, double t);

// Text in the game's 8 x 16 font, each glyph pixel a scale x scale block.
int textWidth(std::string_view text, int scale = 1);
Mask textMask(int w, int h, std::string_view text, int x, int y, int scale = 1);
void drawText(Canvas& c, std::string_view text, int x, int y, Rgba col, int scale = 1);
// Text with a 1-pixel ink ring and a drop shadow one pixel down-right.
void drawLabel(Canvas& c, std::string_view text, int x, int y, Rgba col, int scale = 1);
// Big title text: vertical ramp fill, ink outline and a hard shadow.
void drawTitleText(Canvas& c, std::string_view text, int x, int y, int scale, const Ramp& r);

// A sheet of equal frames, `cols` per row, row by row from the top left.
Canvas makeSheet(const std::vector<Canvas>& frames, int cols);

}  // namespace art
