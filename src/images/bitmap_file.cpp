// Windows bitmap files (BMP): reading every common header and encoding, writing
// the layout the platform writes (BITMAPINFOHEADER, bottom-up, rows padded to 4 bytes).
#include "base/errors.h"
#include "images/picture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <unordered_map>

namespace vis {
namespace {

constexpr uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3;
// At four bytes per decoded pixel this caps the pixel buffer at 256 MiB. The side limit is
// separate, since the product alone would let through a picture one pixel high and millions wide.
constexpr int64_t kMaxPixels = 64ll * 1024 * 1024;
constexpr int32_t kMaxSide = 65535;
constexpr size_t kFileHeaderSize = 14;

[[noreturn]] void Invalid(const std::string &why) {
  throw TReadError("Bitmap image is not valid: " + why + ".");
}

// Bounds-checked little-endian reads over the whole file.
class Bytes {
public:
  explicit Bytes(std::span<const uint8_t> d) : d_(d) {}
  size_t Size() const { return d_.size(); }
  // Written as a subtraction because pos + n could wrap around and pass the test.
  bool Has(size_t pos, size_t n) const { return pos <= d_.size() && n <= d_.size() - pos; }
  uint8_t U8(size_t pos) const {
    Need(pos, 1);
    return d_[pos];
  }
  uint16_t U16(size_t pos) const {
    Need(pos, 2);
    return static_cast<uint16_t>(d_[pos] | (d_[pos + 1] << 8));
  }
  uint32_t U32(size_t pos) const {
    Need(pos, 4);
    return static_cast<uint32_t>(d_[pos]) | (static_cast<uint32_t>(d_[pos + 1]) << 8) |
           (static_cast<uint32_t>(d_[pos + 2]) << 16) | (static_cast<uint32_t>(d_[pos + 3]) << 24);
  }
  int32_t I32(size_t pos) const { return static_cast<int32_t>(U32(pos)); }
  // The pointer covers exactly n checked bytes and stays valid only as long as the file's span
  // does.
  const uint8_t *At(size_t pos, size_t n) const {
    Need(pos, n);
    return d_.data() + pos;
  }

private:
  void Need(size_t pos, size_t n) const {
    if (!Has(pos, n))
      Invalid("the file is truncated");
  }
  std::span<const uint8_t> d_;
};

// One colour channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
  uint32_t mask = 0;
  int shift = 0;
  // Largest channel value after shifting, such as 31 for five bits. 0 marks an absent channel,
  // which reads as 0.
  uint32_t max = 0;

  explicit Channel(uint32_t m) : mask(m) {
    if (m == 0)
      return;
    shift = std::countr_zero(m);
    const uint32_t bits = m >> shift;
    // A solid run of ones plus one shares no bit with itself. 0x7C00 shifts to 0x1F, and 0x1F &
    // 0x20 is 0; the mask 0x0A shifts to 5, and 5 & 6 is 4, so it is refused.
    if ((bits & (bits + 1)) != 0)
      Invalid("a colour mask is not contiguous");
    max = bits;
  }
  uint32_t Get(uint32_t v) const {
    if (max == 0)
      return 0;
    // 64 bits are needed because a wide mask times 255 exceeds 32 bits. Half of max is added to
    // round: 16 of 31 gives (4080 + 15) / 31 = 132.
    const uint64_t c = (v & mask) >> shift;
    return static_cast<uint32_t>((c * 255 + max / 2) / max);
  }
};

// The header in one form for all supported header sizes. Once read, height is positive and the row
// order is kept in topDown alone; masks are filled only for bit-field pictures.
struct Header {
  int32_t width = 0, height = 0;
  bool topDown = false;
  uint16_t bpp = 0;
  uint32_t compression = kBiRgb;
  uint32_t colorsUsed = 0;
  uint32_t masks[3] = {0, 0, 0};
  // File offset of the colour table, moved past the three masks when they follow a 40-byte header.
  size_t paletteStart = 0;
  size_t paletteEntrySize = 4;
};

// Checks every field before the caller allocates or decodes. The decoders rely on its results:
// positive sides within the limits, a known bit count, and a compression that fits that bit count.
Header ReadHeader(const Bytes &b) {
  // 14 + 12 = 26 bytes cover the file header and the whole of the smallest picture header.
  if (b.Size() < kFileHeaderSize + 12)
    Invalid("the file is too short");
  if (b.U8(0) != 'B' || b.U8(1) != 'M')
    Invalid("the file does not start with BM");
  Header h;
  const uint32_t hs = b.U32(kFileHeaderSize);
  const size_t p = kFileHeaderSize;
  uint16_t planes = 0;
  // The short header has unsigned 16-bit sides and three-byte colour entries. It carries no
  // compression or colour count, so the defaults stand and the picture is bottom-up.
  if (hs == 12) {
    h.width = b.U16(p + 4);
    h.height = b.U16(p + 6);
    planes = b.U16(p + 8);
    h.bpp = b.U16(p + 10);
    h.paletteEntrySize = 3;
  } else if (hs == 40 || hs == 52 || hs == 56 || hs == 64 || hs == 108 || hs == 124) {
    if (!b.Has(p, hs))
      Invalid("the header is truncated");
    h.width = b.I32(p + 4);
    h.height = b.I32(p + 8);
    planes = b.U16(p + 12);
    h.bpp = b.U16(p + 14);
    h.compression = b.U32(p + 16);
    h.colorsUsed = b.U32(p + 32);
    // OS/2 2.x headers (64 bytes) number their compressions differently beyond RLE4.
    if (hs == 64 && h.compression > kBiRle4)
      Invalid("the compression is not supported");
  } else {
    Invalid("the header size " + std::to_string(hs) + " is unknown");
  }
  h.paletteStart = p + hs;
  if (planes != 1)
    Invalid("the plane count is not 1");
  if (h.height < 0) {
    // This value has no positive counterpart in 32 bits, so it must be refused before the sign is
    // turned.
    if (h.height == INT32_MIN)
      Invalid("the height is out of range");
    h.topDown = true;
    h.height = -h.height;
  }
  if (h.width <= 0 || h.height <= 0)
    Invalid("the picture has no size");
  // The product is taken in 64 bits, since two sides near 65535 would overflow a 32-bit one.
  if (h.width > kMaxSide || h.height > kMaxSide ||
      static_cast<int64_t>(h.width) * h.height > kMaxPixels)
    Invalid("the picture is too large");
  switch (h.bpp) {
  case 1:
  case 4:
  case 8:
  case 16:
  case 24:
  case 32:
    break;
  default:
    Invalid("the bit count " + std::to_string(h.bpp) + " is not supported");
  }
  switch (h.compression) {
  case kBiRgb:
    break;
  case kBiRle8:
  case kBiRle4:
    if (h.bpp != (h.compression == kBiRle8 ? 8 : 4))
      Invalid("the run-length encoding does not match the bit count");
    if (h.topDown)
      Invalid("a run-length encoded picture cannot be top-down");
    break;
  case kBiBitfields:
    if (h.bpp != 16 && h.bpp != 32)
      Invalid("bit fields need 16 or 32 bits per pixel");
    // In both branches the masks start at file offset 54. Behind a 40-byte header they take up the
    // space up to 66, where the colour table then begins; in larger headers they are part of the
    // header itself.
    if (hs == 40) {
      // The masks follow the header and come before any colour table.
      for (int i = 0; i < 3; ++i)
        h.masks[i] = b.U32(h.paletteStart + 4 * i);
      h.paletteStart += 12;
    } else {
      for (int i = 0; i < 3; ++i)
        h.masks[i] = b.U32(p + 40 + 4 * i);
    }
    break;
  default:
    Invalid("the compression is not supported");
  }
  return h;
}

std::vector<TColor> ReadPalette(const Bytes &b, const Header &h) {
  std::vector<TColor> palette;
  // Deeper pictures return no colours even if the header states a count, so their default pixel
  // offset is paletteStart.
  if (h.bpp > 8)
    return palette;
  const uint32_t full = 1u << h.bpp;
  // A count of 0 means a full table, 16 entries at 4 bits. A count above the full size is cut, so
  // 300 at 8 bits reads 256.
  const uint32_t count = h.colorsUsed == 0 ? full : std::min(h.colorsUsed, full);
  if (!b.Has(h.paletteStart, static_cast<size_t>(count) * h.paletteEntrySize))
    Invalid("the colour table is truncated");
  palette.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t *e = b.At(h.paletteStart + i * h.paletteEntrySize, 3);
    // Entries are stored blue, green, red; a fourth byte, where present, is ignored.
    palette.push_back(TColor::FromRgb(e[2], e[1], e[0]));
  }
  return palette;
}

// Maps file rows and colour indices to the decoded pixel buffer. It borrows the buffer and the
// header, so both must outlive it and the buffer must not be resized meanwhile.
class PixelSink {
public:
  PixelSink(TPixelVector &pixels, const Header &h, const std::vector<TColor> &palette)
      : pixels_(pixels), h_(h) {
    for (TColor c : palette)
      lut_.push_back(ToPixel(c));
    // Indices past the colour table show black.
    lut_.resize(256, 0);
  }
  // Row y counted in file order (bottom-up unless the picture is top-down).
  uint32_t *Row(int32_t fileRow) {
    // For a bottom-up picture of height 3, file row 0 lands in y = 2. The row number is not
    // checked here; callers keep it below the height.
    const int32_t y = h_.topDown ? fileRow : h_.height - 1 - fileRow;
    return pixels_.data() + static_cast<size_t>(y) * h_.width;
  }
  // The mask and the 256-entry table together keep every lookup in range.
  uint32_t Index(uint32_t i) const { return lut_[i & 0xFF]; }

private:
  TPixelVector &pixels_;
  const Header &h_;
  std::vector<uint32_t> lut_;
};

// The final row's padding may be missing; anything shorter is damaged.
void CheckUncompressedSize(const Bytes &b, size_t offset, const Header &h) {
  const size_t rowBits = static_cast<size_t>(h.width) * h.bpp;
  // Rows fill whole 32-bit units: width 3 at 24 bits is 72 bits, so 9 bytes are used and the
  // stride is 12. Two such rows need at least 12 + 9 = 21 bytes.
  const size_t stride = ((rowBits + 31) / 32) * 4;
  if (!b.Has(offset, stride * (h.height - 1) + (rowBits + 7) / 8))
    Invalid("the pixel data is truncated");
}

void DecodeUncompressed(const Bytes &b, size_t offset, const Header &h, PixelSink &sink) {
  const size_t rowBits = static_cast<size_t>(h.width) * h.bpp;
  const size_t stride = ((rowBits + 31) / 32) * 4;
  const size_t lastRow = (rowBits + 7) / 8;
  // Zero masks are placeholders; the channels are read only at 16 and 32 bits, where they are
  // replaced below.
  Channel r(0), g(0), bl(0);
  if (h.bpp == 16 || h.bpp == 32) {
    uint32_t m[3] = {h.masks[0], h.masks[1], h.masks[2]};
    // Without stored masks the layout is fixed by the format: five bits per channel at 16 bits,
    // eight at 32.
    if (h.compression == kBiRgb) {
      if (h.bpp == 16) {
        m[0] = 0x7C00;
        m[1] = 0x03E0;
        m[2] = 0x001F;
      } else {
        m[0] = 0xFF0000;
        m[1] = 0x00FF00;
        m[2] = 0x0000FF;
      }
    }
    r = Channel(m[0]);
    g = Channel(m[1]);
    bl = Channel(m[2]);
  }
  for (int32_t fy = 0; fy < h.height; ++fy) {
    // Only the used bytes of a row are requested, so a last row without padding still decodes.
    const uint8_t *src = b.At(offset + stride * fy, lastRow);
    uint32_t *dst = sink.Row(fy);
    for (int32_t x = 0; x < h.width; ++x) {
      switch (h.bpp) {
      case 1:
        // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 shifted right by 5.
        dst[x] = sink.Index((src[x >> 3] >> (7 - (x & 7))) & 1);
        break;
      case 4:
        // The even pixel of each pair is in the high four bits.
        dst[x] = sink.Index((src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF);
        break;
      case 8:
        dst[x] = sink.Index(src[x]);
        break;
      case 16: {
        const uint32_t v = src[2 * x] | (src[2 * x + 1] << 8);
        dst[x] = (r.Get(v) << 16) | (g.Get(v) << 8) | bl.Get(v);
        break;
      }
      case 24:
        dst[x] = (src[3 * x + 2] << 16) | (src[3 * x + 1] << 8) | src[3 * x];
        break;
      case 32: {
        // The last byte is widened to unsigned first, because shifting it by 24 as an int could
        // reach the sign bit. It affects the colour only when a mask covers it.
        const uint32_t v = src[4 * x] | (src[4 * x + 1] << 8) | (src[4 * x + 2] << 16) |
                           (static_cast<uint32_t>(src[4 * x + 3]) << 24);
        dst[x] = (r.Get(v) << 16) | (g.Get(v) << 8) | bl.Get(v);
        break;
      }
      }
    }
  }
}

// Run-length encoded 8- and 4-bit pictures. Pixels that the data skips keep colour
// index 0, as a zero-filled device-independent section shows them.
void DecodeRle(const Bytes &b, size_t pos, const Header &h, PixelSink &sink) {
  const bool four = h.compression == kBiRle4;
  const uint32_t background = sink.Index(0);
  for (int32_t y = 0; y < h.height; ++y)
    std::fill_n(sink.Row(y), h.width, background);
  // The write position, with y in file order. x may rest at the width and y at the height, as long
  // as no pixel is written there.
  int32_t x = 0, y = 0;
  // A run that is too long throws instead of continuing on the next row; only an end-of-line or a
  // delta changes y.
  auto put = [&](uint32_t index) {
    if (x >= h.width)
      Invalid("a run goes past the end of a row");
    if (y >= h.height)
      Invalid("a run goes past the end of the picture");
    sink.Row(y)[x++] = sink.Index(index);
  };
  while (pos < b.Size()) {
    if (!b.Has(pos, 2))
      Invalid("the run-length data is truncated");
    const uint8_t n = b.U8(pos), v = b.U8(pos + 1);
    pos += 2;
    // An encoded run repeats v n times. At 4 bits the two halves of v alternate, so n = 3 with v =
    // 0x5A writes 5, 10, 5.
    if (n > 0) {
      for (int i = 0; i < n; ++i)
        put(four ? ((i & 1) ? (v & 0xF) : (v >> 4)) : v);
      continue;
    }
    switch (v) {
    case 0: // end of line
      x = 0;
      ++y;
      break;
    case 1: // end of bitmap
      return;
    case 2: { // delta
      if (!b.Has(pos, 2))
        Invalid("the run-length data is truncated");
      // Both offsets are unsigned bytes, so a delta moves only forward. It may stop exactly at the
      // end of a row, or at the start of the row after the last.
      x += b.U8(pos);
      y += b.U8(pos + 1);
      pos += 2;
      if (x > h.width || y > h.height || (y == h.height && x > 0))
        Invalid("a delta moves past the picture");
      break;
    }
    default: { // absolute run of v pixels, padded to a 16-bit boundary
      // At 4 bits two pixels share a byte: v = 5 takes 3 bytes, and the position moves on by 4. If
      // the pad byte is missing at the end of the file, the loop simply ends.
      const size_t bytes = four ? (v + 1u) / 2 : v;
      const uint8_t *src = b.At(pos, bytes);
      for (int i = 0; i < v; ++i)
        put(four ? ((i & 1) ? (src[i / 2] & 0xF) : (src[i / 2] >> 4)) : src[i]);
      pos += (bytes + 1) & ~size_t{1};
      break;
    }
    }
  }
  // Data that ends without the end-of-bitmap escape keeps what it described.
}

// Chooses the format that a later save goes by. At 16 bits only the 5-5-5 masks count as pf15bit;
// other masks become pf16bit, which is saved as 5-6-5 whatever the file used.
TPixelFormat FormatOf(const Header &h) {
  switch (h.bpp) {
  case 1:
    return TPixelFormat::pf1bit;
  case 4:
    return TPixelFormat::pf4bit;
  case 8:
    return TPixelFormat::pf8bit;
  case 16:
    if (h.compression == kBiBitfields &&
        !(h.masks[0] == 0x7C00 && h.masks[1] == 0x03E0 && h.masks[2] == 0x001F))
      return TPixelFormat::pf16bit;
    return TPixelFormat::pf15bit;
  case 24:
    return TPixelFormat::pf24bit;
  default:
    return TPixelFormat::pf32bit;
  }
}

void Put16(std::vector<uint8_t> &o, uint16_t v) {
  o.push_back(v & 0xFF);
  o.push_back(v >> 8);
}
void Put32(std::vector<uint8_t> &o, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    o.push_back((v >> (8 * i)) & 0xFF);
}

// Rounded reverse of Channel::Get: 132 with max 31 gives (4092 + 127) / 255 = 16, the value that
// 132 came from.
uint32_t Scale(uint32_t c8, uint32_t max) {
  return (c8 * max + 127) / 255;
}

// The colour table a paletted save uses when the picture carries none: the picture's
// own colours when they fit, else a fixed table.
std::vector<TColor> DefaultPalette(std::span<const uint32_t> pixels, size_t capacity) {
  std::vector<TColor> result;
  std::unordered_map<uint32_t, bool> seen;
  for (uint32_t p : pixels) {
    // Colours are kept in order of first appearance. One colour too many still enters seen before
    // the loop breaks, so seen.size() above capacity tells that they do not fit, without scanning
    // the remaining pixels.
    if (seen.emplace(p & 0xFFFFFF, true).second) {
      if (result.size() == capacity)
        break;
      result.push_back(FromPixel(p));
    }
  }
  if (seen.size() <= capacity)
    return result;
  result.clear();
  if (capacity == 2) {
    result = {TColor(0), TColor(0xFFFFFF)};
  } else if (capacity == 16) {
    static constexpr std::array<uint32_t, 16> vga = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
        0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (uint32_t p : vga)
      result.push_back(FromPixel(p));
  } else {
    // The index is split into 3 bits of red, 3 of green and 2 of blue, each stretched to 0..255:
    // 227 gives 255, 0, 255.
    for (uint32_t i = 0; i < 256; ++i)
      result.push_back(TColor::FromRgb(static_cast<uint8_t>(((i >> 5) & 7) * 255 / 7),
                                       static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7),
                                       static_cast<uint8_t>((i & 3) * 255 / 3)));
  }
  return result;
}

// Finds the palette entry with the smallest squared RGB distance. Results are cached per colour,
// since each miss scans the whole palette. The palette is borrowed and must stay unchanged while
// this is in use.
class NearestIndex {
public:
  explicit NearestIndex(const std::vector<TColor> &palette) : palette_(palette) {}
  uint32_t operator()(uint32_t pixel) {
    pixel &= 0xFFFFFF;
    if (auto it = cache_.find(pixel); it != cache_.end())
      return it->second;
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    uint32_t best = 0;
    int bestDist = INT32_MAX;
    for (size_t i = 0; i < palette_.size(); ++i) {
      const int dr = r - palette_[i].R(), dg = g - palette_[i].G(), db = b - palette_[i].B();
      const int d = dr * dr + dg * dg + db * db;
      // The strict comparison gives ties to the lowest index, so the first of two equal palette
      // entries is used.
      if (d < bestDist) {
        bestDist = d;
        best = static_cast<uint32_t>(i);
      }
    }
    cache_.emplace(pixel, best);
    return best;
  }

private:
  const std::vector<TColor> &palette_;
  std::unordered_map<uint32_t, uint32_t> cache_;
};

} // namespace

// Decodes into local variables and changes the bitmap only after everything has succeeded, so a
// damaged file throws and leaves the old picture in place. Empty input is not an error: it clears
// the picture and its palette.
void TBitmap::LoadFromBitmapFile(std::span<const uint8_t> file) {
  if (file.empty()) {
    FreeImage();
    palette_.clear();
    modified_ = true;
    return;
  }
  const Bytes b(file);
  const Header h = ReadHeader(b);
  std::vector<TColor> palette = ReadPalette(b, h);
  const size_t paletteEnd =
      h.paletteStart + palette.size() * static_cast<size_t>(h.paletteEntrySize);
  const uint32_t offBits = b.U32(10);
  size_t offset = paletteEnd;
  // A stored offset of 0 means that the pixels directly follow the colour table. Any other value
  // must lie inside the file and not before the start of that table.
  if (offBits != 0) {
    if (offBits >= file.size())
      Invalid("the pixel data lies past the end of the file");
    if (offBits < h.paletteStart)
      Invalid("the pixel data overlaps the header");
    offset = offBits;
  }
  const bool rle = h.compression == kBiRle8 || h.compression == kBiRle4;
  // Done before the pixel buffer is allocated, so a tiny file claiming huge sides fails early.
  // Run-length data has no size known in advance and is checked while decoding.
  if (!rle)
    CheckUncompressedSize(b, offset, h);
  TPixelVector pixels(static_cast<size_t>(h.width) * h.height, 0);
  PixelSink sink(pixels, h, palette);
  if (rle)
    DecodeRle(b, offset, h, sink);
  else
    DecodeUncompressed(b, offset, h, sink);

  width_ = h.width;
  height_ = h.height;
  pixels_ = std::move(pixels);
  format_ = FormatOf(h);
  palette_ = std::move(palette);
  modified_ = true;
}

// Writes the picture in its own format, and as 24 bits for formats the switch does not name. An
// empty picture gives an empty vector, which LoadFromBitmapFile turns back into an empty picture.
std::vector<uint8_t> TBitmap::SaveToBitmapFile() {
  std::vector<uint8_t> out;
  if (Empty())
    return out;
  const TPixelFormat format = format_;
  uint16_t bpp = 24;
  uint32_t compression = kBiRgb;
  switch (format) {
  case TPixelFormat::pf1bit:
    bpp = 1;
    break;
  case TPixelFormat::pf4bit:
    bpp = 4;
    break;
  case TPixelFormat::pf8bit:
    bpp = 8;
    break;
  case TPixelFormat::pf15bit:
    bpp = 16;
    break;
  case TPixelFormat::pf16bit:
    bpp = 16;
    // Plain 16-bit data means 5-5-5, so the sixth green bit can be expressed only with explicit
    // masks.
    compression = kBiBitfields;
    break;
  case TPixelFormat::pf32bit:
    bpp = 32;
    break;
  default:
    break;
  }
  std::vector<TColor> palette;
  if (bpp <= 8) {
    const size_t capacity = size_t{1} << bpp;
    palette = palette_.empty() ? DefaultPalette(pixels_, capacity) : palette_;
    // Indices must fit in bpp bits, so colours past the capacity are dropped and their pixels go
    // to the nearest colour left.
    if (palette.size() > capacity)
      palette.resize(capacity);
    if (palette.empty())
      palette.push_back(TColor(0));
  }
  const size_t stride = ((static_cast<size_t>(width_) * bpp + 31) / 32) * 4;
  const size_t imageSize = stride * height_;
  const size_t masksSize = compression == kBiBitfields ? 12 : 0;
  // An 8-bit picture with 256 colours starts its pixels at 14 + 40 + 1024 = 1078.
  const size_t offBits = kFileHeaderSize + 40 + masksSize + palette.size() * 4;
  out.reserve(offBits + imageSize);
  out.push_back('B');
  out.push_back('M');
  // From here the order of the calls is the file layout: file header, 40-byte picture header,
  // masks, colour table, rows.
  Put32(out, static_cast<uint32_t>(offBits + imageSize));
  Put32(out, 0);
  Put32(out, static_cast<uint32_t>(offBits));
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width_));
  // A positive height marks the rows as bottom-up, which the row loop below must match.
  Put32(out, static_cast<uint32_t>(height_));
  Put16(out, 1);
  Put16(out, bpp);
  Put32(out, compression);
  Put32(out, static_cast<uint32_t>(imageSize));
  Put32(out, 0);
  Put32(out, 0);
  // The real table length, so a reader finds the pixels even behind a short table; 0 for formats
  // without one.
  Put32(out, static_cast<uint32_t>(palette.size()));
  Put32(out, 0);
  if (compression == kBiBitfields) {
    // Red, green and blue masks of the 5-6-5 layout; they must agree with the packing in the row
    // loop.
    Put32(out, 0xF800);
    Put32(out, 0x07E0);
    Put32(out, 0x001F);
  }
  for (TColor c : palette) {
    out.push_back(c.B());
    out.push_back(c.G());
    out.push_back(c.R());
    out.push_back(0);
  }
  NearestIndex nearest(palette);
  std::vector<uint8_t> row(stride);
  for (int32_t fy = 0; fy < height_; ++fy) {
    // The 1- and 4-bit cases only add bits, so leftovers of the previous row would mix in.
    // Clearing also leaves the padding and the fourth byte of 32-bit pixels at 0.
    std::fill(row.begin(), row.end(), 0);
    // The bottom row is written first.
    const uint32_t *src = Scanline(height_ - 1 - fy);
    for (int32_t x = 0; x < width_; ++x) {
      const uint32_t p = src[x] & 0xFFFFFF;
      const uint32_t r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
      switch (bpp) {
      case 1:
        row[x >> 3] |= static_cast<uint8_t>(nearest(p) << (7 - (x & 7)));
        break;
      case 4:
        row[x >> 1] |= static_cast<uint8_t>(nearest(p) << ((x & 1) ? 0 : 4));
        break;
      case 8:
        row[x] = static_cast<uint8_t>(nearest(p));
        break;
      case 16: {
        // Green gets six bits and red starts at bit 11 when masks are written; otherwise each
        // channel has five bits and red starts at bit 10.
        const uint32_t v = compression == kBiBitfields
                               ? (Scale(r, 31) << 11) | (Scale(g, 63) << 5) | Scale(b, 31)
                               : (Scale(r, 31) << 10) | (Scale(g, 31) << 5) | Scale(b, 31);
        row[2 * x] = v & 0xFF;
        row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
        break;
      }
      case 24:
        row[3 * x] = static_cast<uint8_t>(b);
        row[3 * x + 1] = static_cast<uint8_t>(g);
        row[3 * x + 2] = static_cast<uint8_t>(r);
        break;
      case 32:
        row[4 * x] = static_cast<uint8_t>(b);
        row[4 * x + 1] = static_cast<uint8_t>(g);
        row[4 * x + 2] = static_cast<uint8_t>(r);
        break;
      }
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

} // namespace vis
