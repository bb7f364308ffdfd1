// Minimal Windows bitmap files: uncompressed 24- and 32-bit pictures are read, 24-bit
// pictures are written. Stands in until the full reader and writer are in.
#include "base/errors.h"
#include "images/picture.h"

#include <cstring>

namespace vis {

namespace {
uint32_t U32(std::span<const uint8_t> b, size_t at) {
  if (at + 4 > b.size())
    throw TReadError("bitmap file too short");
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t U16(std::span<const uint8_t> b, size_t at) {
  if (at + 2 > b.size())
    throw TReadError("bitmap file too short");
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
void Put32(std::vector<uint8_t> &o, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t> &o, uint16_t v) {
  o.push_back(static_cast<uint8_t>(v));
  o.push_back(static_cast<uint8_t>(v >> 8));
}
} // namespace

void TBitmap::LoadFromBitmapFile(std::span<const uint8_t> file) {
  if (U16(file, 0) != 0x4D42)
    throw TReadError("not a bitmap file");
  const uint32_t dataAt = U32(file, 10);
  const int32_t w = static_cast<int32_t>(U32(file, 18));
  const int32_t hs = static_cast<int32_t>(U32(file, 22));
  const uint16_t bits = U16(file, 28);
  const uint32_t compression = U32(file, 30);
  if ((bits != 24 && bits != 32) || compression != 0)
    throw TReadError("unsupported bitmap format");
  if (w < 0 || w > 65536 || hs == INT32_MIN || std::abs(hs) > 65536)
    throw TReadError("bad bitmap size");
  const int32_t h = std::abs(hs);
  const size_t stride = (static_cast<size_t>(w) * bits / 8 + 3) & ~size_t(3);
  if (dataAt > file.size() || (file.size() - dataAt) / (stride ? stride : 1) < size_t(h))
    throw TReadError("bitmap file too short");
  std::vector<uint32_t> px(static_cast<size_t>(w) * h);
  for (int32_t y = 0; y < h; ++y) {
    const uint8_t *row = file.data() + dataAt + stride * (hs > 0 ? h - 1 - y : y);
    for (int32_t x = 0; x < w; ++x) {
      const uint8_t *p = row + static_cast<size_t>(x) * (bits / 8);
      px[static_cast<size_t>(y) * w + x] = (p[2] << 16) | (p[1] << 8) | p[0];
    }
  }
  pixels_ = std::move(px);
  width_ = w;
  height_ = h;
  format_ = bits == 24 ? TPixelFormat::pf24bit : TPixelFormat::pf32bit;
  palette_.clear();
  modified_ = true;
}

std::vector<uint8_t> TBitmap::SaveToBitmapFile() {
  const size_t stride = (static_cast<size_t>(width_) * 3 + 3) & ~size_t(3);
  const uint32_t dataSize = static_cast<uint32_t>(stride * height_);
  std::vector<uint8_t> o;
  o.reserve(54 + dataSize);
  Put16(o, 0x4D42);
  Put32(o, 54 + dataSize);
  Put32(o, 0);
  Put32(o, 54);
  Put32(o, 40);
  Put32(o, static_cast<uint32_t>(width_));
  Put32(o, static_cast<uint32_t>(height_));
  Put16(o, 1);
  Put16(o, 24);
  Put32(o, 0);
  Put32(o, dataSize);
  Put32(o, 0);
  Put32(o, 0);
  Put32(o, 0);
  Put32(o, 0);
  for (int32_t y = height_ - 1; y >= 0; --y) {
    const uint32_t *row = Scanline(y);
    for (int32_t x = 0; x < width_; ++x) {
      o.push_back(static_cast<uint8_t>(row[x]));
      o.push_back(static_cast<uint8_t>(row[x] >> 8));
      o.push_back(static_cast<uint8_t>(row[x] >> 16));
    }
    o.resize(o.size() + stride - static_cast<size_t>(width_) * 3, 0);
  }
  return o;
}

} // namespace vis
