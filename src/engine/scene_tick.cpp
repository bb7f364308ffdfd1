// The tick: sounds, advance, collect, grow and merge, compose, counters.
#include "engine/box_cover.h"
#include "engine/boxes_check.h"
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
// An effect sprite whose change check lets no frame advance gets the same answer in
// every pass of the tick, so the first pass sorts those out: the later ones visit only
// the sprites that grow rectangles or whose check has to be made again.
class TGrowPasses {
public:
  void Pass(TKinetorama &scene, TRectList &rects, TChangedRectsIndex &index) {
    if (!sorted_)
      SortingPass(scene, rects, index);
    else
      for (const TGrower &g : growers_) {
        if (TickStopRequested())
          return;
        if (!g.Ask || !(g.Sprite->CheckChanged(false) || g.Sprite->Hidden))
          Grow(*g.Sprite, g.Effect, rects, index);
      }
  }

private:
  struct TGrower {
    TSprite *Sprite;
    bool Effect; // an effect sprite: it and its carrier stay so until the next commit
    bool Ask;    // its change check lets a frame advance: made in every pass
  };

  static void Grow(TSprite &s, bool effect, TRectList &rects, TChangedRectsIndex &index) {
    if (!effect) {
      const TRect b = s.LookAtBounds();
      if (!b.IsEmpty())
        index.GrowBy(rects, b);
    } else if (!rects.empty()) {
      TRect b = s.LookAtBounds();
      if (rects.size() > 1)
        b = s.LookAtBounds();
      index.GrowBy(rects, b);
    }
  }

  // A pass cut short leaves the sorting unfinished; the tick stops after it anyway.
  void SortingPass(TKinetorama &scene, TRectList &rects, TChangedRectsIndex &index) {
    for (auto &sprite : scene.Sprites) {
      if (TickStopRequested())
        return;
      if (sprite->Hidden)
        continue;
      if (!sprite->IsEffectCarrier()) {
        growers_.push_back({sprite.get(), false, false});
        Grow(*sprite, false, rects, index);
        continue;
      }
      for (auto &e : CurrentEffects(*sprite)) {
        if (TickStopRequested())
          return;
        const bool ask = e->ChangeCheckAdvances();
        const bool skip = e->CheckChanged(false) || e->Hidden;
        if (ask || !skip)
          growers_.push_back({e.get(), true, ask});
        if (!skip)
          Grow(*e, true, rects, index);
      }
    }
    sorted_ = true;
  }

  std::vector<TGrower> growers_;
  bool sorted_ = false;
};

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
  TBoxesCheck boxes(*this);
  for (auto &sprite : Sprites) {
    if (TickStopRequested())
      return cutShort();
    if (!sprite->CheckChanged(false) || sprite->Hidden) {
      boxes.TopLevel(*sprite, false);
      if (sprite->IsEffectCarrier())
        for (auto &e : CurrentEffects(*sprite))
          boxes.Effect(*e, false);
      continue;
    }
    boxes.TopLevel(*sprite, true);
    if (!sprite->IsEffectCarrier()) {
      CollectSprite(*sprite, rects);
    } else {
      for (auto &e : CurrentEffects(*sprite)) {
        const bool collect = e->CheckChanged(false) && !e->Hidden;
        boxes.Effect(*e, collect);
        if (collect)
          CollectSprite(*e, rects);
      }
    }
  }

  // 5. Grow over overlapping sprites (two passes) and merge, until nothing merges; or,
  // where that gives the same and the list is long, boxes around groups of them that do
  // not overlap (the plain loops merge a short list at less cost than the boxes take
  // in pixels).
  bool stable;
  if (rects.size() > TChangedRectsIndex::kPlainUpTo && boxes.BoxesWillDo()) {
    if (!Boxes)
      Boxes = std::make_unique<TBoxCover>();
    rects = Boxes->Cover(rects, TRect{0, 0, ScreenWidth, ScreenHeight});
    ++BoxedTicks;
  } else if (PlainComposition) {
    do {
      stable = true;
      Grow(*this, rects);
      Grow(*this, rects);
      if (MergeChangedRects(rects))
        stable = false;
    } while (!stable && !watch.Stopped());
  } else {
    const TRect screen{0, 0, ScreenWidth, ScreenHeight};
    if (!RectsIndex || RectsIndex->IndexedArea() != screen)
      RectsIndex = std::make_unique<TChangedRectsIndex>(screen);
    TChangedRectsIndex &index = *RectsIndex;
    index.Build(rects);
    TGrowPasses grow;
    do {
      stable = true;
      grow.Pass(*this, rects, index);
      grow.Pass(*this, rects, index);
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
  TTickComposer composer(*this, out, PlainComposition, rects);
  for (size_t k = 0; k < rects.size(); ++k) {
    if (watch.Stopped())
      break;
    composer.ComposeRect(k);
  }
  if (out)
    out->EndTick();
  if (watch.Stopped())
    return cutShort();
  boxes.Finish(composer.Restructured(), composer.Skipped());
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
