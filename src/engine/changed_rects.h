#pragma once
#include "base/rect.h"
#include "engine/rect_grid.h"

#include <cstdint>
#include <vector>

namespace vis {

// S lies within R when their union is R, so an empty S lies within every R.
inline bool UnionWithin(const TRect &s, const TRect &r) {
  return Union(s, r) == r;
}

// The mean of the longer sides of the rectangles that are not empty (0 when none is),
// held at 65,536 per rectangle: what a grid over them takes for its cell size.
int64_t TypicalExtent(const std::vector<TRect> &rects);

// One merge sweep over the changed rectangles: for each i, the first j that overlaps it
// is merged into i and deleted. The indices are taken as they fall: after deleting
// j < i the merged rectangle stands at i - 1 and the sweep goes on with i + 1, so a
// rectangle may be passed over until the next sweep. True when anything merged.
bool MergeChangedRects(std::vector<TRect> &rects);

// The changed rectangles of a tick with a grid over them, so that growing by a sprite
// and a merge sweep look only at rectangles near it. Both give exactly what the plain
// loops over the whole list give.
class TChangedRectsIndex {
public:
  // area: where most rectangles lie (the screen); others work too, only slower.
  explicit TChangedRectsIndex(const TRect &area) : area_(area) {}

  // Indexes the rectangles by their positions in rects; needed again after a merge.
  void Build(const std::vector<TRect> &rects);
  // Every rectangle of rects that b intersects becomes the union of both. A plain pass
  // over the list would do the same: each rectangle's change depends on it and b only.
  void GrowBy(std::vector<TRect> &rects, const TRect &b);
  // One sweep as MergeChangedRects, over the rectangles indexed by Build (and grown
  // since). The index is spent afterwards.
  bool Merge(std::vector<TRect> &rects);

private:
  TRect area_;
  TRectGrid grid_;
  std::vector<uint32_t> found_;
  std::vector<bool> alive_;
};

} // namespace vis
