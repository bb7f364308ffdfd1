// Builds without FFmpeg (Windows): no video files. The tool refuses a video output
// before it runs (VideoFilesSupported), so the encoder only ever reports the same.
#include "platform/headless/video_encoder.h"
#include "platform/headless/video_support.h"

namespace vis {

bool VideoFilesSupported() {
  return false;
}

std::unique_ptr<IVideoEncoder> OpenVideoEncoder(const std::string &path, int, int, int, int, bool,
                                                bool) {
  throw EVideoError("cannot write " + path + ": this build writes no video files");
}

} // namespace vis
