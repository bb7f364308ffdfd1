#pragma once
#include "base/rect.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vis {

// The area for a grid over things whose bounding box is box, mostly near screen: the
// box, held within a margin of one screen size around the screen.
TRect GridArea(const TRect &box, const TRect &screen);

// Square cells over an area, a power of two pixels wide: about as wide as the items'
// typical extent (pixels, at least 16; 0: no hint, 64), and at most 256 along the longer
// edge. Positions outside the area fall into the nearest edge cells.
struct TCellGeometry {
  int64_t Left = 0, Top = 0;
  int32_t Shift = 6, Cols = 1, Rows = 1;

  TCellGeometry() = default;
  TCellGeometry(const TRect &area, int64_t typicalExtent);
  int32_t Column(int64_t x) const {
    return static_cast<int32_t>(std::clamp<int64_t>((x - Left) >> Shift, 0, Cols - 1));
  }
  int32_t Row(int64_t y) const {
    return static_cast<int32_t>(std::clamp<int64_t>((y - Top) >> Shift, 0, Rows - 1));
  }
  size_t Cells() const { return static_cast<size_t>(Cols) * static_cast<size_t>(Rows); }
};

// Buckets of numbered items over uniform grids of cells covering an area: a fine one
// and coarser ones above it, each with cells four times as wide, up to one of a few
// cells. A rectangle goes into the finest grid where it touches few cells, so that
// large and small items each sit in a few cells of their own size and a lookup meets
// few items it does not overlap. Positions outside the area fall into the nearest edge
// cells, so a lookup of a rectangle meets every item whose rectangle it intersects,
// anywhere, in that item's grid. Lookups give candidates only; callers test the exact
// rule themselves.
class TRectGrid {
public:
  // Empties every cell and makes room for items numbered below count. The finest cells
  // are about as wide as the items' typical extent (pixels; 0: no hint), so that most
  // items sit in a cell or two and a cell holds few of them.
  void Reset(const TRect &area, size_t count, int64_t typicalExtent = 0);

  // Puts item id into the cells that r touches (r not empty) in the finest grid where
  // they are few.
  void Insert(uint32_t id, const TRect &r);
  // After item id's rectangle grew from `from` (as inserted) to `to`: puts it into the
  // cells `to` touches beyond those of `from`, in a coarser grid when those are many.
  void Extend(uint32_t id, const TRect &from, const TRect &to);
  // Item id is gone: lookups report it no more, and drop its entries as they meet them.
  void Drop(uint32_t id) { level_[id] = kNoLevel; }

  // Whether no item has been put in since the last Reset.
  bool Empty() const { return !filled_; }

  // Appends to out, once each, the items in the cells that r touches (r not empty).
  void Collect(const TRect &r, std::vector<uint32_t> &out);
  // Calls f(id) for the items in the cells that r touches (r not empty), some perhaps
  // more than once: for callers to whom a repeat changes nothing. f may drop items, but
  // not insert or extend any. Entries of items dropped, or moved to a coarser grid,
  // leave their cells here.
  template <class F> void ForEachCandidate(const TRect &r, F &&f) {
    const TSpan finest = Finest(r);
    for (uint8_t k = 0; k < levels_.size(); ++k) {
      TLevel &level = levels_[k];
      if (level.Entries == 0)
        continue;
      const TSpan s = Coarser(finest, level);
      for (int32_t y = s.Y0; y <= s.Y1; ++y)
        for (int32_t x = s.X0; x <= s.X1; ++x) {
          TCell &cell = cells_[level.First + static_cast<size_t>(y) * level.Cols + x];
          if (cell.Reset != reset_)
            continue; // empty since the last Reset
          for (uint32_t i = 0; i < cell.Count;) {
            const uint32_t id = cell.Ids[i];
            if (level_[id] != k) {
              cell.Ids[i] = cell.Ids[--cell.Count];
              --level.Entries;
              continue;
            }
            f(id);
            ++i;
          }
          int32_t *link = &cell.More;
          while (*link >= 0) {
            TEntry &e = entries_[static_cast<size_t>(*link)];
            if (level_[e.Id] != k) {
              *link = e.Next;
              --level.Entries;
              continue;
            }
            f(e.Id);
            link = &e.Next;
          }
        }
    }
  }

private:
  // At most this many cells per item, but in the coarsest grid.
  static constexpr int64_t kMostCellsPerItem = 64;
  // Each coarser grid has cells 2^kLevelShift times wider.
  static constexpr int32_t kLevelShift = 2;
  static constexpr uint8_t kNoLevel = 255; // far more than there are grids

  struct TSpan {
    int32_t X0, Y0, X1, Y1; // inclusive cell ranges
  };
  struct TEntry {
    uint32_t Id;
    int32_t Next; // -1 ends the cell's chain
  };
  struct TLevel {
    int32_t Up;          // its cells in finest cells: a shift
    int32_t Cols, Rows;  // the finest grid's, shifted by Up
    size_t First;        // its first cell in cells_
    int64_t Entries = 0; // lookups skip empty grids
  };
  // Cells are a power of two pixels wide, so a position's cell is a shift away; a
  // coarser grid's cell is the finest one's shifted further (its edges are the finest
  // ones' shifted too, so holding a position there holds it in every grid).
  TSpan Finest(const TRect &r) const {
    return {finest_.Column(r.Left), finest_.Row(r.Top), finest_.Column(int64_t{r.Right} - 1),
            finest_.Row(int64_t{r.Bottom} - 1)};
  }
  static TSpan Coarser(const TSpan &s, const TLevel &l) {
    return {s.X0 >> l.Up, s.Y0 >> l.Up, s.X1 >> l.Up, s.Y1 >> l.Up};
  }
  static int64_t Count(const TSpan &s) {
    return (int64_t{s.X1} - s.X0 + 1) * (int64_t{s.Y1} - s.Y0 + 1);
  }
  // The finest grid where the span (in finest cells) covers few cells.
  size_t LevelOf(const TSpan &finest) const;
  void Push(TLevel &l, int32_t col, int32_t row, uint32_t id) {
    TCell &cell = cells_[l.First + static_cast<size_t>(row) * static_cast<size_t>(l.Cols) +
                         static_cast<size_t>(col)];
    if (cell.Reset != reset_) {
      cell.Reset = reset_;
      cell.Count = 0;
      cell.More = -1;
    }
    if (cell.Count < kInline) {
      cell.Ids[cell.Count++] = id;
    } else {
      entries_.push_back({id, cell.More});
      cell.More = static_cast<int32_t>(entries_.size() - 1);
    }
    ++l.Entries;
    filled_ = true;
  }
  void InsertAt(TLevel &l, const TSpan &s, uint32_t id) {
    for (int32_t y = s.Y0; y <= s.Y1; ++y)
      for (int32_t x = s.X0; x <= s.X1; ++x)
        Push(l, x, y, id);
  }

  TCellGeometry finest_;
  std::vector<TLevel> levels_; // finest first
  // Per cell of every grid: its first few items in place, the rest in a chain; valid
  // when the cell's Reset is reset_, so that a Reset over at most as many cells as
  // before touches none of them. Items in place are read without following links.
  static constexpr uint32_t kInline = 5;
  struct TCell {
    uint32_t Reset;
    uint32_t Count; // items in Ids
    int32_t More;   // the chain of the others in entries_; -1 ends it
    uint32_t Ids[kInline];
  };
  std::vector<TCell> cells_;
  uint32_t reset_ = 0;
  std::vector<TEntry> entries_; // the cells' chains beyond the items in place
  bool filled_ = false;         // anything put in since the last Reset
  std::vector<uint32_t> seen_;  // per item: the lookup that last reported it
  std::vector<uint8_t> level_;  // per item: the grid holding it, or kNoLevel
  uint32_t lookup_ = 0;
};

} // namespace vis
