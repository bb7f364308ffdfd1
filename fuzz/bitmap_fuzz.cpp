// A Windows bitmap file; one that loads is written back in its own format, and in 32 bits
// per pixel, where it must load again as itself.
#include "base/errors.h"
#include "images/picture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  vis::TBitmap bitmap;
  try {
    bitmap.LoadFromBitmapFile({data, size});
  } catch (const vis::TReadError &) {
    return 0;
  }
  if (bitmap.Empty())
    return 0;
  vis::TBitmap again;
  again.LoadFromBitmapFile(bitmap.SaveToBitmapFile());
  // Fewer bits may lose colours (those of indices past the palette, for one).
  bitmap.SetPixelFormat(vis::TPixelFormat::pf32bit);
  again.LoadFromBitmapFile(bitmap.SaveToBitmapFile());
  if (again.Width() != bitmap.Width() || again.Height() != bitmap.Height() ||
      again.Pixels().size() != bitmap.Pixels().size() ||
      !std::equal(again.Pixels().begin(), again.Pixels().end(), bitmap.Pixels().begin()))
    std::abort(); // our own file must read back as the picture it holds
  return 0;
}
