#include "engine/changed_rects.h"

#include <algorithm>
#include <cstddef>
#include <limits>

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

void TChangedRectsIndex::Build(const std::vector<TRect> &rects) {
  TRect box;
  for (const TRect &r : rects)
    box = Union(box, r);
  grid_.Reset(GridArea(box, area_), rects.size());
  for (size_t i = 0; i < rects.size(); ++i)
    if (!rects[i].IsEmpty())
      grid_.Insert(static_cast<uint32_t>(i), rects[i]);
}

void TChangedRectsIndex::GrowBy(std::vector<TRect> &rects, const TRect &b) {
  if (b.IsEmpty())
    return; // intersects nothing
  found_.clear();
  grid_.Collect(b, found_);
  for (uint32_t id : found_) {
    TRect &c = rects[id];
    if (Intersects(b, c)) {
      const TRect grown = Union(b, c);
      grid_.Extend(id, c, grown);
      c = grown;
    }
  }
}

bool TChangedRectsIndex::Merge(std::vector<TRect> &rects) {
  // Items keep their numbers from Build; deleting one keeps the others in order, so
  // the first j in list order is the lowest number among the overlapping ones.
  const size_t n = rects.size();
  byId_ = rects;
  order_.resize(n);
  for (size_t k = 0; k < n; ++k)
    order_[k] = static_cast<uint32_t>(k);
  alive_.assign(n, true);
  bool merged = false;
  for (size_t i = 0; i < order_.size(); ++i) {
    const uint32_t a = order_[i];
    const TRect r = byId_[a];
    if (r.IsEmpty())
      continue;
    found_.clear();
    grid_.Collect(r, found_);
    uint32_t first = std::numeric_limits<uint32_t>::max();
    for (uint32_t id : found_)
      if (id < first && id != a && alive_[id] && Intersects(r, byId_[id]))
        first = id;
    if (first == std::numeric_limits<uint32_t>::max())
      continue;
    const TRect u = Union(r, byId_[first]);
    grid_.Extend(a, r, u);
    byId_[a] = u;
    alive_[first] = false;
    order_.erase(std::lower_bound(order_.begin(), order_.end(), first));
    merged = true;
  }
  rects.resize(order_.size());
  for (size_t k = 0; k < order_.size(); ++k)
    rects[k] = byId_[order_[k]];
  return merged;
}

} // namespace vis
