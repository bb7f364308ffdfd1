#include "engine/boxes_check.h"

#include "engine/kinetorama.h"
#include "engine/motion/effect_sprite.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/palette_mode.h"
#include "engine/sprite.h"

namespace vis {

namespace {
int32_t CarrierStep(TSprite &s) {
  return s.IsEffectCarrier() ? s.Moving().CurrentStepIndex() : -1;
}
} // namespace

TBoxesCheck::TBoxesCheck(TKinetorama &scene) : scene_(scene), filled_(!scene.ScreenValid) {}

void TBoxesCheck::TopLevel(TSprite &s, bool collected) {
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

void TBoxesCheck::Shown(const TSprite &s, bool collected) {
  if (!collected) {
    collected_ = false;
    uncollected_.push_back(&s);
  }
}

void TBoxesCheck::ShownEffect(const TSprite &e, bool collected) {
  Shown(e, collected);
  // The grow passes ask an effect sprite's change check again and again (those of the
  // sprites of the list only in collection).
  if (media_ && e.ChangeCheckAdvances())
    settled_ = false;
}

bool TBoxesCheck::CleanStart() const {
  return filled_ || (scene_.WindowClean && sameSteps_ && sprite_ == scene_.CarrierSteps.size());
}

bool TBoxesCheck::BoxesWillDo() const {
  return !scene_.PlainComposition && !scene_.OnChangedRects && !PaletteMode() && settled_ &&
         collected_ && CleanStart();
}

void TBoxesCheck::Finish(bool restructured, bool skipped) {
  bool clean = CleanStart() && !restructured && !skipped;
  // A collected sprite's old place was recomposed: if drawn, it was covered and
  // committed; if it hid while drawn, its picture went. One not collected that was
  // drawn without its old place covered left a picture that is not at its place; one
  // that hid while drawn may have left its picture behind, unless the window held none.
  for (const TSprite *s : uncollected_)
    if ((s->Hidden && !filled_) || (s->Drawn && !s->OldRectCovered))
      clean = false;
  scene_.WindowClean = clean;
  scene_.CarrierSteps.clear();
  for (auto &s : scene_.Sprites)
    scene_.CarrierSteps.push_back(CarrierStep(*s));
}

} // namespace vis
