#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vis {

// Sound as the headless commands hear it: interleaved signed 16-bit stereo samples at
// kHeadlessSoundRate.
inline constexpr int kHeadlessSoundRate = 48000;
inline constexpr int kHeadlessSoundChannels = 2;
struct TPcmSound {
  std::vector<int16_t> Samples;
  uint32_t LengthMs() const {
    return static_cast<uint32_t>(Samples.size() / kHeadlessSoundChannels * 1000 /
                                 kHeadlessSoundRate);
  }
};

// Decodes a sound file (MIDI, MP3, Ogg, WAV, an AVI clip's sound track); none when
// it cannot. The desktop port registers one; without it only WAV lengths are known.
using TSoundDecoder = std::function<std::optional<TPcmSound>(const std::string &path)>;
void SetHeadlessSoundDecoder(TSoundDecoder decoder);
const TSoundDecoder &HeadlessSoundDecoder();

// The length of a WAV file from its header: the data chunk's size over the format's
// bytes per second. None for anything else.
std::optional<uint32_t> WaveLengthMs(const std::string &path);

} // namespace vis
