/*
 * Copies one rectangle of a picture to the same position in an RGBA buffer that spans the whole
 * picture; the rectangle is not clipped, so it must lie inside both.
 */
#include "platform/web/rgba_picture.h"

#include <cstring>

namespace vis {

void CopyToRgba(const TBitmap &picture, const TRect &r, std::span<uint8_t> rgba) {
  const size_t stride = static_cast<size_t>(picture.Width()) * 4;
  for (int32_t y = r.Top; y < r.Bottom; ++y) {
    const uint32_t *src = picture.Scanline(y);
    uint8_t *dst = rgba.data() + static_cast<size_t>(y) * stride;
    for (int32_t x = r.Left; x < r.Right; ++x) {
      const uint32_t p = src[x]; // 0x00RRGGBB
      // Swaps red and blue and sets alpha: 0x00112233 becomes 0xFF332211, stored as 11 22 33 FF.
      const uint32_t out = 0xFF000000u | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
      std::memcpy(dst + static_cast<size_t>(x) * 4, &out, 4); // little-endian: R, G, B, A
    }
  }
}

} // namespace vis
