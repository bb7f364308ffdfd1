// The per-tick visibility test of every sprite, ordinary or effect sprite.
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/motion/path_math.h"
#include "engine/motion/start_and_finish.h"
#include "engine/sprite.h"

namespace vis {

bool TSprite::CheckHidden() {
  bool hidden = true;
  const int32_t tick = Scene->Tick;
  for (const auto &w : Windows()) {
    if (w->StartTick <= tick && tick <= w->FinishTick)
      hidden = false;
    // A window that opens puts animated frames back to their first picture.
    if (w->StartTick == tick)
      for (const auto &f : Frames())
        f->Advance(1);
  }
  if (Windows().empty())
    hidden = false;

  TMoving &m = Moving();
  if (hidden && !KeepMotion) {
    // Held at the start of the path and frames until the sprite is shown again.
    m.StepDistance = 0;
    m.StepTicks = 0;
    m.SetStepIndex(0);
    FrameTicks = 0;
    SetFrameIndex(0);
    for (const auto &f : Frames())
      f->MediaCounter = 0;
  }

  if (!m.Steps.empty()) {
    const TMovingStep &step = *m.Steps[m.CurrentStepIndex()];
    if (step.Kind == skPause && step.HideSprite)
      hidden = true;
  }

  const int32_t lastLoop = Owner ? Owner->Moving().LastLoop : m.LastLoop;
  if (lastLoop >= 0 && lastLoop < Scene->LoopsDone)
    hidden = true;

  // A change of visibility makes the next evaluation of a pause count as a change, so
  // that the sprite's area is redrawn. Every call that sees the change counts it; the
  // count wraps around as the 32-bit registers do.
  if (Hidden && !hidden) {
    Hidden = false;
    m.LastX = Wrap32(int64_t{m.LastX} - 1);
  } else if (!Hidden && hidden) {
    m.LastX = Wrap32(int64_t{m.LastX} - 1);
  }
  return hidden;
}

} // namespace vis
