#include "engine/changed_rects.h"

#include "engine/tick_interrupt.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace vis {

int64_t TypicalExtent(const std::vector<TRect> &rects) {
  int64_t sum = 0, counted = 0;
  for (const TRect &r : rects) {
    if (r.IsEmpty())
      continue;
    const int64_t extent = std::max(int64_t{r.Right} - r.Left, int64_t{r.Bottom} - r.Top);
    sum += std::min<int64_t>(extent, int64_t{1} << 16);
    ++counted;
  }
  return counted ? sum / counted : 0;
}

bool MergeChangedRects(std::vector<TRect> &rects) {
  bool merged = false;
  for (size_t i = 0; i < rects.size() && !TickStopRequested(); ++i) {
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
  plain_ = rects.size() <= plainUpTo_;
  if (plain_)
    return;
  TRect box;
  for (const TRect &r : rects)
    box = Union(box, r);
  builtExtent_ = TypicalExtent(rects);
  grid_.Reset(GridArea(box, area_), rects.size(), builtExtent_);
  toPosition_.resize(rects.size());
  toItem_.resize(rects.size());
  for (size_t i = 0; i < rects.size(); ++i) {
    toPosition_[i] = toItem_[i] = static_cast<uint32_t>(i);
    if (!rects[i].IsEmpty())
      grid_.Insert(static_cast<uint32_t>(i), rects[i]);
  }
}

void TChangedRectsIndex::GrowBy(std::vector<TRect> &rects, const TRect &b) {
  if (b.IsEmpty())
    return; // intersects nothing
  if (plain_) {
    const TRect g = b; // not one of rects, which change
    for (TRect &c : rects)
      if (Intersects(g, c))
        c = Union(g, c);
    return;
  }
  found_.clear();
  grid_.Collect(b, found_);
  for (uint32_t item : found_) {
    const uint32_t at = toPosition_[item];
    if (at == kGone)
      continue;
    TRect &c = rects[at];
    if (Intersects(b, c)) {
      const TRect grown = Union(b, c);
      if (grown == c)
        continue; // held b already: the later passes mostly meet such rectangles
      grid_.Extend(item, c, grown);
      c = grown;
    }
  }
}

bool TChangedRectsIndex::Merge(std::vector<TRect> &rects) {
  if (plain_)
    return MergeChangedRects(rects);
  // During the sweep rectangles keep their positions from its start and deleting one
  // keeps the others in order, so the first j in list order is the lowest live position
  // among the overlapping ones, and position i + 1 is the next live one, or the one
  // after it when the rectangle just deleted stood before i (the rest of the list moved
  // up by one).
  const size_t n = rects.size();
  alive_.assign(n, 1);
  auto nextAlive = [&](size_t k) {
    while (k < n && !alive_[k])
      ++k;
    return k;
  };
  bool merged = false;
  for (size_t a = nextAlive(0); a < n && !TickStopRequested();) {
    const TRect r = rects[a];
    bool before = false;
    if (!r.IsEmpty()) {
      // The lowest of the candidates: one met twice is still the same candidate.
      uint32_t first = kGone;
      grid_.ForEachCandidate(r, [&](uint32_t item) {
        const uint32_t at = toPosition_[item]; // kGone is never below first
        if (at < first && at != a && alive_[at] && Intersects(r, rects[at]))
          first = at;
      });
      if (first != kGone) {
        const TRect u = Union(r, rects[first]);
        grid_.Extend(toItem_[a], r, u);
        rects[a] = u;
        alive_[first] = 0;
        before = first < a;
        merged = true;
      }
    }
    a = nextAlive(a + 1);
    if (before)
      a = nextAlive(a + 1);
  }
  size_t kept = 0;
  for (size_t k = 0; k < n; ++k) {
    const uint32_t item = toItem_[k];
    if (!alive_[k]) {
      toPosition_[item] = kGone;
      continue;
    }
    toPosition_[item] = static_cast<uint32_t>(kept);
    toItem_[kept] = item;
    rects[kept++] = rects[k];
  }
  rects.resize(kept);
  toItem_.resize(kept);
  if (kept <= plainUpTo_) {
    plain_ = true; // merged down to a short list
    return merged;
  }
  // Rectangles that merged into far larger ones fill many small cells: a new grid then
  // costs less than the lookups in the old one.
  if (merged && TypicalExtent(rects) > 2 * builtExtent_)
    Build(rects);
  return merged;
}

} // namespace vis
