// Clips, the headless player's sounds and video files through the media module, which
// loads when one of them is first asked for.
#include "platform/linux/media_module.h"

namespace vis {

namespace {
std::unique_ptr<TAviSource> OpenModuleAviSource(const std::string &path) {
  return MediaModule().OpenAviSource(path);
}
} // namespace

void InstallMediaServices() {
  RegisterAviSourceFactory(&OpenModuleAviSource);
  SetHeadlessSoundDecoder(
      [](const std::string &path) { return MediaModule().DecodeHeadlessSound(path); });
}

std::unique_ptr<IVideoEncoder> OpenVideoEncoder(const std::string &path, int width, int height,
                                                int fpsNumerator, int fpsDenominator, bool sound,
                                                bool replace) {
  return MediaModule().OpenVideoEncoder(path, width, height, fpsNumerator, fpsDenominator, sound,
                                        replace);
}

} // namespace vis
