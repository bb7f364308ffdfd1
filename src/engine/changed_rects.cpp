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

namespace {
// Intersects, as one expression of comparisons (both are made: no branch).
inline bool Overlap(const TRect &a, const TRect &b) {
  const bool across = std::max(a.Left, b.Left) < std::min(a.Right, b.Right);
  const bool down = std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
  return across & down;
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
  Prepare(rects);
  alive_.assign(rects.size(), 1);
  held_.assign(rects.size(), TRect{});
  grown_.clear();
}

void TChangedRectsIndex::Prepare(const std::vector<TRect> &rects) {
  TRect box;
  for (const TRect &r : rects)
    box = Union(box, r);
  gridArea_ = GridArea(box, area_);
  extent_ = TypicalExtent(rects);
  grid_.Reset(gridArea_, rects.size(), extent_);
  settled_.Reset(gridArea_, rects.size(), extent_);
  items_.resize(rects.size());
  toItem_.resize(rects.size());
  marks_.clear();
  for (size_t i = 0; i < rects.size(); ++i) {
    const auto item = static_cast<uint32_t>(i);
    items_[i] = {rects[i], item};
    toItem_[i] = item;
  }
  indexed_ = false;
  aheadIndexed_ = false;
}

void TChangedRectsIndex::IndexFrom(size_t a) {
  for (size_t k = a; k < toItem_.size(); ++k) {
    const uint32_t item = toItem_[k];
    if (alive_[k] && !items_[item].Rect.IsEmpty())
      grid_.Insert(item, items_[item].Rect);
  }
  indexed_ = true;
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
  if (!indexed_)
    IndexFrom(0);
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

void TChangedRectsIndex::Settle(uint32_t item) {
  items_[item].Unsettled = false;
  settled_.Insert(item, items_[item].Rect);
}

void TChangedRectsIndex::Unsettle(uint32_t item) {
  TItem &it = items_[item];
  if (!it.Unsettled || it.Marks != kNoMarks) {
    it.Unsettled = true;
    it.Marks = kNoMarks;
    settled_.Drop(item);
  }
}

void TChangedRectsIndex::Grew(uint32_t item, const TRect &grown, const TRect &held) {
  Unsettle(item);
  MarkOverlapped(item, grown, held);
}

void TChangedRectsIndex::MarkOverlapped(uint32_t by, const TRect &grown, const TRect &held) {
  if (settled_.Empty())
    return; // early in a tick's first sweep
  // Whatever overlapped held is marked already, so only the frame of grown around it
  // can hold rectangles to mark, and only settled ones need it.
  for (const TRect &part : FrameAround(grown, held)) {
    if (part.IsEmpty())
      continue;
    settled_.ForEachCandidate(part, [&](uint32_t item) {
      TItem &it = items_[item];
      if (it.Position != kGone && Intersects(part, it.Rect)) {
        it.Unsettled = true;
        marks_.push_back({by, it.Marks}); // one met twice is marked twice: no matter
        it.Marks = static_cast<int32_t>(marks_.size() - 1);
      }
    });
  }
}

template <class F>
uint32_t TChangedRectsIndex::LowestMeeting(TRectGrid &grid, const TRect &r, F counts) const {
  // One met twice is still the same candidate; gone ones stand at kGone, never below.
  uint32_t first = kGone;
  grid.ForEachCandidate(r, [&](uint32_t item) {
    // Without branches: whether a candidate overlaps is a coin toss to the CPU.
    const TItem &it = items_[item];
    const bool admitted = counts(item), overlaps = Overlap(r, it.Rect);
    const bool meets = admitted & overlaps;
    first = std::min(first, it.Position | (uint32_t{meets} - 1)); // kGone unless it meets r
  });
  return first;
}

void TChangedRectsIndex::Join(std::vector<TRect> &rects, size_t a, size_t first,
                              bool firstIndexed) {
  const uint32_t self = toItem_[a];
  uint32_t other = toItem_[first];
  const TRect u = Union(items_[self].Rect, items_[other].Rect);
  // The union goes on as the grid item of the larger part, whose entries cover most of
  // it already: a large rectangle that one small one after another takes in keeps its
  // entries instead of leaving a copy behind each time.
  uint32_t kept = self;
  bool keptIndexed = indexed_;
  if (RectArea(items_[other].Rect) > RectArea(items_[self].Rect)) {
    std::swap(kept, other);
    toItem_[a] = kept;
    toItem_[first] = other;
    keptIndexed = firstIndexed;
  }
  const TRect larger = items_[kept].Rect;
  if (keptIndexed)
    grid_.Extend(kept, larger, u);
  else
    grid_.Insert(kept, u);
  items_[kept].Rect = rects[a] = u;
  items_[kept].Position = static_cast<uint32_t>(a);
  items_[other].Position = kGone;
  grid_.Drop(other);
  settled_.Drop(other);
  alive_[first] = 0;
  // What overlapped either part is marked already.
  Grew(kept, u, larger);
}

bool TChangedRectsIndex::Compact(std::vector<TRect> &rects) {
  const size_t n = rects.size();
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
  return kept < n;
}

// A rectangle settled when it overlapped nothing, and each that came to overlap it since
// grew over it and marked it. One that was merged away marked it in vain: the part kept
// grew over whatever the other part overlapped, and marked that itself.
uint32_t TChangedRectsIndex::LowestMarking(uint32_t item) const {
  uint32_t first = kGone; // gone ones stand at kGone
  for (int32_t m = items_[item].Marks; m != kNoMarks;) {
    const TMark &mark = marks_[static_cast<size_t>(m)];
    first = std::min(first, items_[mark.By].Position);
    m = mark.Next;
  }
  return first;
}

size_t TChangedRectsIndex::NextAlive(size_t k) const {
  while (k < alive_.size() && !alive_[k])
    ++k;
  return k;
}

bool TChangedRectsIndex::Merge(std::vector<TRect> &rects) {
  if (plain_)
    return MergeChangedRects(rects);
  if (!indexed_)
    return FirstSweep(rects);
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
  for (size_t a = NextAlive(0); a < n && !TickStopRequested();) {
    const uint32_t self = toItem_[a];
    const TRect r = items_[self].Rect;
    bool before = false;
    if (!r.IsEmpty() && items_[self].Unsettled) {
      const uint32_t first =
          items_[self].Marks != kNoMarks
              ? LowestMarking(self)
              : LowestMeeting(grid_, r, [&](uint32_t item) { return item != self; });
      if (first != kGone) {
        Join(rects, a, first, true);
        before = first < a;
      } else {
        Settle(self);
      }
    }
    a = NextAlive(a + 1);
    if (before)
      a = NextAlive(a + 1);
  }
  return Compact(rects);
}

// The first sweep of a list that no grow pass has looked at: the grid holds only the
// rectangles the sweep has passed, so a lookup meets neither itself nor those ahead,
// and the grid ends up with the survivors alone. Ahead of the looker everything is as
// collected, so the lowest position there that it overlaps is mostly the very next
// one (a sprite's old and new place); only when that one misses does a grid of the
// rectangles ahead answer.
bool TChangedRectsIndex::FirstSweep(std::vector<TRect> &rects) {
  const size_t n = rects.size();
  size_t a = NextAlive(0);
  for (; a < n && !TickStopRequested();) {
    const uint32_t self = toItem_[a];
    const TRect r = items_[self].Rect;
    bool before = false;
    if (!r.IsEmpty()) {
      // The grid holds neither the looker nor anything ahead of it.
      uint32_t first = LowestMeeting(grid_, r, [](uint32_t) { return true; });
      if (first == kGone)
        first = FirstAhead(a, r);
      if (first != kGone) {
        before = first < a;
        Join(rects, a, first, before);
      } else {
        grid_.Insert(self, r);
        Settle(self);
      }
    }
    a = NextAlive(a + 1);
    if (before && a < n) {
      const uint32_t passed = toItem_[a];
      if (!items_[passed].Rect.IsEmpty())
        grid_.Insert(passed, items_[passed].Rect);
      a = NextAlive(a + 1);
    }
  }
  IndexFrom(a); // the rest of a sweep cut short
  return Compact(rects);
}

uint32_t TChangedRectsIndex::FirstAhead(size_t a, const TRect &r) {
  const size_t next = NextAlive(a + 1);
  if (next == alive_.size())
    return kGone;
  if (Overlap(r, items_[toItem_[next]].Rect))
    return static_cast<uint32_t>(next);
  if (!aheadIndexed_) {
    // Ahead of the looker every position still holds its own item, as collected.
    ahead_.Reset(gridArea_, alive_.size(), extent_);
    for (size_t k = next; k < alive_.size(); ++k)
      if (alive_[k] && !items_[k].Rect.IsEmpty())
        ahead_.Insert(static_cast<uint32_t>(k), items_[k].Rect);
    aheadIndexed_ = true;
  }
  // Passed ones stand at a or before.
  return LowestMeeting(ahead_, r, [&](uint32_t item) { return items_[item].Position > a; });
}

} // namespace vis
