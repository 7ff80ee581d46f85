// The artwork's PNG writer (libpng), deterministic and quantised to RGB565.
#include "png_out.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace art {

// Pixels with alpha below 128 become fully clear; the rest become opaque, each channel rounded to
// the nearest 5- or 6-bit level and widened back to 8 bits by repeating its high bits. For
// example, red 200 at 5 bits gives k = (200 * 31 + 127) / 255 = 24, written as (24 << 3) | (24 >>
// 2) = 198.
Rgba snap565(Rgba c) {
  if (!c.solid()) return kClear;
  auto q = [](uint8_t v, int bits) {
    const unsigned max = (1u << bits) - 1;
    const unsigned k = (v * max + 127) / 255;
    return uint8_t((k << (8 - bits)) | (k >> (2 * bits - 8)));
  };
  return Rgba{q(c.r, 5), q(c.g, 6), q(c.b, 5), 255};
}

namespace {

// libpng reports an error by jumping back to the setjmp point, which frees the encoder state and
// returns false with `error` set.
bool writeTo(FILE* f, const Canvas& c, std::string& error) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) {
    error = "cannot start the PNG encoder";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  std::vector<uint8_t> rows(size_t(c.w()) * c.h() * 4);
  std::vector<png_bytep> rowPtrs(c.h());
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    error = "the PNG encoder failed";
    return false;
  }
  for (int y = 0; y < c.h(); ++y) {
    for (int x = 0; x < c.w(); ++x) {
      // Each pixel passes through snap565, so the file holds exactly the colours snap565 reports.
      const Rgba p = snap565(c.get(x, y));
      uint8_t* o = &rows[(size_t(y) * c.w() + x) * 4];
      o[0] = p.r, o[1] = p.g, o[2] = p.b, o[3] = p.a;
    }
    rowPtrs[y] = &rows[size_t(y) * c.w() * 4];
  }
  png_init_io(png, f);
  // The settings are fixed and no time chunk is written, so the same canvas always encodes to the
  // same bytes.
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, c.w(), c.h(), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rowPtrs.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

// The picture is written under path + ".tmp" and renamed only after encoding and closing succeed.
// Any failure removes the temporary file and leaves `path` untouched. An empty canvas is rejected
// before any file is opened.
bool pngOut(const std::string& path, const Canvas& c, std::string& error) {
  if (c.w() <= 0 || c.h() <= 0) {
    error = path + ": empty picture";
    return false;
  }
  const std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    error = path + ": cannot write (" + std::strerror(errno) + ")";
    return false;
  }
  std::string why;
  const bool ok = writeTo(f, c, why);
  // fclose is checked on its own because buffered data may fail to flush only on close; that
  // failure counts even when encoding succeeded.
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed) {
    std::remove(tmp.c_str());
    error = path + ": " + (ok ? std::string("cannot finish the file") : why);
    return false;
  }
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    error = path + ": cannot rename into place (" + std::strerror(errno) + ")";
    return false;
  }
  return true;
}

}  // namespace art
