#include "engine/whole_frame.h"

#include "engine/kinetorama.h"
#include "engine/motion/effect_sprite.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/palette_mode.h"
#include "engine/sprite.h"

namespace vis {

namespace {
// What a changed rectangle costs a tick beyond its pixels (collecting, growing, merging,
// composing and copying it), in pixels of a whole frame composed and copied: in the tick
// benchmarks the snow's rectangles cost what the whole frame does at about one
// rectangle per 700 pixels of the screen.
constexpr int64_t kRectCostInPixels = 700;

int32_t CarrierStep(TSprite &s) {
  return s.IsEffectCarrier() ? s.Moving().CurrentStepIndex() : -1;
}

} // namespace

TWholeFrameCheck::TWholeFrameCheck(TKinetorama &scene)
    : scene_(scene), filled_(!scene.ScreenValid) {}

void TWholeFrameCheck::TopLevel(TSprite &s, bool collected) {
  const int32_t step = CarrierStep(s);
  if (sprite_ >= scene_.CarrierSteps.size() || scene_.CarrierSteps[sprite_] != step)
    sameSteps_ = false;
  ++sprite_;
  if (step >= 0) {
    // A carrier is not drawn, its effect sprites are. They share its frames, so only
    // frames that play media let their change checks advance.
    media_ = s.FramesPlayMedia();
    return;
  }
  if (!s.Hidden)
    Shown(s, collected);
  // A sprite that hides while it is drawn goes back to its first step: an effect step
  // makes it a carrier in the middle of the composition.
  const TMoving &m = s.Moving();
  if (!s.KeepMotion && !m.Steps.empty() && m.Steps[0]->Kind > 3)
    settled_ = false;
}

void TWholeFrameCheck::Shown(const TSprite &e, bool collected) {
  if (!collected) {
    collected_ = false;
    uncollected_.push_back(&e);
  }
  if (e.ChangeCheckAdvances())
    settled_ = false;
}

void TWholeFrameCheck::ShownEffect(const TSprite &e, bool collected) {
  if (!collected) {
    collected_ = false;
    uncollected_.push_back(&e);
  }
  if (media_ && e.ChangeCheckAdvances())
    settled_ = false;
}

bool TWholeFrameCheck::CleanStart() const {
  return filled_ || (scene_.WindowClean && sameSteps_ && sprite_ == scene_.CarrierSteps.size());
}

bool TWholeFrameCheck::WholeFrame(const std::vector<TRect> &rects) const {
  if (scene_.PlainComposition || scene_.OnChangedRects || PaletteMode() || !settled_ ||
      !collected_ || !CleanStart())
    return false;
  const TRect screen{0, 0, scene_.ScreenWidth, scene_.ScreenHeight};
  const int64_t whole = int64_t{screen.Right} * screen.Bottom;
  int64_t cost = 0;
  for (const TRect &r : rects) {
    const TRect c = Intersect(r, screen);
    cost += kRectCostInPixels + int64_t{c.Width()} * c.Height();
    if (cost >= whole)
      return true;
  }
  return false;
}

void TWholeFrameCheck::Finish(bool restructured, bool skipped) {
  bool clean = CleanStart() && !restructured && !skipped;
  // A collected sprite's old place was recomposed: if drawn, it was covered and
  // committed; if it hid while drawn, its picture went. One not collected that was
  // drawn without its old place covered, or hid, may have left its picture behind.
  for (const TSprite *s : uncollected_)
    if (s->Hidden || (s->Drawn && !s->OldRectCovered))
      clean = false;
  scene_.WindowClean = clean;
  scene_.CarrierSteps.clear();
  for (auto &s : scene_.Sprites)
    scene_.CarrierSteps.push_back(CarrierStep(*s));
}

} // namespace vis
