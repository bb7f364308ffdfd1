#pragma once
#include <cmath>
#include <cstdint>

namespace vis {

// Reals round to the nearest integer, halves to the even neighbour (the classic Round).
inline int32_t RoundHalfEven(double v) {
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
