#include "platform/linux/headless_sound_decoder.h"

#include "platform/linux/ffmpeg_sound_decoder.h"

#include <cstring>

namespace vis {

namespace {
// Ten minutes of stereo 16-bit sound: a damaged file cannot take all memory.
constexpr size_t kMaxSoundBytes = size_t{10} * 60 * kHeadlessSoundRate * kHeadlessSoundChannels * 2;
} // namespace

std::optional<TPcmSound> DecodeHeadlessSound(const std::string &path) {
  try {
    const std::vector<uint8_t> bytes =
        DecodeSoundTrack(path, kHeadlessSoundRate, kHeadlessSoundChannels, kMaxSoundBytes);
    TPcmSound pcm;
    pcm.Samples.resize(bytes.size() / 2);
    std::memcpy(pcm.Samples.data(), bytes.data(), pcm.Samples.size() * 2);
    return pcm;
  } catch (const std::exception &) {
    return std::nullopt;
  }
}

void RegisterHeadlessSoundDecoder() {
  SetHeadlessSoundDecoder(DecodeHeadlessSound);
}

} // namespace vis
