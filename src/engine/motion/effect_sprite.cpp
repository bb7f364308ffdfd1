/*
 * Builds a sprite around its owner's shared collections, with its own path emptied first, and
 * detaches them again before destruction.
 */
#include "engine/motion/effect_sprite.h"

#include "engine/motion/moving.h"
#include "engine/motion/moving_step.h"

namespace vis {

TEffectSprite::TEffectSprite(TSprite &owner) : TSprite(*owner.Scene) {
  Owner = &owner;
  Moving().Steps.clear();
  ShareCollections(owner);
  Moving().Sprite = this;
}

TEffectSprite::~TEffectSprite() {
  DetachSharedCollections();
}

} // namespace vis
