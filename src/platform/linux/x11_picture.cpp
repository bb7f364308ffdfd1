/*
 * Converts between the engine's 0x00RRGGBB pixels and the pixel values of an X visual.
 * TX11PixelFormat derives a shift and a width for each colour from the visual's masks.
 * TX11WindowImage uses it to fill a client-side XImage through Copy and Stretch, and nothing
 * reaches the server until Put. PictureOfImage goes the other way, from an XImage to a bitmap.
 */
#include "platform/linux/x11_picture.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace vis {

namespace {
// Fits an 8-bit value to a channel's width by dropping low bits or appending zeros: 255 becomes 31
// in 5 bits and 1020 in 10.
unsigned long Scale(uint32_t c8, int bits) {
  if (bits <= 0)
    return 0;
  return bits <= 8 ? c8 >> (8 - bits) : static_cast<unsigned long>(c8) << (bits - 8);
}
uint32_t Unscale(unsigned long v, int bits) {
  if (bits <= 0)
    return 0;
  if (bits >= 8)
    return static_cast<uint32_t>(v >> (bits - 8)) & 0xFF;
  // Spread the few bits over the whole byte, so white stays white.
  const uint32_t max = (1u << bits) - 1;
  // In 5 bits the largest value is 31, so 31 gives 255 and 16 gives 16 * 255 / 31 = 131.
  return static_cast<uint32_t>(v * 255 / max);
}
} // namespace

// Takes the mask to be one unbroken run of bits: 0xF800 gives shift 11 and 5 bits. A zero mask
// gives a channel of no bits, which converts to 0 both ways.
TX11PixelFormat::TChannel TX11PixelFormat::Of(unsigned long mask) {
  if (mask == 0)
    return {};
  return {std::countr_zero(mask), std::popcount(mask)};
}

TX11PixelFormat::TX11PixelFormat(unsigned long redMask, unsigned long greenMask,
                                 unsigned long blueMask)
    : red_(Of(redMask)), green_(Of(greenMask)), blue_(Of(blueMask)) {
  // Compares the masks alone; Copy checks pixel size and byte order itself.
  same_ = redMask == 0xFF0000 && greenMask == 0xFF00 && blueMask == 0xFF;
}

unsigned long TX11PixelFormat::FromPicture(uint32_t rgb) const {
  return Scale((rgb >> 16) & 0xFF, red_.Bits) << red_.Shift |
         Scale((rgb >> 8) & 0xFF, green_.Bits) << green_.Shift |
         Scale(rgb & 0xFF, blue_.Bits) << blue_.Shift;
}

uint32_t TX11PixelFormat::ToPicture(unsigned long pixel) const {
  const auto channel = [pixel](const TChannel &c) {
    // Shifting by the full width of the type is undefined, so a 64-bit channel gets its mask
    // directly.
    return Unscale((pixel >> c.Shift) & ((c.Bits >= 64 ? ~0ul : (1ul << c.Bits) - 1)), c.Bits);
  };
  return channel(red_) << 16 | channel(green_) << 8 | channel(blue_);
}

TX11WindowImage::TX11WindowImage(Display *display, Visual *visual, int depth, int32_t width,
                                 int32_t height)
    : display_(display), format_(visual ? visual->red_mask : 0, visual ? visual->green_mask : 0,
                                 visual ? visual->blue_mask : 0),
      width_(std::max<int32_t>(width, 1)), height_(std::max<int32_t>(height, 1)) {
  // Other visual classes hold colour map indexes in their pixels, which the masks cannot describe.
  if (!visual || (visual->c_class != TrueColor && visual->c_class != DirectColor))
    throw std::runtime_error("the window's visual is not true-colour");
  // Created without pixels: Xlib works out bytes_per_line from the 32-bit padding, and the buffer
  // is sized from that afterwards.
  image_ = XCreateImage(display_, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                        static_cast<unsigned>(width_), static_cast<unsigned>(height_), 32, 0);
  if (!image_)
    throw std::runtime_error("no image for the window");
  data_.assign(static_cast<size_t>(image_->bytes_per_line) * static_cast<size_t>(height_), 0);
  image_->data = data_.data();
}

TX11WindowImage::~TX11WindowImage() {
  if (image_) {
    // XDestroyImage would otherwise free the vector's memory as well.
    image_->data = nullptr; // the vector owns the pixels
    XDestroyImage(image_);
  }
}

void TX11WindowImage::Copy(const TBitmap &picture, const TRect &r) {
  const TRect area =
      Intersect(Intersect(r, {0, 0, picture.Width(), picture.Height()}), {0, 0, width_, height_});
  if (area.IsEmpty())
    return;
  // When the layouts agree, whole rows can be copied as bytes; otherwise XPutPixel deals with
  // depth and byte order pixel by pixel.
  const bool direct =
      format_.SameAsPicture() && image_->bits_per_pixel == 32 && image_->byte_order == LSBFirst;
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    const uint32_t *src = picture.Scanline(y) + area.Left;
    if (direct) {
      char *row = image_->data + static_cast<size_t>(y) * image_->bytes_per_line;
      std::memcpy(row + static_cast<size_t>(area.Left) * 4, src,
                  static_cast<size_t>(area.Width()) * 4);
    } else {
      for (int32_t x = area.Left; x < area.Right; ++x)
        XPutPixel(image_, x, y, format_.FromPicture(src[x - area.Left]));
    }
  }
}

void TX11WindowImage::Stretch(const TBitmap &picture, const TRect &dest) {
  if (dest.IsEmpty() || picture.Width() <= 0 || picture.Height() <= 0)
    return;
  const TRect area = Intersect(dest, {0, 0, width_, height_});
  const int64_t dw = dest.Width(), dh = dest.Height();
  for (int32_t y = area.Top; y < area.Bottom; ++y) {
    // Positions count from the unclipped dest, so clipping does not change the scale. For a
    // picture 320 wide in a dest 640 wide with Left at -100, column 0 reads 100 * 320 / 640 = 50.
    // The 64-bit product cannot overflow, and the result stays below the picture's size.
    const auto sy = static_cast<int32_t>((y - dest.Top) * int64_t{picture.Height()} / dh);
    const uint32_t *src = picture.Scanline(sy);
    for (int32_t x = area.Left; x < area.Right; ++x) {
      const auto sx = static_cast<int32_t>((x - dest.Left) * int64_t{picture.Width()} / dw);
      XPutPixel(image_, x, y, format_.FromPicture(src[sx]));
    }
  }
}

void TX11WindowImage::Put(Window window, GC gc, const TRect &r) {
  const TRect area = Intersect(r, {0, 0, width_, height_});
  if (area.IsEmpty())
    return;
  // Source and target position are the same, as the image mirrors the window from its top left
  // corner.
  XPutImage(display_, window, gc, image_, area.Left, area.Top, area.Left, area.Top,
            static_cast<unsigned>(area.Width()), static_cast<unsigned>(area.Height()));
}

uint32_t TX11WindowImage::PictureAt(int32_t x, int32_t y) const {
  return format_.ToPicture(XGetPixel(image_, x, y));
}

std::unique_ptr<TBitmap> PictureOfImage(XImage &image, const TX11PixelFormat &format) {
  auto picture = std::make_unique<TBitmap>();
  picture->SetSize(image.width, image.height);
  for (int32_t y = 0; y < image.height; ++y) {
    uint32_t *row = picture->Scanline(y);
    // XGetPixel hides the image's depth, padding and byte order, at the price of a call per pixel.
    for (int32_t x = 0; x < image.width; ++x)
      row[x] = format.ToPicture(XGetPixel(&image, x, y));
  }
  return picture;
}

} // namespace vis
