/*
 * Buckets numbered rectangles into a stack of ever coarser cell grids, so that a lookup visits few
 * cells whatever the sizes. Reset has to run first: it lays all grids out in one cell array and
 * invalidates old contents by a stamp. Insert and Extend choose a grid by how many cells the
 * rectangle covers and record it per item; entries that disagree with that record are stale and
 * are removed during lookups.
 */
#include "engine/rect_grid.h"

namespace vis {

namespace {
// Finest cells of at least 16 pixels a side (64 without a hint), at most this many
// along the longer edge.
constexpr int32_t kSmallestShift = 4;
constexpr int32_t kUnhintedShift = 6;
constexpr int64_t kMaxCellsPerEdge = 256;
} // namespace

TRect GridArea(const TRect &box, const TRect &screen) {
  const int64_t w = int64_t{screen.Right} - screen.Left, h = int64_t{screen.Bottom} - screen.Top;
  // Ordering the bounds keeps std::clamp defined even for an inverted screen, where w or h is
  // negative.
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

TCellGeometry::TCellGeometry(const TRect &area, int64_t typicalExtent) {
  const int64_t w = std::max<int64_t>(1, int64_t{area.Right} - area.Left);
  const int64_t h = std::max<int64_t>(1, int64_t{area.Bottom} - area.Top);
  Shift = typicalExtent > 0 ? kSmallestShift : kUnhintedShift;
  // An extent of 100 gives shift 7 (128 pixels); an area 100000 wide then raises it to 9, for 196
  // columns.
  while (Shift < 30 && (int64_t{1} << Shift) < typicalExtent)
    ++Shift;
  while ((std::max(w, h) >> Shift) >= kMaxCellsPerEdge)
    ++Shift;
  Left = area.Left;
  Top = area.Top;
  Cols = static_cast<int32_t>(((w - 1) >> Shift) + 1);
  Rows = static_cast<int32_t>(((h - 1) >> Shift) + 1);
}

void TRectGrid::Reset(const TRect &area, size_t count, int64_t typicalExtent) {
  finest_ = TCellGeometry(area, typicalExtent);
  levels_.clear();
  size_t cells = 0;
  // A finest grid of 256 by 256 gets 64 by 64, 16 by 16 and 4 by 4 above it; 16 cells end the
  // loop.
  for (int32_t up = 0;; up += kLevelShift) {
    const int32_t cols = ((finest_.Cols - 1) >> up) + 1, rows = ((finest_.Rows - 1) >> up) + 1;
    levels_.push_back({up, cols, rows, cells});
    cells += static_cast<size_t>(cols) * static_cast<size_t>(rows);
    if (int64_t{cols} * rows <= kMostCellsPerItem)
      break; // every rectangle fits here
  }
  // When the stamp wraps to 0, old cells could match it again, so all are rewritten.
  if (cells_.size() < cells || ++reset_ == 0) {
    cells_.assign(std::max(cells, cells_.size()), TCell{0, 0, -1, {}});
    reset_ = 0;
  }
  entries_.clear();
  filled_ = false;
  seen_.assign(count, 0);
  level_.assign(count, kNoLevel);
  lookup_ = 0;
}

size_t TRectGrid::LevelOf(const TSpan &finest) const {
  size_t k = 0;
  while (k + 1 < levels_.size() && Count(Coarser(finest, levels_[k])) > kMostCellsPerItem)
    ++k;
  return k;
}

void TRectGrid::Insert(uint32_t id, const TRect &r) {
  const TSpan s = Finest(r);
  const size_t k = LevelOf(s);
  level_[id] = static_cast<uint8_t>(k);
  InsertAt(levels_[k], Coarser(s, levels_[k]), id);
}

void TRectGrid::Extend(uint32_t id, const TRect &from, const TRect &to) {
  const TSpan was = Finest(from), now = Finest(to);
  if (was.X0 == now.X0 && was.Y0 == now.Y0 && was.X1 == now.X1 && was.Y1 == now.Y1)
    return; // grew within its cells
  const size_t k = LevelOf(now);
  TLevel &l = levels_[k];
  // Entries already in the cells are not found again here, so from must be the rectangle last put
  // in, and to must contain it.
  if (k != LevelOf(was)) {
    level_[id] = static_cast<uint8_t>(k); // the finer entries go as lookups meet them
    InsertAt(l, Coarser(now, l), id);
    return;
  }
  // The rows above and below the old span, then the columns beside it in its rows.
  const TSpan old = Coarser(was, l), s = Coarser(now, l);
  // Strips that did not grow come out with an end before their start and add nothing.
  InsertAt(l, {s.X0, s.Y0, s.X1, old.Y0 - 1}, id);
  InsertAt(l, {s.X0, old.Y1 + 1, s.X1, s.Y1}, id);
  InsertAt(l, {s.X0, old.Y0, old.X0 - 1, old.Y1}, id);
  InsertAt(l, {old.X1 + 1, old.Y0, s.X1, old.Y1}, id);
}

void TRectGrid::Collect(const TRect &r, std::vector<uint32_t> &out) {
  // 0 in seen_ means never reported, so no lookup may use that number.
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
