// Tests of the random generator and of the number and text conversions.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "support/test_support.h"

namespace {

using plat::FloatToInt;
using plat::FloatToString;
using plat::IntToString;
using plat::StringToInt;
using testsupport::HeadlessRig;

// The state after setup and the first two reals are fixed, so every run starts the same sequence
// and any change to the seed or to the step shows here first.
TEST(Generator, FirstRealsOfEveryRun) {
  HeadlessRig rig;
  EXPECT_EQ(rig.p->rngState(), 4660u);
  EXPECT_EQ(rig.p->RndDouble(), 0.4189887270692887);
  EXPECT_EQ(rig.p->RndDouble(), 0.21256311710331344);

  // The first loading frame draws 20, the second 10.
  HeadlessRig again;
  // A fresh rig starts the sequence over; Rnd(50) gives a real below 50 and FloatToInt truncates
  // it to a whole draw.
  EXPECT_EQ(FloatToInt(again.p->Rnd(50)), 20);
  EXPECT_EQ(FloatToInt(again.p->Rnd(50)), 10);
}

TEST(Generator, StepsAndRealsMatchTheFullProductModulus) {
  HeadlessRig rig;
  uint64_t state = 4660;
  for (int i = 0; i < 20000; ++i) {
    const double real = rig.p->RndDouble();
    // Each real costs two steps of state times 48271 modulo 2147483647, done in 64 bits so that
    // the product cannot overflow.
    state = state * 48271 % 2147483647;
    const uint64_t hi = state & 536870908;  // bits 2..28 of the first step
    state = state * 48271 % 2147483647;
    const uint64_t lo = state & 536870904;  // bits 3..28 of the second
    ASSERT_EQ(rig.p->rngState(), state) << "after real " << i + 1;
    // hi is a multiple of 4 below 2^29 and lo divided by 2^27 adds less than 4, so the 27 bits of
    // the first step and the 26 of the second fill a 53-bit fraction below 1.
    ASSERT_EQ(real, (double(hi) + double(lo) / 134217728.0) / 536870912.0) << "real " << i + 1;
  }
}

TEST(Generator, RndStaysInItsRangeInBothArgumentOrders) {
  struct Case {
    double a, b, lo, hi;
  };
  const Case cases[] = {
      {50, 0, 0, 50}, {15, -15, -15, 15}, {-15, 15, -15, 15}, {40, -10, -10, 40}, {-10, 40, -10, 40},
  };
  HeadlessRig rig;
  for (const Case& c : cases) {
    double seenLo = c.hi, seenHi = c.lo;
    for (int i = 0; i < 5000; ++i) {
      // The smaller argument is the bottom of the half-open range, so Rnd(15, -15) and Rnd(-15,
      // 15) both give values in [-15, 15).
      const double r = rig.p->Rnd(c.a, c.b);
      ASSERT_GE(r, c.lo) << "Rnd(" << c.a << ", " << c.b << ")";
      ASSERT_LT(r, c.hi) << "Rnd(" << c.a << ", " << c.b << ")";
      seenLo = std::min(seenLo, r);
      seenHi = std::max(seenHi, r);
    }
    // The whole range is used, not a part of it.
    const double span = c.hi - c.lo;
    // For Rnd(40, -10) the span is 50, so some draw must fall below -9.5 and some above 39.5.
    EXPECT_LT(seenLo, c.lo + span * 0.01) << "Rnd(" << c.a << ", " << c.b << ")";
    EXPECT_GT(seenHi, c.hi - span * 0.01) << "Rnd(" << c.a << ", " << c.b << ")";
  }
  for (double a : {0.0, 7.0, -3.5}) EXPECT_EQ(rig.p->Rnd(a, a), a);
}

TEST(Convert, StringToInt) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {" -12ab", -12},
      {"$1F", 31},
      {"$1f", 31},
      {"-$ff", -255},
      {"%101", 5},
      {"%1012", 5},
      {"x7", 0},
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"$", 0},
      {"%", 0},
      {"+5", 5},
      {"\t\n\v\f\r 42", 42},
      {"- 5", 0},
      {"--5", 0},
      {"007", 7},
      {"12 34", 12},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", INT32_MIN},  // wraps in 32 bits
      {"4294967297", 1},
      {"$FFFFFFFF", -1},
      {"$100000005", 5},
      {"%11111111111111111111111111111111", -1},
  };
  // Whitespace and one sign are skipped, $ reads hex and % binary, reading stops at the first
  // non-digit of the base with 0 if none was read, and the value wraps in 32 bits: 4294967297,
  // that is 2^32 + 1, gives 1.
  for (const Case& c : cases) EXPECT_EQ(StringToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(Convert, IntAndFloatToText) {
  EXPECT_EQ(IntToString(INT32_MIN), "-2147483648");
  EXPECT_EQ(IntToString(INT32_MAX), "2147483647");
  EXPECT_EQ(IntToString(0), "0");
  EXPECT_EQ(IntToString(-7), "-7");

  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {9.0, "9.00000000"},      {0.0, "0.00000000"},  {-2.5, "-2.50000000"},
      {1e10, "1.00000000e+10"}, {0.1, "0.100000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToString(c.value), c.text) << c.value;
}

TEST(Convert, FloatToIntTruncatesAndClamps) {
  struct Case {
    double value;
    int32_t result;
  };
  const Case cases[] = {
      {-2.7, -2},
      {2.7, 2},
      {-0.5, 0},
      {49.999, 49},
      {3e9, INT32_MAX},
      {-3e9, INT32_MIN},
      {2147483647.9, INT32_MAX},
      {-2147483648.9, INT32_MIN},
      {1e300, INT32_MAX},
      {-1e300, INT32_MIN},
  };
  // Truncation goes toward zero and out-of-range values clamp instead of wrapping, so 3e9 gives
  // INT32_MAX.
  for (const Case& c : cases) EXPECT_EQ(FloatToInt(c.value), c.result) << c.value;
}

}  // namespace
