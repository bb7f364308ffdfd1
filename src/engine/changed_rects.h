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
// rectangle may be passed over until the next sweep. True when anything merged. A tick
// that is to stop (TickStopRequested) ends the sweep where it stands.
bool MergeChangedRects(std::vector<TRect> &rects);

// The changed rectangles of a tick with a grid over them, so that growing by a sprite
// and a merge sweep look only at rectangles near it. Both give exactly what the plain
// loops over the whole list give. Short lists go without a grid.
//
// A sweep looks up only the rectangles that may overlap another one: every rectangle
// at first, then those that grew since their last lookup and those that a growing one
// came to overlap. One whose lookup found nothing overlaps nothing until a rectangle
// grows over it, and that one marks it, so a sweep over a settled list costs a pass.
// The settled ones have a grid of their own: a growing rectangle looks only for them,
// and each it meets keeps a mark of it. Those marks are all that a settled rectangle
// overlaps, so its next lookup takes the lowest of them instead of the grid.
// A first sweep that no grow pass came before builds the grid as it goes, from the
// rectangles it has passed (see FirstSweep).
class TChangedRectsIndex {
public:
  // Up to this many rectangles a pass over the list costs less than keeping a grid.
  static constexpr size_t kPlainUpTo = 128;

  // area: where most rectangles lie (the screen); others work too, only slower.
  // plainUpTo: lists of at most this many rectangles go through the plain loops.
  explicit TChangedRectsIndex(const TRect &area, size_t plainUpTo = kPlainUpTo)
      : area_(area), plainUpTo_(plainUpTo) {}
  const TRect &IndexedArea() const { return area_; }

  // Takes the rectangles of rects, forgetting any earlier list but keeping the memory;
  // the first GrowBy or Merge indexes them. The index then follows the list through
  // GrowBy and Merge; a list changed otherwise needs Build again.
  void Build(const std::vector<TRect> &rects);
  // Every rectangle of rects that b intersects becomes the union of both. A plain pass
  // over the list would do the same: each rectangle's change depends on it and b only.
  void GrowBy(std::vector<TRect> &rects, const TRect &b);
  // One sweep as MergeChangedRects.
  bool Merge(std::vector<TRect> &rects);

private:
  static constexpr uint32_t kGone = UINT32_MAX;

  // What a lookup tests of a grid item, in one place.
  struct TItem {
    TRect Rect;            // its rectangle now
    uint32_t Position;     // where it stands in the list (from the sweep's start), or kGone
    bool Unsettled = true; // may overlap another rectangle
    // The newest mark left by a rectangle that grew over it while it was settled, or
    // kNoMarks. A marked one stays in settled_, so that later growth marks it too.
    int32_t Marks = kNoMarks;
  };
  static constexpr int32_t kNoMarks = -1;
  struct TMark {
    uint32_t By;  // the grid item whose rectangle grew over the marked one
    int32_t Next; // the marked one's mark before it, or kNoMarks
  };

  // Items for rects, one per position, and empty grids over them.
  void Prepare(const std::vector<TRect> &rects);
  // Puts the live rectangles from position a on into the grid, which then holds all.
  void IndexFrom(size_t a);
  // The lowest position of the rectangles in grid that meet r and that counts(item)
  // admits, or kGone.
  template <class F> uint32_t LowestMeeting(TRectGrid &grid, const TRect &r, F counts) const;
  // The first live position from k on (the end when none is).
  size_t NextAlive(size_t k) const;
  // The sweep's merge of the rectangle at first into the looker at a. firstIndexed:
  // whether the grid holds the one at first.
  void Join(std::vector<TRect> &rects, size_t a, size_t first, bool firstIndexed);
  // Closes the gaps of a sweep; true when anything merged.
  bool Compact(std::vector<TRect> &rects);
  // The first sweep of a list that the grow passes left alone.
  bool FirstSweep(std::vector<TRect> &rects);
  // In the first sweep, the lowest live position after a whose rectangle meets r, or
  // kGone.
  uint32_t FirstAhead(size_t a, const TRect &r);
  // A rectangle that overlaps nothing, and one that looks through the grid again.
  void Settle(uint32_t item);
  void Unsettle(uint32_t item);
  // After item's rectangle grew to grown from held (within grown): it looks again, and so
  // do the settled rectangles that grown overlaps and held did not.
  void Grew(uint32_t item, const TRect &grown, const TRect &held);
  // Marks every settled rectangle that grown (item's rectangle) overlaps and held did not
  // as one that item overlaps.
  void MarkOverlapped(uint32_t item, const TRect &grown, const TRect &held);
  // The lowest position of the rectangles that marked item, or kGone.
  uint32_t LowestMarking(uint32_t item) const;

  TRect area_;
  size_t plainUpTo_;
  bool plain_ = false;   // no grid: the list is short
  TRectGrid grid_;       // items: the positions the rectangles had at Build
  TRectGrid settled_;    // the settled ones alone: those that marks are for
  TRectGrid ahead_;      // in a first sweep, if needed: the rectangles ahead
  bool indexed_ = false; // the grid holds every live rectangle
  bool aheadIndexed_ = false;
  TRect gridArea_;               // of the three grids
  int64_t extent_ = 0;           // their rectangles' typical extent
  std::vector<TItem> items_;     // per grid item
  std::vector<uint32_t> toItem_; // per position: its grid item
  std::vector<uint32_t> found_;
  std::vector<TMark> marks_;    // every mark of the tick
  std::vector<uint8_t> alive_;  // per position; all set outside a sweep
  std::vector<uint32_t> grown_; // grid items the grow passes enlarged since the last sweep
  std::vector<TRect> held_;     // per grid item in grown_: its extent before
};

} // namespace vis
