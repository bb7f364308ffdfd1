/*
 * Checks 128-bit arithmetic kept as two 64-bit halves: a product of two 64-bit numbers plus a
 * third, then division by a fourth. One test compares with a table of fixed answers; the other
 * compares with the compiler's own 128-bit type, where there is one, on repeatable random
 * operands.
 */
#include "base/int128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace vis {
namespace {

constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Answers worked out beforehand, so 32-bit targets (no built-in 128-bit type) check them too.
TEST(Int128, ProductsSumsAndQuotientsAtTheEdges) {
  // The quotient is only the low 64 bits of the true one: (2^80 + 5) / 3 needs more than 64 bits,
  // and the table holds its lower half.
  const struct {
    int64_t a, b, add, divisor;
    int64_t high, low, quotient, remainder;
  } cases[] = {
      {0, 0, 0, 1, 0, 0, 0, 0},
      {-1, 1, 0, 1, -1, -1, -1, 0},
      {7, -3, 0, 2, -1, -21, -10, -1}, // truncation toward zero
      {-7, 3, 1, -4, -1, -20, 5, 0},
      {kMax, kMax, 0, kMax, 0x3FFFFFFFFFFFFFFF, 1, kMax, 0},
      {kMin, kMin, 0, kMin, 0x4000000000000000, 0, kMin, 0}, // 2^126 / -2^63 = -2^63
      {kMin, kMax, 0, kMax, -0x4000000000000000, kMin, kMin, 0},
      {kMin, -1, 0, 1, 0, kMin, kMin, 0},  // 2^63: its low bits read negative
      {kMin, 1, 0, -1, -1, kMin, kMin, 0}, // -2^63 / -1 wraps
      {1LL << 40, 1LL << 40, 5, 3, 65536, 5, 0x5555555555555557, 0},
      {-(1LL << 40), 1LL << 40, -5, 7, -65537, -5, -0x4924924924924925, -2},
      {0x123456789ABCDEF, 0xFEDCBA987654321, 12345, 1000000007, 0x121FA00AD77D74,
       0x22236D88FE564908, -0x37C16193C1ED25F2, 89605798},
  };
  for (const auto &c : cases) {
    const TInt128 v = TInt128::Product(c.a, c.b) + TInt128(c.add);
    EXPECT_EQ(v.High(), c.high) << c.a << " * " << c.b;
    EXPECT_EQ(v.Low(), c.low) << c.a << " * " << c.b;
    const TInt128::TDivision d = v.DivideBy(c.divisor);
    EXPECT_EQ(d.Quotient, c.quotient) << c.a << " * " << c.b << " / " << c.divisor;
    EXPECT_EQ(d.Remainder, c.remainder) << c.a << " * " << c.b << " % " << c.divisor;
  }
}

#if defined(__SIZEOF_INT128__)
// The same answers as the built-in type over products of every size.
TEST(Int128, MatchesTheBuiltInType) {
  std::mt19937_64 rng(11);
  std::vector<int64_t> edges = {0,    1,        -1,       2,         -2,           kMin,
                                kMax, kMin + 1, kMax - 1, 1LL << 32, -(1LL << 32), (1LL << 32) - 1};
  // Every fourth index yields an edge value. The loop below uses four indices in a row, so exactly
  // one of a, b, c and d starts as an edge, in a place that shifts each round.
  auto value = [&](int i) -> int64_t {
    if (i % 4 == 0)
      return edges[rng() % edges.size()];
    // Choosing the width first makes small numbers as likely as large ones. At most 63 bits are
    // kept, so negating cannot overflow.
    const int bits = 1 + static_cast<int>(rng() % 63);
    const int64_t v = static_cast<int64_t>(rng() >> (64 - bits));
    return rng() & 1 ? -v : v;
  };
  for (int i = 0; i < 200000; ++i) {
    const int64_t a = value(i), b = value(i + 1), c = value(i + 2);
    int64_t d = value(i + 3);
    // Division by zero has no answer to compare.
    if (d == 0)
      d = 3;
    // Widened before multiplying, since the product would overflow in 64 bits.
    const __int128 want = static_cast<__int128>(a) * b + c;
    const TInt128 got = TInt128::Product(a, b) + TInt128(c);
    ASSERT_EQ(got.Low(), static_cast<int64_t>(want)) << a << " " << b << " " << c;
    ASSERT_EQ(got.High(), static_cast<int64_t>(want >> 64)) << a << " " << b << " " << c;
    const TInt128::TDivision q = got.DivideBy(d);
    // -2^127 / -1 overflows the built-in type as well; its wrapped quotient is -2^127.
    if (d == -1 && want == -want)
      continue;
    // The cast keeps the low 64 bits, matching the wrapped quotient of DivideBy.
    ASSERT_EQ(q.Quotient, static_cast<int64_t>(want / d)) << a << " " << b << " " << c << " " << d;
    ASSERT_EQ(q.Remainder, static_cast<int64_t>(want % d)) << a << " " << b << " " << c << " " << d;
  }
}
#endif

} // namespace
} // namespace vis
