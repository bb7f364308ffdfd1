// Placeholder: the per-tick visibility test.
#include "engine/sprite.h"

namespace vis {
bool TSprite::CheckHidden() {
  return false;
}
} // namespace vis
