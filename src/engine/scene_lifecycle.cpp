// Placeholder: the scene's preparation, palette choice and restart.
#include "engine/kinetorama.h"

namespace vis {
void TKinetorama::PrepareScene() {}
void TKinetorama::ChoosePalette(TBitmap &) {}
void TKinetorama::Restart() {}
} // namespace vis
