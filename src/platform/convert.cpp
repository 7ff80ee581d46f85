// Conversions between integers, reals and text, free of machine state.
#include <cmath>
#include <cstdio>

#include "platform/platform.h"

namespace plat {

int32_t FloatToInt(double value) {
  if (std::isnan(value)) return 0;
  // Values past the 32-bit range are clamped rather than left undefined.
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);  // truncates toward zero
}

std::string IntToString(int32_t value) { return std::to_string(value); }

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The value of `c` as a digit of `base` (2, 10 or 16), or -1.
int digitValue(char c, int base) {
  int d = -1;
  if (c >= '0' && c <= '9')
    d = c - '0';
  else if (c >= 'a' && c <= 'f')
    d = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    d = c - 'A' + 10;
  return d < base ? d : -1;
}

}  // namespace

int32_t StringToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  } else if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // Unsigned arithmetic: an overflowing number wraps in 32 bits.
  uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const int d = digitValue(text[i], base);
    if (d < 0) break;
    value = value * uint32_t(base) + uint32_t(d);
  }
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

std::string FloatToString(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%#.9g", value);
  return buf;
}

}  // namespace plat
