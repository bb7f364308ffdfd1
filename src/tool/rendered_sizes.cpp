/*
 * Renders text and line frames that lack a full size and copies the picture's size into them.
 */
#include "tool/rendered_sizes.h"

#include "engine/frame.h"
#include "engine/sprite.h"
#include "engine/stream_version.h"

namespace vis::tool {

int FillRenderedSizes(TKinetorama &scene, int32_t streamVersion) {
  if (streamVersion <= 13)
    return 0; // older records do not store the size
  int sized = 0;
  for (auto &sprite : scene.Sprites)
    for (auto &frame : sprite->Frames()) {
      TFrame &f = *frame;
      const bool rendered = f.Kind == fkText || f.Kind == fkLine;
      // One missing dimension is enough: a 120x0 frame is rendered and both values are replaced.
      if (!rendered || (f.Width > 0 && f.Height > 0) || f.PictureStored)
        continue;
      f.RenderUnstoredPicture();
      // Without a picture the frame keeps its size and is not counted.
      if (!f.Picture || f.Picture->Empty())
        continue;
      f.Width = f.Picture->Width();
      f.Height = f.Picture->Height();
      ++sized;
    }
  return sized;
}

} // namespace vis::tool
