// Placeholder: stepping GIF and AVI sources.
#include "engine/frame.h"

namespace vis {
void TFrame::Advance(int32_t) {}
} // namespace vis
