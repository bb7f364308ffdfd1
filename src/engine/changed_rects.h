#pragma once
#include "base/rect.h"

#include <vector>

namespace vis {

// S lies within R when their union is R, so an empty S lies within every R.
inline bool UnionWithin(const TRect &s, const TRect &r) {
  return Union(s, r) == r;
}

// One merge sweep over the changed rectangles: for each i, the first j that overlaps it
// is merged into i and deleted. The indices are taken as they fall: after deleting
// j < i the merged rectangle stands at i - 1 and the sweep goes on with i + 1, so a
// rectangle may be passed over until the next sweep. True when anything merged.
bool MergeChangedRects(std::vector<TRect> &rects);

} // namespace vis
