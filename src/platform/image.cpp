// Images: PNG decoding and writing, cutting sheets into frames, drawing to the
// back buffer (draw.cpp), and the pixel-exact overlap test.
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>

#include "platform/open_file.h"
#include "platform/platform.h"
#include "platform/prefetch.h"

namespace plat {
namespace {

// Everything one libpng read or write touches, as plain data. The functions
// that call setjmp keep no C++ object with a destructor alive and change no
// local variable after setjmp, and those an error jumps out of (libpng's
// callbacks and what feeds libpng) keep none either: whatever they own sits
// in this record, and the caller frees it on every path.
struct PngJob {
  FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_bytep pixels = nullptr;  // malloc'd RGBA, width * height * 4 (read only)
  png_bytepp rows = nullptr;   // malloc'd row pointers
  png_bytep piece = nullptr;   // read only: malloc'd, kPieceBytes, what is handed to libpng
  PictureBounds bounds;        // read only: refused beyond these
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  bool hasAlpha = false;
  int lastPass = 0;      // read only: the pass whose last row completes the picture
  bool lastRow = false;  // read only: the last row of the last pass has arrived
  bool ended = false;    // read only: IEND has been read
  char message[256] = {};
};

void pngError(png_structp png, png_const_charp msg) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  std::snprintf(job->message, sizeof job->message, "%s", msg ? msg : "libpng error");
  png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}  // ancillary trouble is not worth a line

void setMessage(PngJob* job, const char* msg) { std::snprintf(job->message, sizeof job->message, "%s", msg); }

// What libpng may allocate for any one chunk (decompressed or not), and the
// longest chunk besides the image data that the loader hands it: libpng
// holds such a chunk whole before reading it. A palette takes 780 bytes.
constexpr png_alloc_size_t kChunkBytesMax = 64 * 1024;
// The pieces the file is read in: a whole chunk of at most kChunkBytesMax
// with its header and CRC fits one.
constexpr size_t kPieceBytes = kChunkBytesMax + 12;
// Room in a file for everything besides the pixels: palette, tRNS and the
// chunks the loader skips (text, colour profiles, suggested palettes, ...).
// Editors keep megabytes of history in XMP, and past the rows a byte costs
// only its read (the costliest 32 MiB, all empty chunks, take a quarter of
// a second); beyond it a file is refused unread.
constexpr int64_t kOtherChunksAllowance = 32 * 1024 * 1024;

// The largest file whose pixels could need every byte: the filtered rows of
// every pass stored uncompressed, twice over (deflate's stored blocks and
// IDAT chunks split anywhere add far less), 64 bytes a row for an encoder
// that flushes and starts a chunk at every row, plus the allowance for the
// other chunks. -1 when the header is no PNG header; libpng then refuses the
// file with its own reason.
int64_t largestFileFor(const uint8_t (&head)[33]) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr uint8_t kIhdr[8] = {0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 8, kIhdr, 8) != 0) return -1;
  const auto u32 = [&](int at) {
    return int64_t(head[at]) << 24 | int64_t(head[at + 1]) << 16 | int64_t(head[at + 2]) << 8 | head[at + 3];
  };
  const int64_t width = u32(16), height = u32(20);
  const int depth = head[24], colourType = head[25], interlace = head[28];
  // Samples a pixel, by colour type (grey, -, RGB, palette, grey+alpha, -, RGBA).
  static constexpr int kChannels[7] = {1, 0, 3, 1, 2, 0, 4};
  if (colourType > 6 || kChannels[colourType] == 0 || depth < 1 || depth > 16 || interlace > 1) return -1;
  const int64_t bitsPerPixel = int64_t(kChannels[colourType]) * depth;
  // Adam7's passes: first column and row, then the steps between them.
  struct Pass {
    int x0, y0, dx, dy;
  };
  static constexpr Pass kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  int64_t filtered = 0, rows = 0;
  const auto addPass = [&](const Pass& p) {
    const int64_t w = width > p.x0 ? (width - p.x0 + p.dx - 1) / p.dx : 0;
    const int64_t h = height > p.y0 ? (height - p.y0 + p.dy - 1) / p.dy : 0;
    if (w == 0 || h == 0) return;
    filtered += h * (1 + (w * bitsPerPixel + 7) / 8);  // each row: filter byte, packed samples
    rows += h;
  };
  if (interlace) {
    for (const Pass& p : kAdam7) addPass(p);
  } else {
    addPass({0, 0, 1, 1});
  }
  return 8 + 25 + 12 + 2 * filtered + 64 * rows + kOtherChunksAllowance;
}

// Refuses a file far larger than the pixels its header declares could need,
// before libpng reads a single chunk past the header; the file is left at
// its start.
bool fitsItsPixels(PngJob* job) {
  uint8_t head[33] = {};
  const size_t got = std::fread(head, 1, sizeof head, job->file);
  std::rewind(job->file);
  struct stat st;
  if (got != sizeof head || fstat(fileno(job->file), &st) != 0) return true;  // libpng says what is wrong
  const int64_t largest = largestFileFor(head);
  if (largest < 0 || st.st_size <= largest) return true;
  std::snprintf(job->message, sizeof job->message,
                "file of %lld bytes is far larger than its pixels need (at most %lld)", (long long)st.st_size,
                (long long)largest);
  return false;
}

// The picture's header is in: the conversions to 8-bit RGBA, then room for
// the pixels. libpng calls this at the first IDAT chunk.
void pngInfo(png_structp png, png_infop info) {
  auto* job = static_cast<PngJob*>(png_get_progressive_ptr(png));
  // The header's size, checked before a single row is decoded.
  if (int64_t(png_get_image_width(png, info)) * png_get_image_height(png, info) > job->bounds.maxPixels)
    png_error(png, "picture larger than the game can use");

  const int colourType = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  job->hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || trns;

  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (trns) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_strip_16(png);
  if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  if (!job->hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  job->lastPass = png_get_interlace_type(png, info) == PNG_INTERLACE_NONE ? 0 : 6;

  job->width = png_get_image_width(png, info);
  job->height = png_get_image_height(png, info);
  const size_t stride = size_t(job->width) * 4;
  if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row layout after conversion");
  job->pixels = static_cast<png_bytep>(std::malloc(stride * job->height));
  job->rows = static_cast<png_bytepp>(std::malloc(sizeof(png_bytep) * job->height));
  if (!job->pixels || !job->rows) png_error(png, "out of memory");
  for (png_uint_32 y = 0; y < job->height; ++y) job->rows[y] = job->pixels + stride * y;
}

// One row of one pass. With the interlace handling on, libpng reports every
// row of the picture in each pass (new_row null where the pass has nothing
// for it), so the picture is complete at the last row of the last pass:
// pass 6 of an interlaced picture, pass 0 of any other.
void pngRow(png_structp png, png_bytep newRow, png_uint_32 row, int pass) {
  auto* job = static_cast<PngJob*>(png_get_progressive_ptr(png));
  if (!job->rows || row >= job->height) png_error(png, "row outside the picture");
  png_progressive_combine_row(png, job->rows[row], newRow);
  if (pass == job->lastPass && row == job->height - 1) job->lastRow = true;
}

void pngEnd(png_structp png, png_infop) { static_cast<PngJob*>(png_get_progressive_ptr(png))->ended = true; }

uint32_t bigEndian32(const png_byte* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// A chunk libpng never needs, with a proper name (four letters; libpng
// refuses any other): before the image data an ancillary one (a lower-case
// first letter) but tRNS, after it any but IDAT and IEND, as nothing after
// the image data bears on the pixels.
bool passedOver(const png_byte* type, bool afterImageData) {
  for (int i = 0; i < 4; ++i)
    if (!((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z'))) return false;
  if (afterImageData) return std::memcmp(type, "IDAT", 4) != 0 && std::memcmp(type, "IEND", 4) != 0;
  return (type[0] & 0x20) != 0 && std::memcmp(type, "tRNS", 4) != 0;
}

// Hands `count` bytes of the file to libpng in pieces; false at the end of
// the file.
bool handOn(PngJob* job, uint64_t count) {
  while (count > 0) {
    const size_t want = size_t(std::min<uint64_t>(count, kPieceBytes));
    const size_t got = std::fread(job->piece, 1, want, job->file);
    if (got > 0) png_process_data(job->png, job->info, job->piece, got);
    if (got < want) return false;
    count -= got;
  }
  return true;
}

// Moves `count` bytes on in the file: a short run is read (from stdio's
// buffer, where a seek would be a call to the system), a long one sought
// past; a seek past the end shows at the next read. False at the end of
// the file.
bool passOver(PngJob* job, uint64_t count) {
  if (count <= kPieceBytes) return std::fread(job->piece, 1, size_t(count), job->file) == count;
  return std::fseek(job->file, long(count), SEEK_CUR) == 0;
}

// Reads the file chunk by chunk up to IEND. libpng gets the signature and
// every chunk that bears on the pixels (before the image data IHDR, PLTE,
// tRNS and any critical chunk it does not know, which it refuses; then IDAT
// and IEND), and checks each one's CRC and order; every other chunk is
// passed over here, so libpng never holds, keeps or inflates one. libpng
// inflates the image data only up to the last row (past it at most one
// row's worth, then it ends the stream), so the rest of the data costs its
// read and CRC.
bool feedChunks(PngJob* job) {
  if (!handOn(job, 8)) return false;
  bool afterImageData = false;
  for (bool first = true; !job->ended; first = false) {
    png_byte head[8];
    if (std::fread(head, 1, 8, job->file) != 8) return false;
    const uint32_t length = bigEndian32(head);
    if (!first && length <= PNG_UINT_31_MAX && passedOver(head + 4, afterImageData)) {
      if (!passOver(job, uint64_t(length) + 4)) return false;
      continue;
    }
    png_process_data(job->png, job->info, head, 8);  // libpng checks the length and the name
    const bool imageData = std::memcmp(head + 4, "IDAT", 4) == 0;
    afterImageData = afterImageData || imageData;
    if (!imageData && length > kChunkBytesMax) {
      std::snprintf(job->message, sizeof job->message, "%.4s chunk of %u bytes, more than a picture needs",
                    reinterpret_cast<const char*>(head + 4), unsigned(length));
      return false;
    }
    if (!handOn(job, uint64_t(length) + 4)) return false;
  }
  return true;
}

// Decodes job->file into job->pixels as 8-bit RGBA. No gamma is applied:
// the samples are taken as the file stores them, so of the chunks besides
// the pixels only the palette and tRNS are read.
bool readPng(PngJob* job) {
  if (!fitsItsPixels(job)) return false;
  job->piece = static_cast<png_bytep>(std::malloc(kPieceBytes));
  if (!job->piece) {
    setMessage(job, "out of memory");
    return false;
  }
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_user_limits(job->png, png_uint_32(job->bounds.maxWidth), png_uint_32(job->bounds.maxHeight));
  // libpng never sees a chunk besides those feedChunks hands on; should it,
  // it neither keeps nor inflates one. A negative count names every chunk
  // but IHDR, PLTE, tRNS, IDAT and IEND.
  png_set_keep_unknown_chunks(job->png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_chunk_malloc_max(job->png, kChunkBytesMax);
  png_set_chunk_cache_max(job->png, 1);  // 1: no text, sPLT or unknown chunk is ever stored
  png_set_progressive_read_fn(job->png, job, pngInfo, pngRow, pngEnd);
  if (feedChunks(job)) {
    if (job->lastRow) return true;
    setMessage(job, "image data ends before the last row");
  } else if (job->message[0] == '\0') {
    setMessage(job, !job->rows      ? "file ends before its image data"
                    : !job->lastRow ? "file ends before the last row"
                                    : "file ends before its IEND chunk");
  }
  return false;
}

bool writeRows(PngJob* job) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_init_io(job->png, job->file);
  png_set_IHDR(job->png, job->info, job->width, job->height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(job->png, job->info);
  png_write_image(job->png, job->rows);
  png_write_end(job->png, nullptr);
  return true;
}

bool validHandle(int32_t handle, size_t count) { return handle > 0 && size_t(handle) <= count; }

}  // namespace

PictureBounds pictureBounds() { return {2 * kScreenW, 2 * kScreenH, int64_t(4) * kScreenW * kScreenH}; }

PictureBounds sheetBounds(int w, int h, int64_t frames) {
  const PictureBounds whole = pictureBounds();
  if (w <= 0 || h <= 0 || frames <= 0) return whole;  // cutSheet refuses these with its own reason
  const int64_t wide = std::min<int64_t>(int64_t(w) * frames, INT32_MAX);
  const int64_t tall = std::min<int64_t>(int64_t(h) * frames, INT32_MAX);
  const int64_t area = 2 * int64_t(w) * h * frames;
  return {int(std::max<int64_t>(wide, whole.maxWidth)), int(std::max<int64_t>(tall, whole.maxHeight)),
          std::max(area, whole.maxPixels)};
}

bool decodePng(const std::string& path, const PictureBounds& bounds, int& w, int& h,
               std::vector<uint8_t>& rgba, std::string& why) {
  PngJob job;
  job.bounds = bounds;
  job.file = openRegularFile(path, why);
  if (!job.file) return false;
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, pngError, pngWarning);
  if (job.png) job.info = png_create_info_struct(job.png);
  bool ok = false;
  if (!job.png || !job.info) {
    setMessage(&job, "out of memory");
  } else {
    ok = readPng(&job);
  }
  png_destroy_read_struct(&job.png, &job.info, nullptr);
  std::fclose(job.file);
  std::free(job.rows);
  std::free(job.piece);
  const std::unique_ptr<png_byte, decltype(&std::free)> pixels(job.pixels, &std::free);
  if (ok) {
    w = int(job.width);
    h = int(job.height);
    const size_t count = size_t(job.width) * job.height;
    try {
      rgba.assign(job.pixels, job.pixels + count * 4);
    } catch (const std::bad_alloc&) {
      why = "out of memory";
      return false;
    }
    // A picture without an alpha channel (and without tRNS) takes pure black
    // as transparent; one with alpha keeps it, so its black stays solid.
    if (!job.hasAlpha) {
      for (size_t i = 0; i < count * 4; i += 4)
        if (rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0) rgba[i + 3] = 0;
    }
  } else {
    why = job.message;
  }
  return ok;
}

bool cutSheet(const std::vector<uint8_t>& rgba, int sheetW, int sheetH, int w, int h, int n, Image& out,
              std::string& why, bool keepRgba) {
  if (w <= 0 || h <= 0) {
    why = "frame size must be at least 1 x 1";
    return false;
  }
  if (n <= 0) {
    why = "frame count must be at least 1";
    return false;
  }
  if (sheetW < 0 || sheetH < 0 || rgba.size() != size_t(sheetW) * size_t(sheetH) * 4) {
    why = "pixel data does not match the sheet size";
    return false;
  }
  const int across = sheetW / w;
  if (int64_t(across) * (sheetH / h) < n) {
    why = "sheet holds fewer than " + std::to_string(n) + " whole frames";
    return false;
  }
  Image im;
  im.width = w;
  im.height = h;
  im.frames = n;
  const size_t area = size_t(w) * size_t(h);
  if (keepRgba) im.rgba.assign(size_t(n), std::vector<uint8_t>(area * 4));
  im.rgb565.assign(size_t(n), std::vector<uint16_t>(area));
  im.solid.assign(size_t(n), std::vector<uint8_t>(area));
  for (int f = 0; f < n; ++f) {
    const size_t x0 = size_t(f % across) * size_t(w);
    const size_t y0 = size_t(f / across) * size_t(h);
    for (size_t y = 0; y < size_t(h); ++y) {
      const uint8_t* p = rgba.data() + ((y0 + y) * size_t(sheetW) + x0) * 4;
      if (keepRgba)
        std::copy(p, p + size_t(w) * 4, im.rgba[size_t(f)].begin() + ptrdiff_t(y * size_t(w) * 4));
      uint16_t* color = im.rgb565[size_t(f)].data() + y * size_t(w);
      uint8_t* solid = im.solid[size_t(f)].data() + y * size_t(w);
      for (size_t x = 0; x < size_t(w); ++x, p += 4) {
        color[x] = uint16_t((p[0] >> 3) << 11 | (p[1] >> 2) << 5 | (p[2] >> 3));
        solid[x] = p[3] >= 128 ? 1 : 0;
      }
    }
  }
  findRuns(im);
  out = std::move(im);
  return true;
}

bool writePng(const std::string& path, int w, int h, const uint8_t* rgba, std::string& why) {
  if (w <= 0 || h <= 0 || !rgba) {
    why = "nothing to write";
    return false;
  }
  PngJob job;
  job.width = png_uint_32(w);
  job.height = png_uint_32(h);
  job.file = std::fopen(path.c_str(), "wb");
  if (!job.file) {
    why = std::strerror(errno);
    return false;
  }
  job.rows = static_cast<png_bytepp>(std::malloc(sizeof(png_bytep) * size_t(h)));
  if (job.rows) {
    for (int y = 0; y < h; ++y) job.rows[y] = const_cast<png_bytep>(rgba + size_t(y) * size_t(w) * 4);
    job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, pngError, pngWarning);
  }
  if (job.png) job.info = png_create_info_struct(job.png);
  bool ok = false;
  if (!job.png || !job.info) {
    setMessage(&job, "out of memory");
  } else {
    ok = writeRows(&job);
  }
  png_destroy_write_struct(&job.png, &job.info);
  std::free(job.rows);
  if (std::fclose(job.file) != 0 && ok) {
    setMessage(&job, std::strerror(errno));
    ok = false;
  }
  if (!ok) {
    why = job.message;
    std::remove(path.c_str());  // never leave half a picture behind
  }
  return ok;
}

namespace {

// Decodes `file` and cuts frames first .. first + n - 1, or the whole picture
// as one frame when `whole`. False with the reason in `why`.
bool loadSheet(const std::string& file, bool whole, int w, int h, int first, int n, Image& out,
               std::string& why) {
  if (!whole && (first < 0 || n <= 0 || int64_t(first) + n > INT32_MAX)) {
    why = "no frames " + std::to_string(first) + " to " + std::to_string(int64_t(first) + n - 1);
    return false;
  }
  int sheetW = 0, sheetH = 0;
  std::vector<uint8_t> rgba;
  const PictureBounds bounds = whole ? pictureBounds() : sheetBounds(w, h, int64_t(first) + n);
  if (!decodePng(file, bounds, sheetW, sheetH, rgba, why)) return false;
  // Drawing and the overlap test use only the 565 colours and the solid
  // pixels: the RGBA of the frames is not kept.
  if (whole) return cutSheet(rgba, sheetW, sheetH, sheetW, sheetH, 1, out, why, false);
  // Frames before `first` are cut too and then dropped (the game passes 0).
  if (!cutSheet(rgba, sheetW, sheetH, w, h, first + n, out, why, false)) return false;
  out.rgb565.erase(out.rgb565.begin(), out.rgb565.begin() + first);
  out.solid.erase(out.solid.begin(), out.solid.begin() + first);
  out.runs.erase(out.runs.begin(), out.runs.begin() + first);
  out.frames = n;
  return true;
}

void warnLoad(std::string_view path, const std::string& why) {
  std::string shown(path);
  std::replace(shown.begin(), shown.end(), '\\', '/');
  std::cerr << "warning: cannot load image " << shown << ": " << why << "\n";
}

}  // namespace

// loadSheet with every allocation failure turned into a refusal.
bool loadSheetSafely(const std::string& file, bool whole, int w, int h, int first, int n, Image& out,
                     std::string& why) {
  try {
    return loadSheet(file, whole, w, h, first, n, out, why);
  } catch (const std::bad_alloc&) {
    why = "out of memory";
  } catch (const std::length_error&) {
    why = "out of memory";
  }
  out = Image{};
  return false;
}

int32_t Platform::LoadImage(std::string_view path, int) { return loadPicture(path, true, 0, 0, 0, 1); }

int32_t Platform::LoadAnimImage(std::string_view path, int w, int h, int first, int n, int) {
  return loadPicture(path, false, w, h, first, n);
}

int32_t Platform::loadPicture(std::string_view path, bool whole, int w, int h, int first, int n) {
  const std::string file = resolve(path);
  Decoded d = takeOrDecode(whole ? PrefetchJob{PrefetchJob::Picture, file}
                                 : PrefetchJob{PrefetchJob::Sheet, file, w, h, first, n});
  if (!d.ok) {
    warnLoad(path, d.why);
    return 0;
  }
  images_.push_back(std::move(d.image));
  return int32_t(images_.size());
}

std::vector<uint8_t> Platform::backBufferRgba() const {
  const size_t count = size_t(kScreenW) * kScreenH;
  std::vector<uint8_t> out(count * 4);
  for (size_t i = 0; i < count; ++i) {
    const unsigned r = back_[i] >> 11, g = (back_[i] >> 5) & 63, b = back_[i] & 31;
    out[i * 4] = uint8_t(r << 3 | r >> 2);
    out[i * 4 + 1] = uint8_t(g << 2 | g >> 4);
    out[i * 4 + 2] = uint8_t(b << 3 | b >> 2);
    out[i * 4 + 3] = 255;
  }
  return out;
}

const Image* Platform::image(int32_t handle) const {
  return validHandle(handle, images_.size()) ? &images_[size_t(handle) - 1] : nullptr;
}

bool Platform::ImagesCollide(int32_t image1, int x1, int y1, int frame1, int32_t image2, int x2, int y2,
                             int frame2) {
  if (!validHandle(image1, images_.size()) || !validHandle(image2, images_.size())) fatal("ImagesCollide");
  const Image& a = images_[size_t(image1) - 1];
  const Image& b = images_[size_t(image2) - 1];
  if (frame1 < 0 || frame1 >= a.frames || frame2 < 0 || frame2 >= b.frames) return false;
  // Only the rectangle both placed frames cover can hold a shared pixel. It
  // is not cut to the screen: positions off the screen count the same way.
  const int64_t left = std::max<int64_t>(x1, x2);
  const int64_t right = std::min<int64_t>(int64_t(x1) + a.width, int64_t(x2) + b.width);
  const int64_t top = std::max<int64_t>(y1, y2);
  const int64_t bottom = std::min<int64_t>(int64_t(y1) + a.height, int64_t(y2) + b.height);
  if (left >= right || top >= bottom) return false;
  const int span = int(right - left);
  const uint8_t* solidA = a.solid[size_t(frame1)].data();
  const uint8_t* solidB = b.solid[size_t(frame2)].data();
  for (int64_t sy = top; sy < bottom; ++sy) {
    const uint8_t* pa = solidA + size_t((sy - y1) * a.width + (left - x1));
    const uint8_t* pb = solidB + size_t((sy - y2) * b.width + (left - x2));
    for (int i = 0; i < span; ++i)
      if (pa[i] & pb[i]) return true;
  }
  return false;
}

}  // namespace plat
