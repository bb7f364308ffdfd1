#pragma once
#include "engine/text_renderer.h"

#include <memory>

namespace vis {

// The process-wide text rasteriser that text frames are rendered with. Ports install
// theirs at start-up; without one, text frames render as empty pictures.
void SetTextRasterizer(std::shared_ptr<TTextRasterizer> rasterizer);
TTextRasterizer *TextRasterizer();

} // namespace vis
