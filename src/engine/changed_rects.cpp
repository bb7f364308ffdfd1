#include "engine/changed_rects.h"

#include <cstddef>

namespace vis {

bool MergeChangedRects(std::vector<TRect> &rects) {
  bool merged = false;
  for (size_t i = 0; i < rects.size(); ++i) {
    for (size_t j = 0; j < rects.size(); ++j) {
      if (i != j && Intersects(rects[i], rects[j])) {
        rects[i] = Union(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
    }
  }
  return merged;
}

} // namespace vis
