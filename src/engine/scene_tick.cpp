// Placeholder: the tick.
#include "engine/kinetorama.h"

namespace vis {
void TKinetorama::NextTick() {}
} // namespace vis
