// The tick: sounds, advance, collect, grow and merge, compose, counters.
#include "engine/changed_rects.h"
#include "engine/kinetorama.h"
#include "engine/motion/effect_sprite.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/scene_output.h"
#include "engine/scene_sounds.h"
#include "engine/sprite.h"
#include "engine/tick_compose.h"
#include "engine/tick_interrupt.h"

#include <optional>
#include <vector>

namespace vis {

namespace {

using TRectList = std::vector<TRect>;

// The effect sprites that stand in for a carrier during its current step.
std::vector<std::unique_ptr<TEffectSprite>> &CurrentEffects(TSprite &carrier) {
  TMoving &m = carrier.Moving();
  return m.Steps[static_cast<size_t>(m.CurrentStepIndex())]->Effects;
}

void AdvanceSprite(TSprite &s) {
  s.Drawn = false;
  s.CheckHidden();
  s.OldRectCovered = false;
  int32_t x = 0, y = 0;
  s.Moving().Evaluate(true, x, y);
}

void CollectSprite(TSprite &s, TRectList &rects) {
  rects.push_back(s.GetScreenRect());
  rects.push_back(s.LookAtBounds());
}

// One grow pass by plain loops over every rectangle.
void Grow(TKinetorama &scene, TRectList &rects) {
  for (auto &sprite : scene.Sprites) {
    if (TickStopRequested())
      return;
    if (sprite->Hidden)
      continue;
    if (!sprite->IsEffectCarrier()) {
      const TRect b = sprite->GetBounds();
      if (b.IsEmpty())
        continue;
      for (TRect &c : rects)
        if (Intersects(b, c))
          c = Union(b, c);
    } else {
      for (auto &e : CurrentEffects(*sprite)) {
        if (TickStopRequested())
          return;
        if (e->CheckChanged(false) || e->Hidden)
          continue;
        for (TRect &c : rects) {
          const TRect b = e->GetBounds();
          if (Intersects(b, c))
            c = Union(b, c);
        }
      }
    }
  }
}

// Grow as above, finding the rectangles near each sprite's bounds through the index.
// The plain pass asks an effect sprite's bounds once per rectangle; two looks leave
// the sprite as more looks would (see TSprite::LookAtBounds) and give the same bounds.
void GrowIndexed(TKinetorama &scene, TRectList &rects, TChangedRectsIndex &index) {
  for (auto &sprite : scene.Sprites) {
    if (TickStopRequested())
      return;
    if (sprite->Hidden)
      continue;
    if (!sprite->IsEffectCarrier()) {
      const TRect b = sprite->LookAtBounds();
      if (!b.IsEmpty())
        index.GrowBy(rects, b);
    } else {
      for (auto &e : CurrentEffects(*sprite)) {
        if (TickStopRequested())
          return;
        if (e->CheckChanged(false) || e->Hidden || rects.empty())
          continue;
        TRect b = e->LookAtBounds();
        if (rects.size() > 1)
          b = e->LookAtBounds();
        index.GrowBy(rects, b);
      }
    }
  }
}

// Collection, grow passes and composition are one bounds stretch (see
// TSprite::LookAtBounds).
class TBoundsStretch {
public:
  explicit TBoundsStretch(TKinetorama &scene) : scene_(scene) {
    scene_.BoundsStretch = ++scene_.BoundsStretchesBegun;
  }
  ~TBoundsStretch() { scene_.BoundsStretch = 0; }
  TBoundsStretch(const TBoundsStretch &) = delete;
  TBoundsStretch &operator=(const TBoundsStretch &) = delete;

private:
  TKinetorama &scene_;
};

} // namespace

void TKinetorama::NextTick() {
  // 1. Entry. After a tick that was cut short the sprites stand partly advanced and
  // the screen partly drawn: the scene starts over and repaints the whole output.
  if (LoopsLeft == 0 || InTick)
    return;
  InTick = true;
  if (TickCutShort) {
    TickCutShort = false;
    Restart();
    ScreenValid = false;
  }
  TTickWatch watch;
  auto cutShort = [this] {
    TickCutShort = true;
    InTick = false;
  };

  // 2. Sounds; a failure there leaves the rest of the tick alone.
  if (PlaySound && Sounds) {
    try {
      Sounds->Step(*this);
    } catch (...) {
    }
  }

  // 3. Advance.
  for (auto &sprite : Sprites) {
    if (TickStopRequested())
      return cutShort();
    if (!sprite->IsEffectCarrier())
      AdvanceSprite(*sprite);
    else
      for (auto &e : CurrentEffects(*sprite))
        AdvanceSprite(*e);
  }

  // 4. Collect: old and new place of everything that changed. CheckChanged runs
  // first, hidden or not, for its side effects. From here to the end of the
  // composition only looks at the bounds touch the paths.
  std::optional<TBoundsStretch> stretch;
  if (!PlainComposition)
    stretch.emplace(*this);
  TRectList rects;
  for (auto &sprite : Sprites) {
    if (TickStopRequested())
      return cutShort();
    if (!sprite->CheckChanged(false) || sprite->Hidden)
      continue;
    if (!sprite->IsEffectCarrier()) {
      CollectSprite(*sprite, rects);
    } else {
      for (auto &e : CurrentEffects(*sprite))
        if (e->CheckChanged(false) && !e->Hidden)
          CollectSprite(*e, rects);
    }
  }

  // 5. Grow over overlapping sprites (two passes) and merge, until nothing merges.
  bool stable;
  if (PlainComposition) {
    do {
      stable = true;
      Grow(*this, rects);
      Grow(*this, rects);
      if (MergeChangedRects(rects))
        stable = false;
    } while (!stable && !watch.Stopped());
  } else {
    TChangedRectsIndex index(TRect{0, 0, ScreenWidth, ScreenHeight});
    index.Build(rects);
    do {
      stable = true;
      GrowIndexed(*this, rects, index);
      GrowIndexed(*this, rects, index);
      if (index.Merge(rects))
        stable = false;
    } while (!stable && !watch.Stopped());
  }
  if (watch.Stopped())
    return cutShort();
  if (OnChangedRects)
    OnChangedRects(rects);

  // 6. Compose into ScreenBitmap and copy to the output.
  ScreenBitmap.SetSize(ScreenWidth, ScreenHeight);
  std::unique_ptr<TBitmapOutput> preview;
  TSceneOutput *out = Output;
  if (PreviewBitmap) {
    preview = std::make_unique<TBitmapOutput>(*PreviewBitmap);
    out = preview.get();
  }
  if (out)
    out->BeginTick();
  if (!ScreenValid && out)
    out->CopyWhole(BackgroundBitmap);
  TTickComposer composer(*this, out, PlainComposition, TypicalExtent(rects));
  for (const TRect &r : rects) {
    if (watch.Stopped())
      break;
    composer.ComposeRect(r);
  }
  if (out)
    out->EndTick();
  if (watch.Stopped())
    return cutShort();
  ScreenValid = true;

  // 7. Counters.
  Tick += 1;
  if (Tick > LoopLength) {
    Tick = 1;
    LoopsDone += 1;
    if (LoopLimit >= 0)
      LoopsLeft -= 1;
  }

  // 8.
  TickCount += 1;
  InTick = false;
}

} // namespace vis
