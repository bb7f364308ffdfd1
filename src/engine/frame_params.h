#pragma once
#include "engine/shape_frame_render.h"
#include "engine/text_render.h"

namespace vis {

class TFrame;

// Renders a text frame's Picture with the installed rasteriser; without one the
// picture is left empty (0 x 0).
void RenderTextPicture(TFrame &frame);

} // namespace vis
