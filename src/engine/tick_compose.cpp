#include "engine/tick_compose.h"

#include "base/free_resources.h"
#include "engine/changed_rects.h"
#include "engine/kinetorama.h"
#include "engine/motion/effect_sprite.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/palette_mode.h"
#include "engine/scene_output.h"
#include "engine/sprite.h"
#include "engine/tick_interrupt.h"
#include "images/canvas.h"

#include <algorithm>
#include <cstdint>

namespace vis {

namespace {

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
                             int64_t typicalExtent)
    : scene_(scene), output_(output), mode_(plain ? TMode::Plain : TMode::First),
      typicalExtent_(typicalExtent) {}

void TTickComposer::ComposeRect(const TRect &r) {
  if (FreeResourcesPercent() < 11 || r.IsEmpty())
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
      BuildIndex();
    mode_ = TMode::Indexed;
    break;
  case TMode::Indexed:
    DrawIndexed(r);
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

// Each sprite still to draw sits in the cell of its bounds' top left corner, each still
// to cover in that of its old place's: a rectangle that lies within R starts in R.
void TTickComposer::BuildIndex() {
  struct TPlace {
    uint32_t Id;
    int32_t X, Y;
  };
  std::vector<TPlace> places;
  TRect box;
  auto place = [&](uint32_t id, const TRect &r) {
    places.push_back({id, r.Left, r.Top});
    box = Union(box, TRect{r.Left, r.Top, r.Left + 1, r.Top + 1}); // r not empty: Left < Right
  };
  for (size_t i = 0; i < units_.size(); ++i) {
    const TUnit &u = units_[i];
    const TSprite &s = *u.Sprite;
    if (s.Hidden)
      continue; // stays hidden: only its own Draw could change that
    const auto id = static_cast<uint32_t>(i);
    bool always = false;
    if (!s.Drawn) {
      if (u.Bounds.IsEmpty())
        always = true;
      else
        place(id, u.Bounds);
      if (s.BoundsUnsettled())
        pending_.push_back(id);
    }
    if (!s.OldRectCovered) {
      const TRect old = s.GetScreenRect();
      if (old.IsEmpty())
        always = true;
      else
        place(id, old);
    }
    if (always)
      always_.push_back(id);
  }
  grid_.Reset(GridArea(box, TRect{0, 0, scene_.ScreenWidth, scene_.ScreenHeight}), units_.size(),
              typicalExtent_);
  for (const TPlace &p : places)
    grid_.InsertPoint(p.Id, p.X, p.Y);
  seen_.assign(units_.size(), 0);
}

void TTickComposer::DrawIndexed(const TRect &r) {
  // Each candidate once, then in list order.
  ++lookup_;
  found_.clear();
  auto add = [this](uint32_t id) {
    if (seen_[id] != lookup_ && seen_[id] != kFinished) {
      seen_[id] = lookup_;
      found_.push_back(id);
    }
  };
  grid_.ForEachCandidate(r, add);
  for (uint32_t id : always_)
    add(id);
  for (uint32_t id : pending_)
    add(id);
  pending_.clear();
  std::sort(found_.begin(), found_.end());
  for (uint32_t id : found_) {
    if (TickStopRequested())
      return;
    TUnit &u = units_[id];
    const TSprite &s = *u.Sprite;
    if (!s.Hidden)
      Visit(u, r);
    // Drawn and its old place covered, or hidden: no later rectangle changes anything
    // for it, so none meets it again.
    if (s.Hidden || (s.Drawn && s.OldRectCovered)) {
      grid_.Drop(id);
      seen_[id] = kFinished;
    }
  }
}

} // namespace vis
