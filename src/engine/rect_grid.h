#pragma once
#include "base/rect.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vis {

// The area for a grid over things whose bounding box is box, mostly near screen: the
// box, held within a margin of one screen size around the screen.
TRect GridArea(const TRect &box, const TRect &screen);

// Buckets of numbered items over a uniform grid of cells covering an area. Positions
// outside the area fall into the nearest edge cells, so any two rectangles that
// intersect, anywhere, share a cell, and so does a point with every rectangle holding
// it. A rectangle over many cells goes into a list that every lookup reports instead,
// which keeps the memory at a few entries per item. Lookups give candidates only;
// callers test the exact rule themselves.
class TRectGrid {
public:
  // Empties every cell and makes room for items numbered below count. Cells are about
  // as wide as the items' typical extent (pixels; 0: no hint), so that most items sit in
  // a cell or two and a cell holds few of them.
  void Reset(const TRect &area, size_t count, int64_t typicalExtent = 0);

  // Puts item id into every cell that r touches (r not empty).
  void Insert(uint32_t id, const TRect &r);
  // After item id's rectangle grew from `from` (as inserted) to `to`: puts it into the
  // cells `to` touches beyond those of `from`.
  void Extend(uint32_t id, const TRect &from, const TRect &to);
  // Puts item id into the cell of point (x, y).
  void InsertPoint(uint32_t id, int32_t x, int32_t y) { Push(Column(x), Row(y), id); }

  // Appends to out, once each, the items in the cells that r touches (r not empty).
  void Collect(const TRect &r, std::vector<uint32_t> &out);
  // Calls f(id) for the items in the cells that r touches (r not empty), some perhaps
  // more than once: for callers to whom a repeat changes nothing. f may insert or
  // extend items; those may or may not be reported too.
  template <class F> void ForEachCandidate(const TRect &r, F &&f) {
    for (size_t k = 0; k < wide_.size(); ++k)
      f(wide_[k]);
    const TSpan s = Cells(r);
    for (int32_t y = s.Y0; y <= s.Y1; ++y)
      for (int32_t x = s.X0; x <= s.X1; ++x)
        for (int32_t e = heads_[static_cast<size_t>(y) * static_cast<size_t>(cols_) +
                                static_cast<size_t>(x)];
             e >= 0; e = entries_[static_cast<size_t>(e)].Next)
          f(entries_[static_cast<size_t>(e)].Id);
  }

private:
  struct TSpan {
    int32_t X0, Y0, X1, Y1; // inclusive cell ranges
  };
  struct TEntry {
    uint32_t Id;
    int32_t Next; // -1 ends the cell's chain
  };
  // Cells are a power of two pixels wide, so a position's cell is a shift away.
  int32_t Column(int64_t x) const {
    return static_cast<int32_t>(std::clamp<int64_t>((x - left_) >> shift_, 0, cols_ - 1));
  }
  int32_t Row(int64_t y) const {
    return static_cast<int32_t>(std::clamp<int64_t>((y - top_) >> shift_, 0, rows_ - 1));
  }
  TSpan Cells(const TRect &r) const {
    return {Column(r.Left), Row(r.Top), Column(int64_t{r.Right} - 1), Row(int64_t{r.Bottom} - 1)};
  }
  static int64_t Count(const TSpan &s) {
    return (int64_t{s.X1} - s.X0 + 1) * (int64_t{s.Y1} - s.Y0 + 1);
  }
  void Push(int32_t col, int32_t row, uint32_t id) {
    int32_t &head =
        heads_[static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col)];
    entries_.push_back({id, head});
    head = static_cast<int32_t>(entries_.size() - 1);
  }

  int64_t left_ = 0, top_ = 0;
  int32_t shift_ = 6, cols_ = 1, rows_ = 1;
  std::vector<int32_t> heads_;  // per cell: its last entry
  std::vector<TEntry> entries_; // every cell's chain, newest first
  std::vector<uint32_t> wide_;  // items in no cell: reported by every lookup
  std::vector<uint32_t> seen_;  // per item: the lookup that last reported it
  uint32_t lookup_ = 0;
};

} // namespace vis
