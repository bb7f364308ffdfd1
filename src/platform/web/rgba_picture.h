#pragma once
#include "base/rect.h"
#include "images/picture.h"

#include <cstdint>
#include <span>

namespace vis {

// Pixels of a picture as a browser's image data holds them: R, G, B, A bytes, row by row
// from the top, opaque.
void CopyToRgba(const TBitmap &picture, const TRect &r, std::span<uint8_t> rgba);

} // namespace vis
