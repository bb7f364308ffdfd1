// A sprite's bounds, drawing, frame sequence and change state during a tick.
#include "engine/frame.h"
#include "engine/kinetorama.h"
#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"
#include "engine/scaled_size.h"
#include "engine/sprite.h"

namespace vis {

namespace {
bool HasMediaObject(const TFrame &f) {
  return f.HasMedia && !std::holds_alternative<std::monostate>(f.Media);
}

// Sums that a damaged scene could push past the 32-bit range are held at its end.
int32_t Add(int32_t a, int32_t b) {
  const int64_t s = int64_t{a} + b;
  return s > INT32_MAX ? INT32_MAX : s < INT32_MIN ? INT32_MIN : static_cast<int32_t>(s);
}
} // namespace

TRect TSprite::GetBounds() {
  int32_t x = 0, y = 0;
  moving_->Evaluate(false, x, y);
  if (frames_->empty())
    return {x, y, Add(x, 1), Add(y, 1)};
  const TFrame &f = *(*frames_)[CurrentFrameIndex()];
  return {x, y, Add(x, ScaledSize(f.Width, moving_->ScaleX)),
          Add(y, ScaledSize(f.Height, moving_->ScaleY))};
}

namespace {

// The step CurrentStepIndex would choose, without its correction.
bool OnScatterStep(const TMoving &m) {
  if (m.Steps.empty())
    return false;
  const size_t i = m.StepIndex >= 0 && static_cast<size_t>(m.StepIndex) < m.Steps.size()
                       ? static_cast<size_t>(m.StepIndex)
                       : 0;
  return m.Steps[i]->Kind == skScatter;
}

int32_t LooksToSettle(const TMoving &m) {
  return OnScatterStep(m) ? 2 : 1;
}

} // namespace

TRect TSprite::LookAtBounds() {
  const uint64_t stretch = Scene->BoundsStretch;
  if (stretch == 0)
    return GetBounds();
  if (lookStretch_ != stretch) {
    lookStretch_ = stretch;
    looks_ = 0;
    // Only a commit moves a path to another step, so the first look knows them all.
    settlingLooks_ = LooksToSettle(*moving_);
  }
  if (looks_ < settlingLooks_) {
    lookBounds_ = GetBounds();
    ++looks_;
  }
  return lookBounds_;
}

bool TSprite::BoundsUnsettled() const {
  return lookStretch_ != Scene->BoundsStretch || looks_ < settlingLooks_;
}

void TSprite::Draw(TBitmap &target) {
  DrawRect = LookAtBounds();
  lookStretch_ = 0; // what follows changes the sprite
  if (Hidden)
    return;
  if (CheckHidden()) {
    Hidden = true;
    return;
  }
  Drawn = true;
  if (OldRectCovered)
    CommitScreenRect();
  if (frames_->empty())
    return;
  TMoving &m = *moving_;
  if (!m.Steps.empty()) {
    const TMovingStep &step = *m.Steps[m.CurrentStepIndex()];
    if (step.Kind == skPause && step.HideSprite)
      return;
  }
  try {
    (*frames_)[CurrentFrameIndex()]->Draw(target, DrawRect.Left, DrawRect.Top, m.ScaleX, m.ScaleY,
                                          Scene->ScreenWidth, Scene->ScreenHeight);
  } catch (const std::exception &) {
    // one frame that fails to draw must not stop the animation
  }
}

void TSprite::DetachSharedCollections() {
  if (!ownWindows_)
    windows_ = nullptr;
  if (!ownFrames_)
    frames_ = nullptr;
}

bool TSprite::IsEffectCarrier() {
  TMoving &m = *moving_;
  return !m.Steps.empty() && m.Steps[m.CurrentStepIndex()]->Kind > 3;
}

void TSprite::SetOldRectCovered(bool value) {
  OldRectCovered = value;
  if (value && Drawn)
    CommitScreenRect();
}

bool TSprite::AdvanceFrame() {
  if (frames_->empty())
    return false;
  TFrame &f = *(*frames_)[CurrentFrameIndex()];
  bool result = false;
  TGifFile *gif = f.MediaFormat == mfGif && HasMediaObject(f) ? f.GifMedia() : nullptr;
  TAVIImage *clip = f.MediaFormat == mfAvi && HasMediaObject(f) ? f.AviMedia() : nullptr;
  if (gif) {
    if (!gif->TakeEndReached())
      return false;
    FrameTicks = 0;
    SetFrameIndex(CurrentFrameIndex() + 1);
    gif->SetCurrentIndex(1);
    result = true;
  } else if (clip) {
    if (!clip->TakeEndReached())
      return false;
    FrameTicks = 0;
    SetFrameIndex(CurrentFrameIndex() + 1);
    clip->EndReached = false;
    result = true;
  } else {
    ++FrameTicks;
    if (FrameTicks < f.Duration)
      return false;
    FrameTicks = 0;
    SetFrameIndex(CurrentFrameIndex() + 1);
  }
  // A clip that becomes current starts from its first picture, without starting its
  // sound: the player binding is kept out of the fetch.
  TFrame &next = *(*frames_)[CurrentFrameIndex()];
  if (TAVIImage *nextClip = next.AviMedia()) {
    TMediaPlayerIface *binding = nextClip->Player;
    next.Image->Restore();
    nextClip->GetFrame(1, *next.Image);
    next.Image->Store();
    nextClip->Player = binding;
    nextClip->EndReached = false;
  }
  return result;
}

bool TSprite::ChangeCheckAdvances() const {
  return !frames_->empty() && !Hidden && HasMediaObject(*(*frames_)[CurrentFrameIndex()]);
}

bool TSprite::FramesPlayMedia() const {
  for (const auto &f : *frames_)
    if (HasMediaObject(*f))
      return true;
  return false;
}

bool TSprite::CheckChanged(bool peekOnly) {
  if (frames_->empty())
    return false;
  TMoving &m = *moving_;
  if (peekOnly)
    return m.NeedsRedraw;
  TFrame &f = *(*frames_)[CurrentFrameIndex()];
  if (HasMediaObject(f) && !Hidden)
    f.Advance(-1);
  const bool changed = m.Changed || IsEffectCarrier() || f.PictureChanged;
  if (changed)
    m.NeedsRedraw = true;
  return changed;
}

} // namespace vis
