// The tick: sounds, advance, collect, grow and merge, compose, counters.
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

// S lies within R when their union is R; an empty S lies within every R.
bool UnionWithin(const TRect &s, const TRect &r) {
  return Union(s, r) == r;
}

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

// One merge sweep with the indices as they fall: after deleting j < i the merged
// rectangle stands at i - 1 and the sweep goes on with i + 1.
bool Merge(TRectList &rects) {
  bool merged = false;
  for (size_t i = 0; i < rects.size(); ++i) {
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

void DrawIfWithin(TKinetorama &scene, TSprite &s, const TRect &r) {
  if (!s.Drawn && UnionWithin(s.GetBounds(), r))
    s.Draw(scene.ScreenBitmap);
  if (!s.OldRectCovered && UnionWithin(s.GetScreenRect(), r))
    s.SetOldRectCovered(true);
}

void ComposeRect(TKinetorama &scene, const TRect &r, TSceneOutput *out) {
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

  for (auto &sprite : scene.Sprites) {
    if (!sprite->IsEffectCarrier()) {
      if (!sprite->Hidden)
        DrawIfWithin(scene, *sprite, r);
    } else {
      for (auto &e : CurrentEffects(*sprite))
        if (!e->Hidden)
          DrawIfWithin(scene, *e, r);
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
    if (Merge(rects))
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
  for (const TRect &r : rects)
    ComposeRect(*this, r, out);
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
