// Builds without FFmpeg (Windows): no video files. The tool refuses a video output
// before it runs (VideoFilesSupported), so the encoder only ever reports the same.
#include "platform/headless/video_encoder.h"
#include "platform/headless/video_support.h"

namespace vis {

bool VideoFilesSupported() {
  return false;
}

struct TVideoEncoder::TState {};

TVideoEncoder::TVideoEncoder(const std::string &path, int, int, int, int, bool, bool) {
  throw EVideoError("cannot write " + path + ": this build writes no video files");
}

TVideoEncoder::~TVideoEncoder() = default;
void TVideoEncoder::AddFrame(const TBitmap &) {}
void TVideoEncoder::AddSound(std::span<const int16_t>) {}
bool TVideoEncoder::HasSound() const {
  return false;
}
void TVideoEncoder::Finish() {}
int TVideoEncoder::Width() const {
  return 0;
}
int TVideoEncoder::Height() const {
  return 0;
}
std::string TVideoEncoder::CodecName() const {
  return "";
}
int64_t TVideoEncoder::FrameCount() const {
  return 0;
}

} // namespace vis
