/*
 * Builds and tears down a sprite, which reaches its frames and windows through raw pointers that
 * aim at its own lists until ShareCollections turns them to another sprite's.
 */
#include "engine/sprite.h"

#include "engine/frame.h"
#include "engine/motion/moving.h"
#include "engine/motion/start_and_finish.h"

namespace vis {

TSprite::TSprite(TKinetorama &scene)
    : Scene(&scene), ownWindows_(std::make_unique<TWindowList>()),
      ownFrames_(std::make_unique<TFrameList>()), windows_(ownWindows_.get()),
      frames_(ownFrames_.get()), moving_(std::make_unique<TMoving>(scene)) {
  moving_->Sprite = this;
}

TSprite::~TSprite() {
  // Left to the members' own order, the motion controller would go before the frames.
  ownFrames_.reset();
  moving_.reset();
  ownWindows_.reset();
}

TFrame &TSprite::AddFrame() {
  frames_->push_back(std::make_unique<TFrame>());
  TFrame &frame = *frames_->back();
  frame.Sprite = this;
  return frame;
}

int32_t TSprite::CurrentFrameIndex() const {
  const auto count = static_cast<int32_t>(frames_->size());
  return FrameIndex >= 0 && FrameIndex < count ? FrameIndex : count - 1;
}

void TSprite::SetFrameIndex(int32_t i) {
  FrameIndex = i >= 0 && i < static_cast<int32_t>(frames_->size()) ? i : 0;
}

void TSprite::ShareCollections(TSprite &owner) {
  ownWindows_.reset();
  ownFrames_.reset();
  // Nothing is copied or owned here, so the owner's lists must outlive their use.
  windows_ = &owner.Windows();
  frames_ = &owner.Frames();
}

} // namespace vis
