#pragma once
#include "base/rect.h"
#include "images/picture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vis {

// How 8-bit red, green and blue sit in a true-colour visual's pixel values.
class TX11PixelFormat {
public:
  TX11PixelFormat(unsigned long redMask, unsigned long greenMask, unsigned long blueMask);
  // A picture pixel (0x00RRGGBB) as a pixel value of the visual, and back.
  unsigned long FromPicture(uint32_t rgb) const;
  uint32_t ToPicture(unsigned long pixel) const;
  // The visual's pixels are the picture's pixels (32 bits, the usual masks).
  bool SameAsPicture() const { return same_; }

private:
  struct TChannel {
    int Shift = 0, Bits = 0;
  };
  static TChannel Of(unsigned long mask);
  TChannel red_, green_, blue_;
  bool same_ = false;
};

// A client-side image in a window's format that pictures are copied and stretched
// into and that goes to the window in parts.
class TX11WindowImage {
public:
  // Throws std::runtime_error for visuals that are not true-colour.
  TX11WindowImage(Display *display, Visual *visual, int depth, int32_t width, int32_t height);
  ~TX11WindowImage();
  TX11WindowImage(const TX11WindowImage &) = delete;
  TX11WindowImage &operator=(const TX11WindowImage &) = delete;

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  // The part r of picture, at the same place in the image (clipped to both).
  void Copy(const TBitmap &picture, const TRect &r);
  // The whole picture scaled into dest (nearest pixel), clipped to the image.
  void Stretch(const TBitmap &picture, const TRect &dest);
  // Sends the part r of the image to the window.
  void Put(Window window, GC gc, const TRect &r);
  uint32_t PictureAt(int32_t x, int32_t y) const;

private:
  Display *display_;
  XImage *image_ = nullptr;
  std::vector<char> data_;
  TX11PixelFormat format_;
  int32_t width_, height_;
};

// The picture of an X image in a visual of these masks.
std::unique_ptr<TBitmap> PictureOfImage(XImage &image, const TX11PixelFormat &format);

} // namespace vis
