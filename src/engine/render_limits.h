#pragma once
#include <cstdint>

namespace vis {

// Largest pictures that the renderers make from stored parameters. Larger values come
// only from damaged scenes; refusing them keeps allocation and drawing time bounded.
inline constexpr int64_t kMaxRenderedSide = 16384;
inline constexpr int64_t kMaxRenderedArea = int64_t{1} << 26; // 64 Mpixels

inline bool FitsRenderLimits(int64_t w, int64_t h) {
  return w <= kMaxRenderedSide && h <= kMaxRenderedSide &&
         (w <= 0 || h <= 0 || w * h <= kMaxRenderedArea);
}

} // namespace vis
