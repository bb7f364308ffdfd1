/*
 * Reads the X root window into a bitmap, or makes a plain one for callers that got none.
 */
#include "platform/linux/x11_desktop_capture.h"

#include "platform/linux/x11_display.h"
#include "platform/linux/x11_picture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vis {

bool IsWaylandSession() {
  const char *type = std::getenv("XDG_SESSION_TYPE");
  if (type && std::strcmp(type, "wayland") == 0)
    return true;
  // Either variable is enough; one that is set but empty does not count.
  const char *wayland = std::getenv("WAYLAND_DISPLAY");
  return wayland && *wayland;
}

std::unique_ptr<TBitmap> CaptureX11Desktop() {
  if (IsWaylandSession())
    return nullptr;
  std::unique_ptr<TX11Display> x = TX11Display::Open();
  if (!x)
    return nullptr;
  Display *d = x->Get();
  const std::optional<TX11WindowInfo> root = QueryWindow(d, x->Root());
  if (!root || !root->VisualType)
    return nullptr;
  // Declared after x, so it ends first and can still synchronise over the open connection.
  TX11ErrorTrap trap(d);
  XImage *image = XGetImage(d, x->Root(), 0, 0, static_cast<unsigned>(root->Width),
                            static_cast<unsigned>(root->Height), AllPlanes, ZPixmap);
  if (trap.Failed() || !image) {
    if (image)
      XDestroyImage(image);
    return nullptr;
  }
  // The root's colour masks tell how to take the server's pixel values apart.
  const TX11PixelFormat format(root->VisualType->red_mask, root->VisualType->green_mask,
                               root->VisualType->blue_mask);
  std::unique_ptr<TBitmap> picture = PictureOfImage(*image, format);
  XDestroyImage(image);
  return picture;
}

std::unique_ptr<TBitmap> DesktopFallbackPicture(int32_t width, int32_t height) {
  auto picture = std::make_unique<TBitmap>();
  // Sizes of zero or less become 1, so the bitmap always has a pixel.
  picture->SetSize(std::max(width, 1), std::max(height, 1));
  std::fill(picture->Pixels().begin(), picture->Pixels().end(), kDesktopFallbackColour);
  return picture;
}

} // namespace vis
