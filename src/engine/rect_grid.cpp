#include "engine/rect_grid.h"

#include <algorithm>

namespace vis {

namespace {
// Cells of about this many pixels a side; fewer than this many cells along an edge.
constexpr int64_t kCellPixels = 64;
constexpr int64_t kMaxCellsPerEdge = 128;

int64_t CellSize(int64_t extent) {
  return std::max(kCellPixels, (extent + kMaxCellsPerEdge - 1) / kMaxCellsPerEdge);
}
} // namespace

void TRectGrid::Reset(const TRect &area, size_t count) {
  const int64_t w = std::max<int64_t>(1, int64_t{area.Right} - area.Left);
  const int64_t h = std::max<int64_t>(1, int64_t{area.Bottom} - area.Top);
  const int64_t cw = CellSize(w), ch = CellSize(h);
  left_ = area.Left;
  top_ = area.Top;
  cellW_ = static_cast<int32_t>(cw);
  cellH_ = static_cast<int32_t>(ch);
  cols_ = static_cast<int32_t>((w + cw - 1) / cw);
  rows_ = static_cast<int32_t>((h + ch - 1) / ch);
  const size_t n = static_cast<size_t>(cols_) * static_cast<size_t>(rows_);
  if (cells_.size() != n)
    cells_.resize(n);
  for (auto &c : cells_)
    c.clear();
  seen_.assign(count, 0);
  lookup_ = 0;
}

int32_t TRectGrid::Column(int64_t x) const {
  const int64_t c = (x - left_) / cellW_;
  return static_cast<int32_t>(std::clamp<int64_t>(x < left_ ? 0 : c, 0, cols_ - 1));
}

int32_t TRectGrid::Row(int64_t y) const {
  const int64_t r = (y - top_) / cellH_;
  return static_cast<int32_t>(std::clamp<int64_t>(y < top_ ? 0 : r, 0, rows_ - 1));
}

TRectGrid::TSpan TRectGrid::Cells(const TRect &r) const {
  return {Column(r.Left), Row(r.Top), Column(int64_t{r.Right} - 1), Row(int64_t{r.Bottom} - 1)};
}

void TRectGrid::Insert(uint32_t id, const TRect &r) {
  const TSpan s = Cells(r);
  for (int32_t y = s.Y0; y <= s.Y1; ++y)
    for (int32_t x = s.X0; x <= s.X1; ++x)
      Cell(x, y).push_back(id);
}

void TRectGrid::Extend(uint32_t id, const TRect &from, const TRect &to) {
  const TSpan old = Cells(from), s = Cells(to);
  for (int32_t y = s.Y0; y <= s.Y1; ++y)
    for (int32_t x = s.X0; x <= s.X1; ++x)
      if (x < old.X0 || x > old.X1 || y < old.Y0 || y > old.Y1)
        Cell(x, y).push_back(id);
}

void TRectGrid::InsertPoint(uint32_t id, int32_t x, int32_t y) {
  Cell(Column(x), Row(y)).push_back(id);
}

void TRectGrid::Collect(const TRect &r, std::vector<uint32_t> &out) {
  if (++lookup_ == 0) { // wrapped: forget every earlier lookup
    std::fill(seen_.begin(), seen_.end(), 0);
    lookup_ = 1;
  }
  const TSpan s = Cells(r);
  for (int32_t y = s.Y0; y <= s.Y1; ++y)
    for (int32_t x = s.X0; x <= s.X1; ++x)
      for (uint32_t id : Cell(x, y))
        if (seen_[id] != lookup_) {
          seen_[id] = lookup_;
          out.push_back(id);
        }
}

} // namespace vis
