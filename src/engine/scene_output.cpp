#include "engine/scene_output.h"

#include "images/canvas.h"
#include "images/picture.h"

namespace vis {

// A fresh canvas each time: the target's own canvas may have a clip region selected.
void TBitmapOutput::CopyWhole(const TBitmap &background) {
  TCanvas(target_).Draw(0, 0, background);
}

void TBitmapOutput::CopyRect(const TBitmap &screen, const TRect &r) {
  TCanvas(target_).CopyRect(r.Left, r.Top, screen, r);
}

} // namespace vis
