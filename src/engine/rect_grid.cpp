#include "engine/rect_grid.h"

namespace vis {

namespace {
// Cells of at least 16 pixels a side (64 without a hint), at most this many along the
// longer edge.
constexpr int32_t kSmallestShift = 4;
constexpr int32_t kUnhintedShift = 6;
constexpr int64_t kMaxCellsPerEdge = 256;
// A rectangle over more cells than this is reported by every lookup instead.
constexpr int64_t kMostCellsPerItem = 64;
} // namespace

TRect GridArea(const TRect &box, const TRect &screen) {
  const int64_t w = int64_t{screen.Right} - screen.Left, h = int64_t{screen.Bottom} - screen.Top;
  auto hold = [](int64_t v, int64_t lo, int64_t hi) {
    return static_cast<int32_t>(std::clamp(v, std::min(lo, hi), std::max(lo, hi)));
  };
  if (box.IsEmpty())
    return screen;
  return {hold(box.Left, screen.Left - w, screen.Right),
          hold(box.Top, screen.Top - h, screen.Bottom),
          hold(box.Right, screen.Left, screen.Right + w),
          hold(box.Bottom, screen.Top, screen.Bottom + h)};
}

void TRectGrid::Reset(const TRect &area, size_t count, int64_t typicalExtent) {
  const int64_t w = std::max<int64_t>(1, int64_t{area.Right} - area.Left);
  const int64_t h = std::max<int64_t>(1, int64_t{area.Bottom} - area.Top);
  shift_ = typicalExtent > 0 ? kSmallestShift : kUnhintedShift;
  while (shift_ < 30 && (int64_t{1} << shift_) < typicalExtent)
    ++shift_;
  while ((std::max(w, h) >> shift_) >= kMaxCellsPerEdge)
    ++shift_;
  left_ = area.Left;
  top_ = area.Top;
  cols_ = static_cast<int32_t>(((w - 1) >> shift_) + 1);
  rows_ = static_cast<int32_t>(((h - 1) >> shift_) + 1);
  heads_.assign(static_cast<size_t>(cols_) * static_cast<size_t>(rows_), -1);
  entries_.clear();
  wide_.clear();
  seen_.assign(count, 0);
  lookup_ = 0;
}

void TRectGrid::Insert(uint32_t id, const TRect &r) {
  const TSpan s = Cells(r);
  if (Count(s) > kMostCellsPerItem) {
    wide_.push_back(id);
    return;
  }
  for (int32_t y = s.Y0; y <= s.Y1; ++y)
    for (int32_t x = s.X0; x <= s.X1; ++x)
      Push(x, y, id);
}

void TRectGrid::Extend(uint32_t id, const TRect &from, const TRect &to) {
  const TSpan old = Cells(from), s = Cells(to);
  if (Count(old) > kMostCellsPerItem)
    return; // in the wide list already
  if (Count(s) > kMostCellsPerItem) {
    wide_.push_back(id); // its cell entries stay; lookups report it once all the same
    return;
  }
  for (int32_t y = s.Y0; y <= s.Y1; ++y)
    for (int32_t x = s.X0; x <= s.X1; ++x)
      if (x < old.X0 || x > old.X1 || y < old.Y0 || y > old.Y1)
        Push(x, y, id);
}

void TRectGrid::Collect(const TRect &r, std::vector<uint32_t> &out) {
  if (++lookup_ == 0) { // wrapped: forget every earlier lookup
    std::fill(seen_.begin(), seen_.end(), 0);
    lookup_ = 1;
  }
  ForEachCandidate(r, [&](uint32_t id) {
    if (seen_[id] != lookup_) {
      seen_[id] = lookup_;
      out.push_back(id);
    }
  });
}

} // namespace vis
