// Placeholder: frame drawing and re-rendering.
#include "engine/frame.h"

namespace vis {
void TFrame::Draw(TBitmap &, int32_t, int32_t, double, double, int32_t, int32_t) {}
void TFrame::RenderText() {}
void TFrame::RenderShape() {}
} // namespace vis
