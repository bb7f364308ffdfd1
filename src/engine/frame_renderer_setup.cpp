/*
 * Fills the shared renderer table with lambdas that forward to the painters.
 */
#include "engine/frame_renderer_setup.h"

#include "engine/frame.h"
#include "engine/frame_params.h"
#include "engine/frame_renderers.h"

namespace vis {

void InstallFrameRenderers() {
  TFrameRenderers &r = FrameRenderers();
  r.Text = [](TFrame &frame) { RenderTextPicture(frame); };
  // Shape and Line dereference Picture without creating it, so it must exist beforehand.
  r.Shape = [](TFrame &frame) { PaintShapePicture(*frame.Picture, frame); };
  r.Line = [](TFrame &frame) { PaintLinePicture(*frame.Picture, frame); };
}

} // namespace vis
