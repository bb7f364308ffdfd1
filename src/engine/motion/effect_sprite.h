#pragma once
#include "engine/sprite.h"

namespace vis {

// A light copy of a sprite spawned by an effect step: the owner's frames and show
// windows, shared, with a motion controller and path of its own.
class TEffectSprite : public TSprite {
public:
  explicit TEffectSprite(TSprite &owner);
  // Leaves the owner's frames and windows alone; only the own controller is freed.
  ~TEffectSprite() override;
};

} // namespace vis
