#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

namespace vis {

struct TPoint {
  int32_t X = 0, Y = 0;
  friend bool operator==(const TPoint &, const TPoint &) = default;
};

// Right and bottom are exclusive. Union and intersection follow the window system:
// an empty rectangle contributes nothing to a union, and an intersection that is
// empty comes back as all zeros.
struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;

  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }

  friend bool operator==(const TRect &, const TRect &) = default;
};

inline TRect Intersect(const TRect &a, const TRect &b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (r.IsEmpty())
    return TRect{};
  return r;
}

// Whether Intersect(a, b) is not empty, without forming it.
inline bool Intersects(const TRect &a, const TRect &b) {
  return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
         std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

inline TRect Union(const TRect &a, const TRect &b) {
  if (a.IsEmpty())
    return b.IsEmpty() ? TRect{} : b;
  if (b.IsEmpty())
    return a;
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
               std::max(a.Bottom, b.Bottom)};
}

// Whether a lies within b (edges may touch). An empty rectangle lies within nothing.
inline bool LiesWithin(const TRect &a, const TRect &b) {
  return !a.IsEmpty() && a.Left >= b.Left && a.Top >= b.Top && a.Right <= b.Right &&
         a.Bottom <= b.Bottom;
}

// Width times height, wide enough for rectangles out to the ends of the 32-bit range.
inline int64_t RectArea(const TRect &r) {
  return (int64_t{r.Right} - r.Left) * (int64_t{r.Bottom} - r.Top);
}

// The parts of outer around inner (inner within outer): top, bottom, left, right, some
// perhaps empty.
inline std::array<TRect, 4> FrameAround(const TRect &outer, const TRect &inner) {
  return {TRect{outer.Left, outer.Top, outer.Right, inner.Top},
          TRect{outer.Left, inner.Bottom, outer.Right, outer.Bottom},
          TRect{outer.Left, inner.Top, inner.Left, inner.Bottom},
          TRect{inner.Right, inner.Top, outer.Right, inner.Bottom}};
}

inline TRect OffsetRect(TRect r, int32_t dx, int32_t dy) {
  return TRect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

} // namespace vis
