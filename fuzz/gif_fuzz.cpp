// A GIF file: loaded, then its first sub-images composed in order, one out of order and
// the animation run past its end.
#include "fuzz_limits.h"

#include "base/errors.h"
#include "images/gif_file.h"
#include "images/picture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  vis::TGifFile gif;
  try {
    gif.LoadFromBytes({data, size});
  } catch (const vis::TReadError &) {
    return 0;
  }
  vis::TBitmap picture;
  const int32_t n = std::min(gif.SubImageCount(), vis::fuzz::kFrames);
  for (int32_t i = 1; i <= n; ++i)
    gif.GetFrame(i, picture);
  gif.GetFrame(1, picture); // behind: composed again from the first
  gif.GetFrame(n + 1, picture);
  for (int32_t i = 0; i <= n; ++i)
    gif.NextFrame(picture);
  return 0;
}
