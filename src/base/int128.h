#pragma once
#include <cstdint>

namespace vis {

// A signed 128-bit integer for exact products of two 64-bit values, their sums and
// their quotients, the same on every target: 32-bit compilers have no built-in 128-bit
// type. Arithmetic wraps modulo 2^128 as the built-in one does.
class TInt128 {
public:
  constexpr TInt128() = default;
  constexpr TInt128(int64_t v) // NOLINT: widening, as for built-in integers
      : low_(static_cast<uint64_t>(v)), high_(v < 0 ? ~uint64_t{0} : 0) {}

  static TInt128 Product(int64_t a, int64_t b);
  friend TInt128 operator+(TInt128 a, TInt128 b);

  bool IsNegative() const { return (high_ >> 63) != 0; }
  // The low 64 bits, as a cast to int64_t gives them.
  int64_t Low() const { return static_cast<int64_t>(low_); }
  int64_t High() const { return static_cast<int64_t>(high_); }

  // Division truncating toward zero, as C's / and %: the quotient's low 64 bits and the
  // remainder (which has this value's sign). divisor must not be 0.
  struct TDivision {
    int64_t Quotient;
    int64_t Remainder;
  };
  TDivision DivideBy(int64_t divisor) const;

private:
  constexpr TInt128(uint64_t low, uint64_t high) : low_(low), high_(high) {}
  bool FitsInt64() const { return high_ == (low_ >> 63 ? ~uint64_t{0} : 0); }
  TInt128 Negated() const;

  uint64_t low_ = 0;
  uint64_t high_ = 0;
};

} // namespace vis
