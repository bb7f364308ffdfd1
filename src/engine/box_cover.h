#pragma once
#include "base/rect.h"
#include "engine/rect_grid.h"

#include <cstdint>
#include <vector>

namespace vis {

// Boxes that do not overlap, each around a group of the given rectangles, so that every
// rectangle lies within one of them: rectangles that touch a common cell of a grid of
// cells about their size go into one group, and so do groups whose boxes come to touch a
// common cell. Coarser than merging the rectangles until none overlap, and far cheaper
// when they crowd: a pass over the rectangles, then over the cells that the boxes grow
// into, where the merge sweeps take in one rectangle at a time. A tick composes these
// boxes where the order and extent of its rectangles do not matter (see TBoxesCheck).
class TBoxCover {
public:
  // The boxes around groups of rects (none empty), in the order of their first
  // rectangle; area: where most of them lie (the screen).
  const std::vector<TRect> &Cover(const std::vector<TRect> &rects, const TRect &area);

private:
  uint32_t Find(uint32_t i);
  void Join(uint32_t a, uint32_t b);
  // Makes the cells of r, not yet taken, group root g's; joins g with the groups of those
  // taken.
  void Take(uint32_t g, const TRect &r);

  TCellGeometry cells_;
  std::vector<uint32_t> parent_; // per rectangle: union-find
  std::vector<TRect> box_;       // per group root: its box
  std::vector<TRect> taken_;     // per group root: a part of its box whose cells it holds
  std::vector<uint32_t> owner_;  // per cell: the rectangle that took it first
  std::vector<uint32_t> stamp_;  // per cell: the cover that owner_ is of
  uint32_t cover_ = 0;
  std::vector<uint32_t> members_, work_;
  std::vector<TRect> out_;
};

} // namespace vis
