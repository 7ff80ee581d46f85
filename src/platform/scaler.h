// The picture scaled into a window's own pixels on the processor: the
// largest whole factor that fits, centred, nearest neighbour, black borders.
// The SDL backend uses it where no graphics card draws for it.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

// How a window stores a pixel: 2, 3 or 4 bytes, read as a little-endian
// whole number in which each colour (and alpha, if any) has its mask.
struct PixelLayout {
  int bytes = 4;
  uint32_t red = 0x00FF0000;
  uint32_t green = 0x0000FF00;
  uint32_t blue = 0x000000FF;
  uint32_t alpha = 0;
  bool operator==(const PixelLayout&) const = default;
};

// Where the picture lies in a window: each picture pixel a `scale` x `scale`
// block, its top-left corner at window pixel (x, y). Negative x or y: the
// window is smaller than the picture, which shows its middle.
struct Placement {
  int scale = 1;
  int x = 0;
  int y = 0;
  bool operator==(const Placement&) const = default;
};

// The largest whole scale at which a picture of `pictureW` x `pictureH`
// fits a window of `windowW` x `windowH`, at least 1, centred; a window too
// small for the picture cuts it evenly on both sides.
Placement placePicture(int pictureW, int pictureH, int windowW, int windowH);

// The picture pixel under window pixel (wx, wy), held to the picture.
void pictureAt(const Placement& at, int pictureW, int pictureH, int wx, int wy, int& x, int& y);

// A rectangle of window pixels.
struct PixelRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const PixelRect&) const = default;
};

// Window pixels as the scaler writes them: `pitch` bytes from one row to
// the next.
struct WindowPixels {
  uint8_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
};

class Scaler {
 public:
  Scaler();

  // Makes the table of the 65,536 RGB565 colours in `layout`: each 5- or
  // 6-bit sample widened to 8 bits by repeating its top bits (as the
  // headless back buffer's RGBA does), then cut to the layout's bits;
  // alpha, if the layout has one, opaque.
  void setLayout(const PixelLayout& layout);
  const PixelLayout& layout() const { return layout_; }

  // `rgb565` in the layout's pixel (black: 0 with alpha opaque).
  uint32_t pixel(uint16_t rgb565) const { return table_[rgb565]; }

  // Draws the RGB565 picture of `w` x `h` into the window at `at`, each of
  // its rows converted once and copied for the other rows of its block;
  // what falls outside the window is left out. Returns the window
  // rectangle written.
  PixelRect draw(const uint16_t* rgb565, int w, int h, const WindowPixels& window,
                 const Placement& at) const {
    return drawRows(rgb565, w, h, window, at, 0, h);
  }
  // The same for picture rows [firstRow, firstRow + rowCount) alone.
  PixelRect drawRows(const uint16_t* rgb565, int w, int h, const WindowPixels& window, const Placement& at,
                     int firstRow, int rowCount) const;

  // Fills the whole window with black.
  void clear(const WindowPixels& window) const;

 private:
  PixelLayout layout_;
  std::vector<uint32_t> table_;
};

}  // namespace plat
