#pragma once
#include "platform/headless/sound_decoding.h"
#include "platform/headless/virtual_media_device.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vis {

// Mixes what the virtual player played into a sound track: interleaved stereo 16-bit
// samples at kHeadlessSoundRate, one stretch of the virtual clock after another. A
// stretch is final once its start has passed: sounds start and stop only at ticks.
class TSoundMixer {
public:
  explicit TSoundMixer(const TVirtualMediaDevice &device) : device_(device) {}

  // The samples of [fromMs, toMs) on the virtual clock.
  std::vector<int16_t> Mix(uint32_t fromMs, uint32_t toMs);

private:
  const TPcmSound *Decoded(const std::string &path);

  const TVirtualMediaDevice &device_;
  std::map<std::string, std::optional<TPcmSound>> decoded_;
};

} // namespace vis
