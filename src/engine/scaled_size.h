#pragma once
#include "base/rounding.h"

#include <cstdint>
#include <limits>

namespace vis {

// A frame's side times a scale factor, rounded halves to even. Products beyond the
// 32-bit range (only damaged scenes give them) are held at its ends.
inline int32_t ScaledSize(int32_t side, double scale) {
  const double v = static_cast<double>(side) * scale;
  constexpr double lo = std::numeric_limits<int32_t>::min() / 2;
  constexpr double hi = std::numeric_limits<int32_t>::max() / 2;
  if (!(v > lo))
    return v != v ? 0 : static_cast<int32_t>(lo);
  if (v > hi)
    return static_cast<int32_t>(hi);
  return RoundHalfEven(v);
}

} // namespace vis
