/*
 * Renders a text frame's picture through the registered rasteriser, restoring the bitmap before it
 * is drawn on.
 */
#include "engine/frame_params.h"

#include "engine/frame.h"
#include "engine/text_rasterizer_registry.h"

namespace vis {

void RenderTextPicture(TFrame &frame) {
  // Picture is null once TFrame::Draw has copied it into Image.
  if (!frame.Picture)
    frame.Picture = std::make_unique<TMinGDIBitmap>();
  TMinGDIBitmap &picture = *frame.Picture;
  picture.Restore();
  if (TTextRasterizer *rasterizer = TextRasterizer())
    RenderText(picture, frame, *rasterizer);
  else
    picture.SetSize(0, 0);
}

} // namespace vis
