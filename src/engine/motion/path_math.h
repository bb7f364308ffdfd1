#pragma once
#include "base/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vis {

// Rounding of path values to pixels. Stored reals of damaged scenes reach far beyond
// the pixel range; such values saturate instead of overflowing the conversion.
inline int32_t RoundPx(double v) {
  if (std::isnan(v))
    return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  return RoundHalfEven(std::clamp(v, lo, hi));
}

// Integer path arithmetic wraps around like the 32-bit registers the scenes were
// made for; forming the value in 64 bits first keeps the overflow defined.
inline int32_t Wrap32(int64_t v) {
  return static_cast<int32_t>(static_cast<uint32_t>(v));
}

// The slope of a direction in degrees as sine over cosine; a cosine of exactly 0
// gives 1. The degree factor is fixed so that paths come out alike everywhere.
inline double PathTangent(int32_t degrees) {
  constexpr double kRadPerDegree = 0.017453292519943295;
  const double a = degrees * kRadPerDegree;
  const double c = std::cos(a);
  return c == 0 ? 1.0 : std::sin(a) / c;
}

} // namespace vis
