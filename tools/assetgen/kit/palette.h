// The artwork's colours: one small palette of five-step ramps, dark to light.
//
// Every colour here is exactly representable in RGB565 (5 bits red and blue,
// 6 bits green, low bits repeating the high ones), so what a PNG holds is what
// the 16-bit display shows. pngOut() quantises anything drawn in between.
#pragma once

#include <cstdint>

namespace art {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba&) const = default;
  constexpr bool solid() const { return a >= 128; }
};

// The nearest RGB565 colour to 0xRRGGBB, expanded back to 8 bits, opaque.
constexpr Rgba hex(uint32_t v) {
  auto q = [](uint32_t c, int bits) {
    const uint32_t max = (1u << bits) - 1;
    const uint32_t k = (c * max + 127) / 255;
    return uint8_t((k << (8 - bits)) | (k >> (2 * bits - 8)));
  };
  return Rgba{q((v >> 16) & 0xFF, 5), q((v >> 8) & 0xFF, 6), q(v & 0xFF, 5), 255};
}

constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kBlack{0, 0, 0, 255};

// A ramp: c[0] deepest shadow, c[1] shadow, c[2] base, c[3] light, c[4] highlight.
struct Ramp {
  Rgba c[5];
  constexpr const Rgba& operator[](int i) const { return c[i]; }
};

namespace pal {

// The outline ink: a blue-black that reads as black but never is (black
// stays visible in images with alpha, and this keeps outlines soft).
constexpr Rgba kInk = hex(0x100c18);

constexpr Ramp kSteel{{hex(0x1c1a2a), hex(0x343650), hex(0x565c78), hex(0x8890a8), hex(0xc4cad8)}};
constexpr Ramp kSlate{{hex(0x121420), hex(0x1e2234), hex(0x2a3046), hex(0x3a425c), hex(0x505a78)}};
constexpr Ramp kBlue{{hex(0x101c3c), hex(0x1c3468), hex(0x2c5ca0), hex(0x4a90d8), hex(0x90cef8)}};
constexpr Ramp kCyan{{hex(0x0c3038), hex(0x146868), hex(0x20a8a0), hex(0x50e0d0), hex(0xc0fff4)}};
constexpr Ramp kGreen{{hex(0x10281a), hex(0x20502c), hex(0x38883c), hex(0x70c050), hex(0xbcec80)}};
constexpr Ramp kMoss{{hex(0x182014), hex(0x2c3a20), hex(0x48582c), hex(0x6c7c3c), hex(0x98a858)}};
constexpr Ramp kYellow{{hex(0x503010), hex(0x9c5c18), hex(0xe09028), hex(0xf8c840), hex(0xfff4b0)}};
constexpr Ramp kOrange{{hex(0x3c1810), hex(0x7c3014), hex(0xc85a1c), hex(0xf08c34), hex(0xffc878)}};
constexpr Ramp kRed{{hex(0x340c18), hex(0x701828), hex(0xb82c38), hex(0xf0584c), hex(0xffa890)}};
constexpr Ramp kPurple{{hex(0x241038), hex(0x482064), hex(0x7c38a0), hex(0xc064dc), hex(0xf0b0ff)}};
constexpr Ramp kBrown{{hex(0x221410), hex(0x42281c), hex(0x6c4830), hex(0x9c7448), hex(0xd0a878)}};
constexpr Ramp kSand{{hex(0x3c3020), hex(0x6c5838), hex(0x9c8450), hex(0xc8b070), hex(0xf0e0a8)}};
constexpr Ramp kIce{{hex(0x182840), hex(0x2c5078), hex(0x5890b8), hex(0x98d0e8), hex(0xe8fcff)}};
constexpr Ramp kLava{{hex(0x400c08), hex(0x901c0c), hex(0xe04810), hex(0xf8a020), hex(0xfff088)}};
constexpr Ramp kBasalt{{hex(0x140e10), hex(0x241a1c), hex(0x382a2a), hex(0x50403c), hex(0x706058)}};
constexpr Ramp kBrick{{hex(0x2a1010), hex(0x4c1c18), hex(0x7c3424), hex(0xa85438), hex(0xd08460)}};
constexpr Ramp kWater{{hex(0x081c30), hex(0x0c3450), hex(0x185878), hex(0x3088a8), hex(0x78c8e0)}};

constexpr Rgba kWhite = hex(0xf4f8ff);

}  // namespace pal
}  // namespace art
