// A clip file through the clip adapter: opened from a file as a scene's clip is, then
// its first frames fetched in order, one behind them and one past the end.
#include "fuzz_input_file.h"
#include "fuzz_limits.h"

#include "base/errors.h"
#include "images/picture.h"
#include "platform/linux/ffmpeg_avi_source.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  vis::RegisterFfmpegAviSource(); // FFmpeg's log quiet as in the tool
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const auto path = vis::fuzz::WriteInputFile("clip.avi", {data, size});
  std::unique_ptr<vis::TAviSource> clip;
  try {
    clip = vis::OpenFfmpegAviSource(path.string());
  } catch (const vis::TReadError &) {
    return 0;
  } catch (const vis::TFileError &) {
    return 0;
  }
  const vis::TAviStreamInfo &info = clip->Info();
  if (!info.HasVideo)
    return 0;
  vis::TBitmap frame;
  const int32_t first = info.Start;
  const int32_t last = first + std::clamp(info.Length, 1, vis::fuzz::kFrames) - 1;
  for (int32_t i : {first, first + 1, last, first, last + 1, first - 1}) {
    if (i > last + 1 || i < first - 1)
      continue;
    try {
      clip->ReadFrame(i, frame);
    } catch (const vis::TReadError &) {
    }
  }
  return 0;
}
