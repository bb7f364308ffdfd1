/*
 * Finds the rectangle that spans the monitors and copies a part of the screen into a TBitmap.
 * CaptureScreen takes screen coordinates, such as those VirtualScreenRect returns, blits into a
 * temporary 32-bit picture and copies that row by row. A null result means that no picture could
 * be taken.
 */
#include "platform/win32/screen_capture.h"

#include "platform/win32/win32_api.h"

#include <cstring>

namespace vis {

namespace {
// A screen larger than this is no screen: refuse rather than allocate without bound.
constexpr int64_t kMaxScreenPixels = int64_t{32768} * 16384;
} // namespace

TRect VirtualScreenRect() {
  const int x = GetSystemMetrics(SM_XVIRTUALSCREEN), y = GetSystemMetrics(SM_YVIRTUALSCREEN);
  int w = GetSystemMetrics(SM_CXVIRTUALSCREEN), h = GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (w <= 0 || h <= 0) { // a system without several monitors
    w = GetSystemMetrics(SM_CXSCREEN);
    h = GetSystemMetrics(SM_CYSCREEN);
    return {0, 0, w, h};
  }
  // The origin can be negative: a 1920 wide monitor to the left of an equal primary one gives x =
  // -1920, w = 3840 and a right edge of 1920.
  return {x, y, x + w, y + h};
}

std::unique_ptr<TBitmap> CaptureScreen(const TRect &rect) {
  // The product is taken in 64 bits, as it could overflow 32.
  if (rect.IsEmpty() || int64_t{rect.Width()} * rect.Height() > kMaxScreenPixels)
    return nullptr;
  const HDC screen = GetDC(nullptr);
  if (!screen)
    return nullptr;
  std::unique_ptr<TBitmap> picture;
  const HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = rect.Width();
  // A negative height puts the top row first, matching the row order of the copy below.
  info.bmiHeader.biHeight = -rect.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void *bits = nullptr;
  const HBITMAP dib =
      memory ? CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
  if (dib && bits) {
    const HGDIOBJ old = SelectObject(memory, dib);
    // CAPTUREBLT includes layered windows, which a plain copy may miss.
    if (BitBlt(memory, 0, 0, rect.Width(), rect.Height(), screen, rect.Left, rect.Top,
               SRCCOPY | CAPTUREBLT)) {
      // The blit may still be batched; it must finish before bits is read.
      GdiFlush();
      picture = std::make_unique<TBitmap>();
      picture->SetSize(rect.Width(), rect.Height());
      const auto *src = static_cast<const uint32_t *>(bits);
      for (int32_t y = 0; y < rect.Height(); ++y) {
        uint32_t *row = picture->Scanline(y);
        std::memcpy(row, src + size_t(y) * size_t(rect.Width()), size_t(rect.Width()) * 4);
        // The top byte carries no colour, so it is cleared to leave a uniform value in the pixels.
        for (int32_t x = 0; x < rect.Width(); ++x)
          row[x] &= 0x00FFFFFF;
      }
    }
    // The picture must leave the context before it can be deleted.
    SelectObject(memory, old);
  }
  if (dib)
    DeleteObject(dib);
  if (memory)
    DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return picture;
}

} // namespace vis
