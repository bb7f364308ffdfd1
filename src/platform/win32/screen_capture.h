#pragma once
#include "base/rect.h"
#include "images/picture.h"

#include <memory>

namespace vis {

// The virtual screen: the rectangle that covers every monitor, in screen coordinates.
TRect VirtualScreenRect();

// A copy of the screen's pixels in rect (screen coordinates), or none when they cannot
// be read.
std::unique_ptr<TBitmap> CaptureScreen(const TRect &rect);

} // namespace vis
