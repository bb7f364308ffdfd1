/*
 * Shows a given picture on black as the desktop, and loads PNG or bitmap files.
 */
#include "platform/headless/headless_desktop.h"

#include "base/errors.h"
#include "base/stream.h"
#include "images/canvas.h"
#include "images/png_file.h"

#include <vector>

namespace vis {

// Black goes down first, so what a smaller picture does not cover stays black.
bool THeadlessDesktop::Capture(TBitmap &target, int32_t width, int32_t height) {
  target.SetSize(width, height);
  TCanvas c(target);
  c.BrushColor = TColor{0};
  c.FillRect(TRect{0, 0, width, height});
  if (!picture_.Empty())
    c.Draw(0, 0, picture_);
  return true;
}

void LoadPictureFile(const std::string &path, TBitmap &picture) {
  const std::vector<uint8_t> bytes = ReadWholeFile(path);
  // The size test comes first, so a file shorter than the signature is not read past its end.
  if (bytes.size() >= 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' &&
      bytes[3] == 'G') {
    LoadPng(path, picture);
    return;
  }
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    picture.LoadFromBitmapFile(bytes);
    return;
  }
  throw TReadError("\"" + path + "\" is neither a PNG nor a bitmap file");
}

} // namespace vis
