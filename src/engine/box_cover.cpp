#include "engine/box_cover.h"

#include "engine/changed_rects.h"
#include "engine/rect_grid.h"

#include <algorithm>

namespace vis {

uint32_t TBoxCover::Find(uint32_t i) {
  while (parent_[i] != i) {
    parent_[i] = parent_[parent_[i]]; // halves the way for the next one
    i = parent_[i];
  }
  return i;
}

void TBoxCover::Join(uint32_t a, uint32_t b) {
  a = Find(a);
  b = Find(b);
  if (a == b)
    return;
  if (b < a)
    std::swap(a, b); // the first rectangle of a group is its root
  parent_[b] = a;
  box_[a] = Union(box_[a], box_[b]);
  const TRect &tb = taken_[b];
  if (RectArea(tb) > RectArea(taken_[a]))
    taken_[a] = tb; // either part is held by the group now: the larger saves more
  if (!(box_[a] == taken_[a]))
    work_.push_back(a);
}

void TBoxCover::Take(uint32_t g, const TRect &r) {
  const int32_t x0 = cells_.Column(r.Left), x1 = cells_.Column(int64_t{r.Right} - 1);
  const int32_t y0 = cells_.Row(r.Top), y1 = cells_.Row(int64_t{r.Bottom} - 1);
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x) {
      const size_t c = static_cast<size_t>(y) * static_cast<size_t>(cells_.Cols) + x;
      if (stamp_[c] != cover_) {
        stamp_[c] = cover_;
        owner_[c] = g;
      } else {
        Join(owner_[c], g);
      }
    }
}

const std::vector<TRect> &TBoxCover::Cover(const std::vector<TRect> &rects, const TRect &area) {
  out_.clear();
  const size_t n = rects.size();
  parent_.resize(n);
  box_.resize(n);
  taken_.resize(n);
  members_.clear();
  TRect all;
  for (size_t i = 0; i < n; ++i) {
    parent_[i] = static_cast<uint32_t>(i);
    box_[i] = rects[i];
    if (!rects[i].IsEmpty()) {
      members_.push_back(static_cast<uint32_t>(i));
      all = Union(all, rects[i]);
    }
  }
  if (members_.empty())
    return out_;

  cells_ = TCellGeometry(GridArea(all, area), TypicalExtent(rects));
  const size_t cells = cells_.Cells();
  if (stamp_.size() < cells || ++cover_ == 0) {
    stamp_.assign(std::max(cells, stamp_.size()), 0);
    owner_.resize(stamp_.size());
    cover_ = 1;
  }

  // Each rectangle takes its cells; then each group whose box outgrew the part whose
  // cells it holds takes the cells around that part, until every group holds all the
  // cells of its box. Boxes that overlap share a cell, so then none do.
  work_.clear();
  for (uint32_t m : members_) {
    taken_[m] = rects[m];
    Take(m, rects[m]);
  }
  while (!work_.empty()) {
    const uint32_t g = work_.back();
    work_.pop_back();
    if (Find(g) != g || box_[g] == taken_[g])
      continue;
    const TRect box = box_[g];
    for (const TRect &part : FrameAround(box, taken_[g]))
      if (!part.IsEmpty())
        Take(g, part);
    // Every cell of box is the group's now, whatever joined it meanwhile.
    const uint32_t now = Find(g);
    if (RectArea(box) > RectArea(taken_[now]))
      taken_[now] = box;
    if (!(box_[now] == taken_[now]))
      work_.push_back(now);
  }
  for (uint32_t m : members_)
    if (Find(m) == m)
      out_.push_back(box_[m]);
  return out_;
}

} // namespace vis
