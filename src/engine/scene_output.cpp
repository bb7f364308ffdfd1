#include "engine/scene_output.h"

#include "images/picture.h"

namespace vis {

void TBitmapOutput::CopyWhole(const TBitmap &background) {
  canvas_.Draw(0, 0, background);
}

void TBitmapOutput::CopyRect(const TBitmap &screen, const TRect &r) {
  canvas_.CopyRect(r.Left, r.Top, screen, r);
}

} // namespace vis
