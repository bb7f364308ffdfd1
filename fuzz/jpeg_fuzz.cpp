// A JPEG file, decoded with the settings that the first byte chooses (colour mode,
// transform, dithering and the options), as frames and the preview decode them.
#include "images/jpeg_image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  const uint8_t settings = data[0];
  vis::TJPEGImage jpeg;
  jpeg.SetColorMode(settings % 3);
  jpeg.SetDctMethod(settings / 3 % 3);
  jpeg.SetDitherMode(settings / 9 % 3);
  jpeg.SetOption(0, settings & 0x20);
  jpeg.SetOption(1, settings & 0x40);
  jpeg.SetOption(2, settings & 0x80);
  try {
    jpeg.LoadFromBytes({data + 1, size - 1});
  } catch (const vis::TReadError &) {
  }
  return 0;
}
