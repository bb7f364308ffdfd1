/*
 * Converts between double and the 6-byte real by splitting off a power of two and scaling the
 * fraction by 2^39. For example, -2.5 is -1.25 * 2^1: exponent byte 130, fraction 0.25 * 2^39 =
 * 2^37, and with the sign bit byte 5 becomes 0xA0.
 */
#include "base/real6.h"

#include <cmath>
#include <stdexcept>

namespace vis {

double DecodeReal6(const Real6Bytes &b) {
  if (b[0] == 0)
    return 0.0;
  uint64_t f = 0;
  for (int i = 5; i >= 1; --i)
    f = (f << 8) | b[i];
  const bool negative = (f >> 39) & 1;
  f &= (uint64_t{1} << 39) - 1;
  const double mantissa = 1.0 + std::ldexp(static_cast<double>(f), -39);
  const double v = std::ldexp(mantissa, static_cast<int>(b[0]) - 129);
  return negative ? -v : v;
}

Real6Bytes EncodeReal6(double v) {
  Real6Bytes out{};
  if (std::isnan(v) || std::isinf(v))
    throw std::range_error("value cannot be stored as a 6-byte real");
  if (v == 0.0)
    return out;
  const bool negative = std::signbit(v);
  int exp = 0;
  double m = std::frexp(std::fabs(v), &exp); // m in [0.5, 1)
  // value = (1 + f/2^39) * 2^(e-129) with mantissa 2m in [1, 2) and e - 129 = exp - 1
  double scaled = std::ldexp(2.0 * m - 1.0, 39);
  double f = std::nearbyint(scaled);
  int e = exp - 1 + 129;
  // Rounding can lift the fraction to a full 2^39, a mantissa of 2.0, which is 1.0 at the next
  // exponent. This has to precede the range checks, as it can move e from 0 to 1 or from 255 to
  // 256.
  if (f >= std::ldexp(1.0, 39)) {
    f = 0;
    ++e;
  }
  if (e <= 0)
    return out; // underflows to zero
  if (e > 255)
    throw std::range_error("value is too large for a 6-byte real");
  uint64_t bits = static_cast<uint64_t>(f);
  if (negative)
    bits |= uint64_t{1} << 39;
  out[0] = static_cast<uint8_t>(e);
  for (int i = 1; i <= 5; ++i) {
    out[i] = static_cast<uint8_t>(bits & 0xFF);
    bits >>= 8;
  }
  return out;
}

} // namespace vis
