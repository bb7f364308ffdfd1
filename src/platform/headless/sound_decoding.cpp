/*
 * Holds the one sound decoder of the process and reads the length of WAV files without it. The
 * decoder sits in a static that is empty until SetHeadlessSoundDecoder fills it, so users must
 * test it before a call. WaveLengthMs walks the chunks and needs the format chunk to come before
 * the data chunk.
 */
#include "platform/headless/sound_decoding.h"

#include <array>
#include <fstream>

namespace vis {

namespace {
TSoundDecoder &Decoder() {
  static TSoundDecoder decoder;
  return decoder;
}

uint32_t Le32(const uint8_t *b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}
} // namespace

void SetHeadlessSoundDecoder(TSoundDecoder decoder) {
  Decoder() = std::move(decoder);
}

const TSoundDecoder &HeadlessSoundDecoder() {
  return Decoder();
}

std::optional<uint32_t> WaveLengthMs(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  std::array<uint8_t, 12> riff{};
  if (!file.read(reinterpret_cast<char *>(riff.data()), 12) ||
      std::string_view(reinterpret_cast<const char *>(riff.data()), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<const char *>(riff.data() + 8), 4) != "WAVE")
    return std::nullopt;
  uint32_t bytesPerSecond = 0;
  // Chunks follow one another; a bounded walk, so a damaged header cannot loop.
  for (int chunk = 0; chunk < 64; ++chunk) {
    std::array<uint8_t, 8> head{};
    if (!file.read(reinterpret_cast<char *>(head.data()), 8))
      return std::nullopt;
    const std::string_view id(reinterpret_cast<const char *>(head.data()), 4);
    const uint32_t size = Le32(head.data() + 4);
    if (id == "fmt " && size >= 16) {
      std::array<uint8_t, 16> fmt{};
      if (!file.read(reinterpret_cast<char *>(fmt.data()), 16))
        return std::nullopt;
      bytesPerSecond = Le32(fmt.data() + 8);
      // Skips the rest of a longer format chunk and the pad byte after an odd size: size 18 leaves
      // 2 bytes to skip.
      file.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (id == "data") {
      if (bytesPerSecond == 0)
        return std::nullopt;
      // The product needs 64 bits from about 4.3 MB on. 384000 bytes at 192000 a second give 2000
      // ms.
      return static_cast<uint32_t>(static_cast<uint64_t>(size) * 1000 / bytesPerSecond);
    } else {
      file.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  return std::nullopt;
}

} // namespace vis
