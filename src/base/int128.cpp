#include "base/int128.h"

namespace vis {

TInt128 TInt128::Product(int64_t a, int64_t b) {
  const uint64_t ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b);
  const uint64_t a0 = ua & 0xFFFFFFFF, a1 = ua >> 32, b0 = ub & 0xFFFFFFFF, b1 = ub >> 32;
  const uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
  const uint64_t low = (middle << 32) | (p00 & 0xFFFFFFFF);
  uint64_t high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
  // The unsigned product of the two's complement patterns, less what their sign bits
  // added: 2^64 times the other factor for each negative one.
  if (a < 0)
    high -= ub;
  if (b < 0)
    high -= ua;
  return TInt128(low, high);
}

TInt128 operator+(TInt128 a, TInt128 b) {
  const uint64_t low = a.low_ + b.low_;
  return TInt128(low, a.high_ + b.high_ + (low < a.low_ ? 1 : 0));
}

TInt128 TInt128::Negated() const {
  const uint64_t low = ~low_ + 1;
  return TInt128(low, ~high_ + (low == 0 ? 1 : 0));
}

TInt128::TDivision TInt128::DivideBy(int64_t divisor) const {
  if (FitsInt64()) {
    const int64_t n = Low();
    if (divisor == -1) // INT64_MIN / -1 is 2^63, whose low 64 bits are INT64_MIN again
      return {static_cast<int64_t>(0 - low_), 0};
    return {n / divisor, n % divisor};
  }
  // Magnitudes, then one bit of the quotient per step; values beyond 64 bits are rare.
  const bool negative = IsNegative();
  const TInt128 n = negative ? Negated() : *this;
  const uint64_t d =
      divisor < 0 ? 0 - static_cast<uint64_t>(divisor) : static_cast<uint64_t>(divisor);
  uint64_t qLow = 0, qHigh = 0, rem = 0;
  for (int bit = 127; bit >= 0; --bit) {
    const uint64_t next = bit >= 64 ? (n.high_ >> (bit - 64)) & 1 : (n.low_ >> bit) & 1;
    const bool carry = (rem >> 63) != 0;
    rem = (rem << 1) | next;
    if (carry || rem >= d) {
      rem -= d;
      if (bit >= 64)
        qHigh |= uint64_t{1} << (bit - 64);
      else
        qLow |= uint64_t{1} << bit;
    }
  }
  TInt128 q(qLow, qHigh);
  if (negative != (divisor < 0))
    q = q.Negated();
  const int64_t r = negative ? static_cast<int64_t>(0 - rem) : static_cast<int64_t>(rem);
  return {q.Low(), r};
}

} // namespace vis
