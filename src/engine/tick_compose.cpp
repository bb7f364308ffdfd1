#include "engine/tick_compose.h"

#include "base/free_resources.h"
#include "engine/changed_rects.h"
#include "engine/kinetorama.h"
#include "engine/motion/effect_sprite.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/palette_mode.h"
#include "engine/rect_grid.h"
#include "engine/scene_output.h"
#include "engine/sprite.h"
#include "engine/tick_interrupt.h"
#include "images/canvas.h"

#include <algorithm>
#include <cstdint>

namespace vis {

namespace {

// The reference leads into the step the carrier is on now; after a step change another call gives
// a different list.
std::vector<std::unique_ptr<TEffectSprite>> &CurrentEffects(TSprite &carrier) {
  TMoving &m = carrier.Moving();
  return m.Steps[static_cast<size_t>(m.CurrentStepIndex())]->Effects;
}

void DrawIfWithin(TKinetorama &scene, TSprite &s, const TRect &r) {
  if (!s.Drawn && UnionWithin(s.GetBounds(), r)) {
    s.Draw(scene.ScreenBitmap);
    TickStopRequested(kTickWorkPerQuestion); // a picture may cover the screen
  }
  if (!s.OldRectCovered && UnionWithin(s.GetScreenRect(), r))
    s.SetOldRectCovered(true);
}

} // namespace

TTickComposer::TTickComposer(TKinetorama &scene, TSceneOutput *output, bool plain,
                             const std::vector<TRect> &rects)
    : scene_(scene), output_(output), mode_(plain ? TMode::Plain : TMode::First), rects_(rects) {}

void TTickComposer::ComposeRect(size_t k) {
  const TRect &r = rects_[k];
  if (FreeResourcesPercent() < 11) {
    skipped_ = skipped_ || !r.IsEmpty();
    return;
  }
  if (r.IsEmpty())
    return;
  const int32_t w = scene_.ScreenWidth, h = scene_.ScreenHeight;
  const bool visible = r.Left < w && r.Top < h && r.Right > 0 && r.Bottom > 0;
  const TRect clipped = Intersect(r, TRect{0, 0, w, h});
  TBitmap &screen = scene_.ScreenBitmap;
  TBitmap &background = scene_.BackgroundBitmap;
  if (visible) {
    if (PaletteMode() && (!screen.PaletteChanged || background.PaletteChanged) &&
        !background.Palette().empty()) {
      screen.SetPalette(background.Palette());
      background.PaletteChanged = false;
    }
    // Palette-aware and plain copies are the same copy on a true-colour picture.
    screen.Canvas().CopyRect(clipped.Left, clipped.Top, background, clipped);
  }

  switch (mode_) {
  case TMode::Plain:
    DrawPlain(r);
    break;
  case TMode::First:
    DrawFirst(r);
    if (!restructured_ && !TickStopped())
      BuildIndex(k);
    mode_ = TMode::Indexed;
    break;
  case TMode::Indexed:
    DrawIndexed(k);
    break;
  }
  if (restructured_)
    mode_ = TMode::Plain;

  if (TickStopped())
    return; // a rectangle half drawn stays off the output
  if (visible && output_)
    output_->CopyRect(screen, clipped);
}

void TTickComposer::DrawPlain(const TRect &r) {
  for (auto &sprite : scene_.Sprites) {
    if (TickStopRequested())
      return;
    if (!sprite->IsEffectCarrier()) {
      if (!sprite->Hidden)
        DrawIfWithin(scene_, *sprite, r);
    } else {
      for (auto &e : CurrentEffects(*sprite)) {
        if (TickStopRequested())
          return;
        if (!e->Hidden)
          DrawIfWithin(scene_, *e, r);
      }
    }
  }
}

void TTickComposer::Visit(TUnit &u, const TRect &r) {
  TSprite &s = *u.Sprite;
  if (!s.Drawn) {
    u.Bounds = s.LookAtBounds();
    if (UnionWithin(u.Bounds, r)) {
      s.Draw(scene_.ScreenBitmap);
      TickStopRequested(kTickWorkPerQuestion); // a picture may cover the screen
      if (u.TopLevel && s.IsEffectCarrier())
        restructured_ = true;
    }
  }
  if (!s.OldRectCovered && UnionWithin(s.GetScreenRect(), r))
    s.SetOldRectCovered(true);
}

// The plain loop, learning the sprites on the way.
void TTickComposer::DrawFirst(const TRect &r) {
  for (auto &sprite : scene_.Sprites) {
    if (TickStopRequested())
      return;
    if (!sprite->IsEffectCarrier()) {
      units_.push_back({sprite.get(), true, TRect{}});
      if (!sprite->Hidden)
        Visit(units_.back(), r);
    } else {
      for (auto &e : CurrentEffects(*sprite)) {
        if (TickStopRequested())
          return;
        units_.push_back({e.get(), false, TRect{}});
        if (!e->Hidden)
          Visit(units_.back(), r);
      }
    }
  }
}

// The merge went on until no two rectangles overlapped, so a sprite's bounds or old
// place can lie within only the one that holds its top left corner: each rectangle
// after the first gets the sprites still to draw whose bounds start in it and those
// still to cover whose old place does, in list order.
void TTickComposer::BuildIndex(size_t first) {
  const size_t n = rects_.size();
  if (first + 1 >= n)
    return; // no rectangle follows
  TRect box;
  for (size_t k = first + 1; k < n; ++k)
    box = Union(box, rects_[k]);
  TRectGrid rects;
  rects.Reset(GridArea(box, TRect{0, 0, scene_.ScreenWidth, scene_.ScreenHeight}), n,
              TypicalExtent(rects_));
  for (size_t k = first + 1; k < n; ++k)
    if (!rects_[k].IsEmpty())
      rects.Insert(static_cast<uint32_t>(k), rects_[k]);
  // The rectangle holding the corner of r (not empty), or n; likely the one given.
  auto holder = [&](const TRect &r, size_t likely) {
    const TRect corner{r.Left, r.Top, r.Left + 1, r.Top + 1};
    if (likely < n && LiesWithin(corner, rects_[likely]))
      return likely;
    size_t found = n;
    if (!rects.Empty())
      rects.ForEachCandidate(corner, [&](uint32_t k) {
        if (LiesWithin(corner, rects_[k]))
          found = k;
      });
    return found;
  };
  struct TPlace {
    uint32_t Rect, Unit;
  };
  std::vector<TPlace> places;
  for (size_t i = 0; i < units_.size(); ++i) {
    const TUnit &u = units_[i];
    const TSprite &s = *u.Sprite;
    if (s.Hidden)
      continue; // stays hidden: only its own Draw could change that
    const auto id = static_cast<uint32_t>(i);
    bool always = false;
    size_t drawIn = n;
    if (!s.Drawn) {
      if (u.Bounds.IsEmpty())
        always = true;
      else
        drawIn = holder(u.Bounds, n);
      if (s.BoundsUnsettled())
        pending_.push_back(id);
    }
    if (drawIn < n)
      places.push_back({static_cast<uint32_t>(drawIn), id});
    if (!s.OldRectCovered) {
      const TRect old = s.GetScreenRect();
      if (old.IsEmpty()) {
        always = true;
      } else {
        const size_t coverIn = holder(old, drawIn); // a sprite mostly moves within one
        if (coverIn < n && coverIn != drawIn)
          places.push_back({static_cast<uint32_t>(coverIn), id});
      }
    }
    if (always)
      always_.push_back(id);
  }
  // Per rectangle, its sprites in list order: a counting sort of the places, which
  // come in list order.
  start_.assign(n + 1, 0);
  for (const TPlace &p : places)
    ++start_[p.Rect + 1];
  for (size_t k = 0; k < n; ++k)
    start_[k + 1] += start_[k];
  held_.resize(places.size());
  std::vector<uint32_t> next(start_.begin(), start_.end() - 1);
  for (const TPlace &p : places)
    held_[next[p.Rect]++] = p.Unit;
  seen_.assign(units_.size(), 0);
}

void TTickComposer::DrawIndexed(size_t k) {
  const TRect &r = rects_[k];
  // Each candidate once, then in list order.
  ++lookup_;
  found_.clear();
  auto add = [this](uint32_t id) {
    if (seen_[id] != lookup_) {
      seen_[id] = lookup_;
      found_.push_back(id);
    }
  };
  for (size_t i = start_[k]; i < start_[k + 1]; ++i)
    add(held_[i]);
  const bool more = !always_.empty() || !pending_.empty();
  for (uint32_t id : always_)
    add(id);
  for (uint32_t id : pending_)
    add(id);
  pending_.clear();
  if (more)
    std::sort(found_.begin(), found_.end());
  for (uint32_t id : found_) {
    if (TickStopRequested())
      return;
    TUnit &u = units_[id];
    if (!u.Sprite->Hidden)
      Visit(u, r);
  }
}

} // namespace vis
