#pragma once
#include "images/avi_source.h"
#include "platform/headless/sound_decoding.h"
#include "platform/headless/video_encoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vis {

// What the program asks of the media libraries (FFmpeg, FluidSynth). They live in a
// module of their own, loaded only for a scene with clips or with sounds other than WAV,
// and for video files.
class IMediaModule {
public:
  virtual ~IMediaModule() = default;

  // See OpenFfmpegAviSource.
  virtual std::unique_ptr<TAviSource> OpenAviSource(const std::string &path) = 0;
  // See DecodeHeadlessSound.
  virtual std::optional<TPcmSound> DecodeHeadlessSound(const std::string &path) = 0;
  // See DecodeSoundTrack.
  virtual std::vector<uint8_t> DecodeSoundTrack(const std::string &path, int rate, int channels,
                                                size_t maxBytes) = 0;
  // See TVideoEncoder.
  virtual std::unique_ptr<IVideoEncoder> OpenVideoEncoder(const std::string &path, int width,
                                                          int height, int fpsNumerator,
                                                          int fpsDenominator, bool sound,
                                                          bool replace) = 0;
};

// The media module, loaded on first use. When it cannot be loaded (a library it needs
// is missing), says so on standard error and ends the program with exit code 2.
IMediaModule &MediaModule();

// Makes clips and the headless player's sounds go through the media module, which loads
// when the first clip or sound other than WAV is opened.
void InstallMediaServices();

} // namespace vis

// The module's one entry point.
extern "C" vis::IMediaModule *VistrelleMediaModule();
