// The media module: FFmpeg and FluidSynth behind IMediaModule.
#include "platform/linux/ffmpeg_avi_source.h"
#include "platform/linux/ffmpeg_sound_decoder.h"
#include "platform/linux/headless_sound_decoder.h"
#include "platform/linux/media_module.h"

extern "C" {
#include <libavutil/log.h>
}

namespace vis {

namespace {

// Keeps no state of its own: each call passes its arguments on unchanged.
class TMediaModule final : public IMediaModule {
public:
  // The level holds for all of libavutil's logging in the process, and is set before the first
  // call through the interface.
  TMediaModule() { av_log_set_level(AV_LOG_FATAL); } // damaged clips say nothing

  std::unique_ptr<TAviSource> OpenAviSource(const std::string &path) override {
    return OpenFfmpegAviSource(path);
  }
  std::optional<TPcmSound> DecodeHeadlessSound(const std::string &path) override {
    // The vis:: prefix is needed: without it the name would find this method, which would call
    // itself without end.
    return vis::DecodeHeadlessSound(path);
  }
  std::vector<uint8_t> DecodeSoundTrack(const std::string &path, int rate, int channels,
                                        size_t maxBytes) override {
    return vis::DecodeSoundTrack(path, rate, channels, maxBytes);
  }
  std::unique_ptr<IVideoEncoder> OpenVideoEncoder(const std::string &path, int width, int height,
                                                  int fpsNumerator, int fpsDenominator, bool sound,
                                                  bool replace) override {
    return std::make_unique<TVideoEncoder>(path, width, height, fpsNumerator, fpsDenominator, sound,
                                           replace);
  }
};

} // namespace

} // namespace vis

// C linkage keeps the name unmangled, so a lookup by that plain string finds it.
extern "C" vis::IMediaModule *VistrelleMediaModule() {
  // Built on the first call and shared by later ones; the module owns it, so callers must not
  // delete it.
  static vis::TMediaModule module;
  return &module;
}
