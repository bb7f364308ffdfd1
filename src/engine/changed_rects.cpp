#include "engine/changed_rects.h"

#include "engine/tick_interrupt.h"

#include <algorithm>
#include <array>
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

namespace {
// Intersects, as one expression of comparisons (both are made: no branch).
inline bool Overlap(const TRect &a, const TRect &b) {
  const bool across = std::max(a.Left, b.Left) < std::min(a.Right, b.Right);
  const bool down = std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
  return across & down;
}

int64_t Area(const TRect &r) {
  return (int64_t{r.Right} - r.Left) * (int64_t{r.Bottom} - r.Top);
}
} // namespace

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
  Index(rects);
  alive_.assign(rects.size(), 1);
  held_.assign(rects.size(), TRect{});
  grown_.clear();
}

void TChangedRectsIndex::Index(const std::vector<TRect> &rects) {
  TRect box;
  for (const TRect &r : rects)
    box = Union(box, r);
  const int64_t extent = TypicalExtent(rects);
  grid_.Reset(GridArea(box, area_), rects.size(), extent);
  settled_.Reset(GridArea(box, area_), rects.size(), extent);
  items_.resize(rects.size());
  toItem_.resize(rects.size());
  for (size_t i = 0; i < rects.size(); ++i) {
    const auto item = static_cast<uint32_t>(i);
    items_[i] = {rects[i], item};
    toItem_[i] = item;
    if (!rects[i].IsEmpty())
      grid_.Insert(item, rects[i]);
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
    TItem &it = items_[item];
    if (it.Position == kGone || !Intersects(b, it.Rect))
      continue;
    const TRect grown = Union(b, it.Rect);
    if (grown == it.Rect)
      continue; // held b already: the later passes mostly meet such rectangles
    grid_.Extend(item, it.Rect, grown);
    if (held_[item].IsEmpty()) { // first growth since the last sweep
      held_[item] = it.Rect;
      grown_.push_back(item);
    }
    it.Rect = rects[it.Position] = grown;
  }
}

namespace {
// The parts of grown around held (held within grown): top, bottom, left, right.
std::array<TRect, 4> Frame(const TRect &grown, const TRect &held) {
  return {TRect{grown.Left, grown.Top, grown.Right, held.Top},
          TRect{grown.Left, held.Bottom, grown.Right, grown.Bottom},
          TRect{grown.Left, held.Top, held.Left, held.Bottom},
          TRect{held.Right, held.Top, grown.Right, held.Bottom}};
}
} // namespace

void TChangedRectsIndex::Settle(uint32_t item) {
  items_[item].Unsettled = false;
  settled_.Insert(item, items_[item].Rect);
}

void TChangedRectsIndex::Unsettle(uint32_t item) {
  if (!items_[item].Unsettled) {
    items_[item].Unsettled = true;
    settled_.Drop(item);
  }
}

void TChangedRectsIndex::Grew(uint32_t item, const TRect &grown, const TRect &held) {
  Unsettle(item);
  MarkOverlapped(grown, held);
}

void TChangedRectsIndex::MarkOverlapped(const TRect &grown, const TRect &held) {
  if (settled_.Empty())
    return; // early in a tick's first sweep
  // Whatever overlapped held is marked already, so only the frame of grown around it
  // can hold rectangles to mark, and only settled ones need it.
  for (const TRect &part : Frame(grown, held)) {
    if (part.IsEmpty())
      continue;
    settled_.ForEachCandidate(part, [&](uint32_t item) {
      const TItem &it = items_[item];
      if (it.Position != kGone && Intersects(part, it.Rect))
        Unsettle(item);
    });
  }
}

bool TChangedRectsIndex::Merge(std::vector<TRect> &rects) {
  if (plain_)
    return MergeChangedRects(rects);
  const size_t n = rects.size();
  // The rectangles the grow passes enlarged look again, and so do those they came to
  // overlap: one look over the frame each grew by, however often it grew.
  for (uint32_t item : grown_) {
    Grew(item, items_[item].Rect, held_[item]);
    held_[item] = TRect{};
  }
  grown_.clear();
  // During the sweep rectangles keep their positions from its start and deleting one
  // keeps the others in order, so the first j in list order is the lowest live position
  // among the overlapping ones, and position i + 1 is the next live one, or the one
  // after it when the rectangle just deleted stood before i (the rest of the list moved
  // up by one).
  auto nextAlive = [&](size_t k) {
    while (k < n && !alive_[k])
      ++k;
    return k;
  };
  bool merged = false;
  for (size_t a = nextAlive(0); a < n && !TickStopRequested();) {
    const uint32_t self = toItem_[a];
    const TRect r = items_[self].Rect;
    bool before = false;
    if (!r.IsEmpty() && items_[self].Unsettled) {
      // The lowest of the candidates: one met twice is still the same candidate. Gone
      // ones stand at kGone, never below first.
      uint32_t first = kGone;
      grid_.ForEachCandidate(r, [&](uint32_t item) {
        // Without branches: whether a candidate overlaps is a coin toss to the CPU.
        const TItem &it = items_[item];
        const bool meets = (item != self) & Overlap(r, it.Rect);
        first = std::min(first, it.Position | (uint32_t{meets} - 1)); // kGone unless it meets r
      });
      if (first != kGone) {
        uint32_t other = toItem_[first];
        const TRect u = Union(r, items_[other].Rect);
        // The union goes on as the grid item of the larger part, whose entries cover
        // most of it already: a large rectangle that one small one after another takes
        // in keeps its entries instead of leaving a copy behind each time.
        uint32_t kept = self;
        if (Area(items_[other].Rect) > Area(r)) {
          std::swap(kept, other);
          toItem_[a] = kept;
          toItem_[first] = other;
        }
        const TRect larger = items_[kept].Rect;
        grid_.Extend(kept, larger, u);
        items_[kept].Rect = rects[a] = u;
        items_[kept].Position = static_cast<uint32_t>(a);
        items_[other].Position = kGone;
        grid_.Drop(other);
        settled_.Drop(other);
        alive_[first] = 0;
        before = first < a;
        merged = true;
        // What overlapped either part is marked already.
        Grew(kept, u, larger);
      } else {
        Settle(self);
      }
    }
    a = nextAlive(a + 1);
    if (before)
      a = nextAlive(a + 1);
  }
  size_t kept = 0;
  for (size_t k = 0; k < n; ++k) {
    if (!alive_[k])
      continue;
    const uint32_t item = toItem_[k];
    items_[item].Position = static_cast<uint32_t>(kept);
    toItem_[kept] = item;
    rects[kept++] = rects[k];
  }
  rects.resize(kept);
  toItem_.resize(kept);
  alive_.assign(kept, 1);
  // Merged down to a short list: the plain loops from here. Rectangles that grew past
  // their cells have moved to coarser grids already, so the grid serves as it is.
  plain_ = kept <= plainUpTo_;
  return merged;
}

} // namespace vis
