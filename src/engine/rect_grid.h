#pragma once
#include "base/rect.h"

#include <cstdint>
#include <vector>

namespace vis {

// Buckets of numbered items over a uniform grid of cells covering an area. Positions
// outside the area fall into the nearest edge cells, so any two rectangles that
// intersect, anywhere, share a cell, and so does a point with every rectangle holding
// it. Lookups give candidates only; callers test the exact rule themselves.
class TRectGrid {
public:
  // Empties every cell and makes room for items numbered below count.
  void Reset(const TRect &area, size_t count);

  // Puts item id into every cell that r touches (r not empty).
  void Insert(uint32_t id, const TRect &r);
  // After item id's rectangle grew from `from` (as inserted) to `to`: puts it into the
  // cells `to` touches beyond those of `from`.
  void Extend(uint32_t id, const TRect &from, const TRect &to);
  // Puts item id into the cell of point (x, y).
  void InsertPoint(uint32_t id, int32_t x, int32_t y);

  // Appends to out, once each, the items in the cells that r touches (r not empty).
  void Collect(const TRect &r, std::vector<uint32_t> &out);

private:
  struct TSpan {
    int32_t X0, Y0, X1, Y1; // inclusive cell ranges
  };
  int32_t Column(int64_t x) const;
  int32_t Row(int64_t y) const;
  TSpan Cells(const TRect &r) const;
  std::vector<uint32_t> &Cell(int32_t col, int32_t row) {
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
  }

  int32_t left_ = 0, top_ = 0, cellW_ = 1, cellH_ = 1, cols_ = 1, rows_ = 1;
  std::vector<std::vector<uint32_t>> cells_;
  std::vector<uint32_t> seen_; // per item: the lookup that last reported it
  uint32_t lookup_ = 0;
};

} // namespace vis
