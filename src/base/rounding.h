#pragma once
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace vis {

// Reals round to the nearest integer, halves to the even neighbour (the classic Round).
inline int32_t RoundHalfEven(double v) {
#if FLT_EVAL_METHOD == 0
  // Adding 2^52 to a smaller magnitude leaves no fraction bits, so the sum rounds to an
  // integer in the default mode (nearest, halves to even) exactly as nearbyint does,
  // without its library call: motion and drawing round several times per sprite and tick.
  // Only where doubles are computed without excess precision.
  constexpr double kNoFraction = 4503599627370496.0; // 2^52
  const double magnitude = std::fabs(v);
  if (magnitude < kNoFraction)
    return static_cast<int32_t>(std::copysign((magnitude + kNoFraction) - kNoFraction, v));
#endif
  return static_cast<int32_t>(std::nearbyint(v)); // default FE_TONEAREST mode
}

// Integer division truncates toward zero (C++ already does; named for readability at call sites).
inline int32_t DivTrunc(int32_t a, int32_t b) {
  return a / b;
}

// Trunc of a real toward zero.
inline int32_t Trunc(double v) {
  return static_cast<int32_t>(std::trunc(v));
}

} // namespace vis
