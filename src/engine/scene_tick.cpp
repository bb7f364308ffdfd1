// The tick: sounds, advance, collect, grow and merge, compose, counters.
#include "engine/changed_rects.h"
#include "engine/kinetorama.h"
#include "engine/palette_mode.h"
#include "engine/scene_output.h"
#include "engine/scene_sounds.h"
#include "engine/sprite.h"
#include "host/free_resources.h"
#include "images/canvas.h"
#include "motion/effect_sprite.h"
#include "motion/moving.h"
#include "motion/moving_step.h"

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
  rects.push_back(s.GetBounds());
}

void Grow(TKinetorama &scene, TRectList &rects) {
  for (auto &sprite : scene.Sprites) {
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

bool OnScatterStep(const TSprite &s) {
  const TMoving &m = s.Moving();
  if (m.Steps.empty())
    return false;
  const size_t i = m.StepIndex >= 0 && static_cast<size_t>(m.StepIndex) < m.Steps.size()
                       ? static_cast<size_t>(m.StepIndex)
                       : 0;
  return m.Steps[i]->Kind == skScatter;
}

// The composition asks every sprite not drawn yet for its bounds once per rectangle.
// Between those looks nothing moves the sprite, and a look at a bounce, line or pause
// step (or at an effect carrier, or at no path) sets what the next look would set
// again, so its answer is kept until the sprite is drawn. A look at a scatter step may
// draw the target and changes the verdict of the next look, so each one is made.
// Answers are held by list position: per sprite, and per effect sprite of the step
// that the carrier stood on when they were taken.
class TBoundsMemo {
public:
  struct TSlot {
    bool Valid = false;
    TRect Bounds;
  };
  struct TSpriteSlots {
    TSlot Self;
    const TMovingStep *Step = nullptr;
    std::vector<TSlot> Effects;
  };

  explicit TBoundsMemo(size_t sprites) : slots_(sprites) {}

  TSlot &Self(size_t i) { return slots_[i].Self; }
  TSlot &Effect(size_t i, const TMovingStep &step, size_t e) {
    TSpriteSlots &s = slots_[i];
    if (s.Step != &step) {
      s.Step = &step;
      s.Effects.assign(step.Effects.size(), TSlot{});
    }
    return s.Effects[e];
  }

  static TRect Get(TSprite &s, TSlot &slot) {
    if (OnScatterStep(s))
      return s.GetBounds();
    if (!slot.Valid) {
      slot.Bounds = s.GetBounds();
      slot.Valid = true;
    }
    return slot.Bounds;
  }

private:
  std::vector<TSpriteSlots> slots_;
};

void DrawIfWithin(TKinetorama &scene, TSprite &s, const TRect &r, TBoundsMemo::TSlot &slot) {
  if (!s.Drawn && UnionWithin(TBoundsMemo::Get(s, slot), r)) {
    s.Draw(scene.ScreenBitmap);
    slot.Valid = false; // drawing checks visibility, which may move the sprite
  }
  if (!s.OldRectCovered && UnionWithin(s.GetScreenRect(), r))
    s.SetOldRectCovered(true);
}

void ComposeRect(TKinetorama &scene, const TRect &r, TSceneOutput *out, TBoundsMemo &memo) {
  if (FreeResourcesPercent() < 11 || r.IsEmpty())
    return;
  const int32_t w = scene.ScreenWidth, h = scene.ScreenHeight;
  const bool visible = r.Left < w && r.Top < h && r.Right > 0 && r.Bottom > 0;
  const TRect clipped = Intersect(r, TRect{0, 0, w, h});
  TBitmap &screen = scene.ScreenBitmap;
  TBitmap &background = scene.BackgroundBitmap;
  if (visible) {
    if (PaletteMode() && (!screen.PaletteChanged || background.PaletteChanged) &&
        !background.Palette().empty()) {
      screen.SetPalette(background.Palette());
      background.PaletteChanged = false;
    }
    // Palette-aware and plain copies are the same copy on a true-colour picture.
    screen.Canvas().CopyRect(clipped.Left, clipped.Top, background, clipped);
  }

  for (size_t i = 0; i < scene.Sprites.size(); ++i) {
    TSprite &sprite = *scene.Sprites[i];
    if (!sprite.IsEffectCarrier()) {
      if (!sprite.Hidden)
        DrawIfWithin(scene, sprite, r, memo.Self(i));
    } else {
      TMoving &m = sprite.Moving();
      const TMovingStep &step = *m.Steps[static_cast<size_t>(m.CurrentStepIndex())];
      for (size_t e = 0; e < step.Effects.size(); ++e)
        if (!step.Effects[e]->Hidden)
          DrawIfWithin(scene, *step.Effects[e], r, memo.Effect(i, step, e));
    }
  }

  if (visible && out)
    out->CopyRect(screen, clipped);
}

} // namespace

void TKinetorama::NextTick() {
  // 1. Entry.
  if (LoopsLeft == 0 || InTick)
    return;
  InTick = true;

  // 2. Sounds; a failure there leaves the rest of the tick alone.
  if (PlaySound && Sounds) {
    try {
      Sounds->Step(*this);
    } catch (...) {
    }
  }

  // 3. Advance.
  for (auto &sprite : Sprites) {
    if (!sprite->IsEffectCarrier())
      AdvanceSprite(*sprite);
    else
      for (auto &e : CurrentEffects(*sprite))
        AdvanceSprite(*e);
  }

  // 4. Collect: old and new place of everything that changed. CheckChanged runs
  // first, hidden or not, for its side effects.
  TRectList rects;
  for (auto &sprite : Sprites) {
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
  do {
    stable = true;
    Grow(*this, rects);
    Grow(*this, rects);
    if (MergeChangedRects(rects))
      stable = false;
  } while (!stable);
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
  TBoundsMemo memo(Sprites.size());
  for (const TRect &r : rects)
    ComposeRect(*this, r, out, memo);
  ScreenValid = true;
  if (out)
    out->EndTick();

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
