// Placeholder: sprite bounds, drawing, frame sequence and change state.
#include "engine/sprite.h"

namespace vis {
TRect TSprite::GetBounds() {
  return {};
}
void TSprite::Draw(TBitmap &) {}
bool TSprite::IsEffectCarrier() {
  return false;
}
void TSprite::SetOldRectCovered(bool value) {
  OldRectCovered = value;
}
bool TSprite::AdvanceFrame() {
  return false;
}
bool TSprite::CheckChanged(bool) {
  return false;
}
} // namespace vis
